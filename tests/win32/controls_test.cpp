// The control pack under Wine: units in a real host window, driven by mouse messages sent
// to the window, looks checked on the painted buffer.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "platform/win32/controls/font_cache.h"
#include "platform/win32/controls/graphics_session.h"
#include "platform/win32/controls/graphics_state.h"
#include "platform/win32/controls/host_window.h"
#include "platform/win32/controls/pack_units.h"
#include "platform/win32/base/handles.h"
#include "platform/win32/runtime/runtime_error.h"

namespace kv {
namespace {

using namespace prop;

// The pack's GDI+ session for the whole test program.
bool StartGraphics() {
  static GraphicsSession session;
  UseGraphicsSession(&session);
  return EnsureGraphics();
}

// Solid looks: normal, hovered, pressed, disabled.
constexpr Gdiplus::ARGB kNormal = 0xFFFF0000, kHover = 0xFF00FF00, kPress = 0xFF0000FF,
                        kDisabled = 0xFF808080;

struct Value {
  int number;
  std::int32_t integer;
  const char* text = nullptr;
};

UnitModel Model(UnitType type, HitRect rect, std::initializer_list<Value> values) {
  PropertyBlock block;
  const std::string_view table = PropertyTable(type);
  for (const Value& v : values) {
    PropertyValue p;
    p.number = v.number;
    p.kind = PropKindFromLetter(table[static_cast<std::size_t>(v.number - 8)]);
    p.integer = v.integer;
    if (v.text != nullptr) {
      p.bytes = ByteSpan(reinterpret_cast<const std::uint8_t*>(v.text), std::strlen(v.text));
    }
    block.values.push_back(p);
  }
  return UnitModel(type, rect, block);
}

std::unique_ptr<ButtonEx> Button(UnitId id,
                                 HitRect rect,
                                 bool visible = true,
                                 bool disabled = false) {
  return std::make_unique<ButtonEx>(
      id,
      Model(UnitType::kButtonEx, rect,
            {{kButtonVisible, visible ? 1 : 0}, {kButtonDisabled, disabled ? 1 : 0}}),
      ColourSkin({kNormal, kHover, kPress, kDisabled}));
}

class ControlsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(StartGraphics());
    ASSERT_TRUE(HostWindow::RegisterClassOnce(GetModuleHandleW(nullptr), nullptr, nullptr));
  }

  void SetUp() override {
    HostCallbacks callbacks;
    callbacks.unit_event = [this](UnitId unit, int event) {
      events.push_back({unit, event});
      if (on_event) {
        on_event(unit);
      }
    };
    callbacks.close_request = [this] { ++close_requests; };
    host = std::make_unique<HostWindow>(0x52010001, 300, 200, callbacks);
    ASSERT_TRUE(host->Create(GetModuleHandleW(nullptr), 0, 0, nullptr));
    host->Show();
  }

  void TearDown() override { host.reset(); }

  LPARAM At(int x, int y) { return MAKELPARAM(x, y); }
  void Move(int x, int y) { SendMessageW(host->hwnd(), WM_MOUSEMOVE, 0, At(x, y)); }
  void Down(int x, int y) { SendMessageW(host->hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, At(x, y)); }
  void Up(int x, int y) { SendMessageW(host->hwnd(), WM_LBUTTONUP, 0, At(x, y)); }
  void Click(int x, int y) {
    Move(x, y);
    Down(x, y);
    Up(x, y);
  }

  // The colour the window's units paint at (x, y).
  Gdiplus::ARGB PixelAt(int x, int y) {
    Gdiplus::Bitmap bitmap(host->client_width(), host->client_height(), PixelFormat32bppARGB);
    host->PaintInto(bitmap);
    Gdiplus::Color c;
    bitmap.GetPixel(x, y, &c);
    return c.GetValue();
  }

  bool NothingLeftToPaint() { return GetUpdateRect(host->hwnd(), nullptr, FALSE) == FALSE; }

  // The colour the window itself shows at (x, y).
  COLORREF ShownAt(int x, int y) {
    HDC dc = GetDC(host->hwnd());
    const COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(host->hwnd(), dc);
    return c;
  }

  std::unique_ptr<HostWindow> host;
  std::vector<std::pair<UnitId, int>> events;
  std::function<void(UnitId)> on_event;
  int close_requests = 0;
};

TEST_F(ControlsTest, ButtonShowsHoverAndPressedLooksAndClicksOnReleaseOverItself) {
  host->AddUnit(Button(1, {10, 10, 100, 40}), -1);
  EXPECT_EQ(PixelAt(50, 30), kNormal);
  Move(50, 30);
  EXPECT_EQ(PixelAt(50, 30), kHover);
  Down(50, 30);
  EXPECT_EQ(PixelAt(50, 30), kPress);
  // Dragged off while pressed: not pressed-looking, and a release there is no click.
  Move(200, 150);
  EXPECT_EQ(PixelAt(50, 30), kNormal);
  Up(200, 150);
  EXPECT_TRUE(events.empty());
  // Press and release over the same unit: one click, then the hovered look.
  Click(50, 30);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0], std::make_pair(UnitId{1}, 0));
  EXPECT_EQ(PixelAt(50, 30), kHover);
  // Pressed on one unit, released on another: nothing.
  host->AddUnit(Button(2, {150, 10, 100, 40}), -1);
  Move(50, 30);
  Down(50, 30);
  Up(200, 30);
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(ControlsTest, HiddenAndDisabledUnitsRaiseNothingAndLetTheClickThrough) {
  // Two buttons on one place; the frontmost starts hidden.
  host->AddUnit(Button(1, {10, 10, 100, 40}), -1);
  Unit& front = host->unit_at(host->AddUnit(Button(2, {10, 10, 100, 40}, false), -1));
  Unit& back = host->unit_at(0);
  EXPECT_EQ(PixelAt(50, 30), kNormal);
  Click(50, 30);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].first, 1u);  // the shown one beneath

  front.WriteInt(kButtonVisible, 1);
  back.WriteInt(kButtonDisabled, 1);
  front.WriteInt(kButtonDisabled, 1);
  EXPECT_EQ(PixelAt(50, 30), kDisabled);
  Click(50, 30);
  EXPECT_EQ(events.size(), 1u);  // both disabled: no click at all

  // A check box inside a hidden panel is neither drawn nor hit.
  const int panel = host->AddUnit(
      std::make_unique<MinutesboxEx>(
          3, Model(UnitType::kMinutesboxEx, HitRect{0, 100, 300, 100}, {{kPanelVisible, 0}}),
          ColourSkin({0xFFFFFFFF})),
      -1);
  host->AddUnit(
      std::make_unique<ChoiceboxEx>(4, Model(UnitType::kChoiceboxEx, HitRect{10, 10, 100, 24},
                                             {{kChoiceVisible, 1}, {kChoiceChecked, 1}})),
      panel);
  Click(20, 122);
  EXPECT_EQ(events.size(), 1u);
  EXPECT_EQ(host->FindUnit(4)->ReadInt(kChoiceChecked), 1);
  host->unit_at(panel).WriteInt(kPanelVisible, 1);
  Click(20, 122);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[1].first, 4u);
  // Inside a disabled panel a button shows its disabled look and takes no click.
  host->AddUnit(Button(5, {150, 10, 100, 40}), panel);
  host->unit_at(panel).WriteInt(kPanelDisabled, 1);
  EXPECT_EQ(PixelAt(200, 130), kDisabled);
  Click(200, 130);
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(ControlsTest, DraggingTheSkinMovesTheWindowButNotOverAControl) {
  host->AddUnit(Button(1, {10, 10, 100, 40}, true, true), -1);  // shown, disabled
  RECT before;
  GetWindowRect(host->hwnd(), &before);
  // Pressed over a disabled button: no drag, no click.
  Down(50, 30);
  Move(80, 50);
  Up(80, 50);
  RECT after;
  GetWindowRect(host->hwnd(), &after);
  EXPECT_EQ(after.left, before.left);
  EXPECT_EQ(after.top, before.top);
  // Pressed where no control lies: the gripped point follows the mouse.
  Down(200, 150);
  Move(230, 170);
  Up(230, 170);
  GetWindowRect(host->hwnd(), &after);
  EXPECT_EQ(after.left, before.left + 30);
  EXPECT_EQ(after.top, before.top + 20);
  EXPECT_TRUE(events.empty());
}

TEST_F(ControlsTest, HidingOrDisablingEndsHoverAndPress) {
  static const struct {
    const char* what;
    int property;
    std::int32_t value;
  } cases[] = {
      {"hidden", kButtonVisible, 0},
      {"disabled", kButtonDisabled, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    host = nullptr;
    SetUp();
    events.clear();
    Unit& button = host->unit_at(host->AddUnit(Button(1, {10, 10, 100, 40}), -1));
    Move(50, 30);
    Down(50, 30);
    EXPECT_EQ(button.mouse(), MouseLook::kPressed);
    button.WriteInt(c.property, c.value);
    EXPECT_EQ(button.mouse(), MouseLook::kNormal);
    EXPECT_EQ(host->pressed_index(), -1);
    Up(50, 30);
    EXPECT_TRUE(events.empty());
    // Shown and enabled again, it starts in its normal look until the mouse moves.
    button.WriteInt(kButtonVisible, 1);
    button.WriteInt(kButtonDisabled, 0);
    EXPECT_EQ(PixelAt(50, 30), kNormal);
  }
}

TEST_F(ControlsTest, AMovedUnitIsDrawnAtItsNewPlaceAndGoneFromTheOld) {
  Unit& button = host->unit_at(host->AddUnit(Button(1, {10, 10, 100, 40}), -1));
  RedrawWindow(host->hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  EXPECT_EQ(ShownAt(50, 30), RGB(255, 0, 0));
  button.WriteInt(0, 150);
  EXPECT_TRUE(NothingLeftToPaint());
  EXPECT_EQ(ShownAt(50, 30), RGB(255, 255, 255));
  EXPECT_EQ(ShownAt(200, 30), RGB(255, 0, 0));
  // Hit where it is drawn.
  Click(200, 30);
  ASSERT_EQ(events.size(), 1u);
  Click(50, 30);
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(ControlsTest, CheckBoxStateIsNewAndDrawnWhenItsEventRuns) {
  Unit& box = host->unit_at(host->AddUnit(
      std::make_unique<ChoiceboxEx>(7, Model(UnitType::kChoiceboxEx, HitRect{10, 10, 200, 24},
                                             {{kChoiceVisible, 1}, {kChoiceChecked, 1}})),
      -1));
  std::vector<std::int32_t> seen;
  std::vector<bool> painted;
  on_event = [&](UnitId) {
    seen.push_back(box.ReadInt(kChoiceChecked));
    painted.push_back(NothingLeftToPaint());
  };
  Click(15, 20);
  Click(15, 20);
  EXPECT_EQ(seen, (std::vector<std::int32_t>{0, 1}));
  EXPECT_EQ(painted, (std::vector<bool>{true, true}));
  // A write raises no event.
  box.WriteInt(kChoiceChecked, 0);
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(ControlsTest, ProgressPositionIsClampedAndEveryWriteIsDrawnAtOnce) {
  Unit& bar = host->unit_at(host->AddUnit(
      std::make_unique<ProgressbarEx>(9,
                                      Model(UnitType::kProgressbarEx, HitRect{0, 0, 202, 20},
                                            {{kProgressVisible, 1}, {kProgressMaximum, 100}}),
                                      ColourSkin({0xFFFFFFFF, 0, 0, 0, 0xFF0088FF})),
      -1));
  static const struct {
    std::int32_t written, read;
  } cases[] = {{5, 5}, {-1, 0}, {100, 100}, {101, 100}, {0x7FFFFFFF, 100}, {40, 40}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.written);
    bar.WriteInt(kProgressPosition, c.written);
    EXPECT_EQ(bar.ReadInt(kProgressPosition), c.read);
    EXPECT_TRUE(NothingLeftToPaint());
  }
  // 40 of 100 over the 200 pixels inside the edge: filled up to x = 80.
  EXPECT_EQ(PixelAt(79, 10), 0xFF0088FFu);
  EXPECT_EQ(PixelAt(82, 10), 0xFFFFFFFFu);
}

TEST_F(ControlsTest, PropertyReadsFollowTheLogicalAndTextRules) {
  Unit& label = host->unit_at(
      host->AddUnit(std::make_unique<LabelEx>(
                        5, Model(UnitType::kLabelEx, HitRect{1, 2, 30, 40},
                                 {{kLabelText, 0, ""}, {kLabelVisible, 2}, {kLabelWrap, 1}})),
                    -1));
  EXPECT_EQ(label.ReadInt(kLabelVisible), 0);  // stored 2: not exactly 1
  EXPECT_EQ(label.ReadInt(kLabelWrap), 1);
  EXPECT_TRUE(label.ReadText(kLabelText).is_null());
  label.WriteText(kLabelText, "Kelvora");
  EXPECT_EQ(label.ReadText(kLabelText).view(), "Kelvora");
  EXPECT_EQ(label.ReadInt(2), 30);
  EXPECT_EQ(label.ReadInt(3), 40);
}

TEST_F(ControlsTest, EditBoxTextIsWhatTheFieldShows) {
  auto* edit = new EditboxEx(13, Model(UnitType::kEditboxEx, HitRect{10, 10, 200, 30},
                                       {{kEditText, 0, "C:\\VoVIP"}, {kEditVisible, 1}}));
  host->AddUnit(std::unique_ptr<Unit>(edit), -1);
  ASSERT_NE(edit->edit(), nullptr);
  EXPECT_TRUE(IsWindowVisible(edit->edit()));
  EXPECT_EQ(edit->ReadText(kEditText).view(), "C:\\VoVIP");
  // Typing: the keys go to the real edit control.
  SetFocus(edit->edit());
  SendMessageW(edit->edit(), EM_SETSEL, 0, -1);
  for (char ch : std::string("D:\\x")) {
    SendMessageW(edit->edit(), WM_CHAR, static_cast<WPARAM>(ch), 0);
  }
  EXPECT_EQ(edit->ReadText(kEditText).view(), "D:\\x");
  SetWindowTextA(edit->edit(), "");
  EXPECT_TRUE(edit->ReadText(kEditText).is_null());
  // Hiding takes the control away with the focus.
  edit->WriteInt(kEditVisible, 0);
  EXPECT_FALSE(IsWindowVisible(edit->edit()));
  EXPECT_NE(GetFocus(), edit->edit());
}

TEST_F(ControlsTest, HiddenEditBoxReadsItsTextAndShowsTheLatestWhenShown) {
  auto* edit = new EditboxEx(13, Model(UnitType::kEditboxEx, HitRect{10, 10, 200, 30},
                                       {{kEditText, 0, "C:\\VoVIP"}, {kEditVisible, 0}}));
  host->AddUnit(std::unique_ptr<Unit>(edit), -1);
  // Hidden from the start: the stored text is what the field holds.
  EXPECT_EQ(edit->ReadText(kEditText).view(), "C:\\VoVIP");
  edit->WriteText(kEditText, "D:\\Games\\VoVIP");
  EXPECT_EQ(edit->ReadText(kEditText).view(), "D:\\Games\\VoVIP");
  // Shown: the control shows the latest text, and typing reaches it.
  edit->WriteInt(kEditVisible, 1);
  ASSERT_NE(edit->edit(), nullptr);
  EXPECT_TRUE(IsWindowVisible(edit->edit()));
  char shown[64] = {};
  GetWindowTextA(edit->edit(), shown, sizeof(shown));
  EXPECT_STREQ(shown, "D:\\Games\\VoVIP");
  SendMessageW(edit->edit(), WM_CHAR, static_cast<WPARAM>('x'), 0);  // caret at the start
  EXPECT_EQ(edit->ReadText(kEditText).view(), "xD:\\Games\\VoVIP");
}

TEST_F(ControlsTest, CaptionStripCloseAndMinimizeActMaximizeIsInert) {
  std::vector<Skin> captions(3, ColourSkin({kNormal, kHover, kPress, kDisabled}));
  host->AddUnit(
      std::make_unique<WindowEx>(2,
                                 Model(UnitType::kWindowEx, HitRect{0, 0, 48, 48},
                                       {{kWindowVisible, 1}, {kWindowShowCaptionButtons, 1}}),
                                 ColourSkin({0xFF0088FF}), captions),
      -1);
  // The skin covers the window; the strip lies at the top right: minimize, maximize, close.
  EXPECT_EQ(PixelAt(150, 150), 0xFF0088FFu);
  EXPECT_EQ(PixelAt(285, 15), kNormal);
  EXPECT_EQ(PixelAt(225, 15), kNormal);
  EXPECT_EQ(host->FindUnit(2)->ReadInt(2), 48);  // the stored rectangle
  Move(225 + 30, 15);
  EXPECT_EQ(PixelAt(255, 15), kDisabled);  // maximize: no hover, no press
  Click(255, 15);
  EXPECT_FALSE(IsIconic(host->hwnd()));
  EXPECT_EQ(close_requests, 0);
  Click(285, 15);
  EXPECT_EQ(close_requests, 1);
  EXPECT_TRUE(events.empty());
  Click(225, 15);
  EXPECT_TRUE(IsIconic(host->hwnd()));
}

// Handles 1, 2, 3 ... closed into a log; 0 is the invalid value. While a handle is
// closed, its owner (when noted) still shows it.
struct FakeTraits {
  using Handle = int;
  static Handle Invalid() { return 0; }
  static void Close(Handle handle) {
    closed.push_back(handle);
    seen_while_closing.push_back(owner != nullptr ? owner->get() : -1);
  }
  static inline std::vector<int> closed;
  static inline std::vector<int> seen_while_closing;
  static inline const ScopedHandle<FakeTraits>* owner = nullptr;
};
using FakeHandle = ScopedHandle<FakeTraits>;

TEST(Handles, EachHandleIsClosedOnceByItsLastOwnerAndTakeClosesNothing) {
  FakeTraits::closed.clear();
  {
    FakeHandle a(1);
    FakeHandle b(std::move(a));
    EXPECT_FALSE(a.valid());
    FakeHandle c(2);
    c = std::move(b);  // 2 closed, 1 passed on
    EXPECT_EQ(FakeTraits::closed, std::vector<int>{2});
    c = std::move(c);  // a self-move keeps the handle
    EXPECT_EQ(c.get(), 1);
    c.Reset(1);  // the same handle again: not closed
    EXPECT_EQ(FakeTraits::closed, std::vector<int>{2});
    FakeHandle d(3);
    EXPECT_EQ(d.Take(), 3);
    EXPECT_FALSE(d);
    FakeHandle e;  // never valid: never closed
  }
  EXPECT_EQ(FakeTraits::closed, (std::vector<int>{2, 1}));
}

TEST(Handles, ResetClosesTheOldHandleWhileTheOwnerStillShowsIt) {
  FakeTraits::closed.clear();
  FakeTraits::seen_while_closing.clear();
  {
    FakeHandle h(4);
    FakeTraits::owner = &h;
    h.Reset(5);
    EXPECT_EQ(h.get(), 5);
    h.Reset();
    FakeTraits::owner = nullptr;
  }
  EXPECT_EQ(FakeTraits::closed, (std::vector<int>{4, 5}));
  EXPECT_EQ(FakeTraits::seen_while_closing, (std::vector<int>{4, 5}));
}

// A COM object that counts its references.
struct FakeInterface {
  int references = 1;
  ULONG Release() { return static_cast<ULONG>(--references); }
};

TEST(Handles, AComPointerIsReleasedOnceByItsLastOwner) {
  FakeInterface first, second;
  {
    ComPtr<FakeInterface> p;
    *p.out() = &first;
    ComPtr<FakeInterface> q(std::move(p));
    EXPECT_FALSE(p);
    *q.out() = &second;  // handing out into it releases what it held
    EXPECT_EQ(first.references, 0);
    ComPtr<FakeInterface> r;
    r = std::move(q);
    EXPECT_EQ(second.references, 1);
    EXPECT_EQ(r.get(), &second);
    FakeInterface* taken = r.Take();
    EXPECT_EQ(taken, &second);
  }
  EXPECT_EQ(first.references, 0);
  EXPECT_EQ(second.references, 1);  // taken: the taker releases it
}

TEST(Handles, TheHostWindowIsGoneOnceWhetherItsOwnerOrTheSystemDestroysIt) {
  ASSERT_TRUE(StartGraphics());
  ASSERT_TRUE(HostWindow::RegisterClassOnce(GetModuleHandleW(nullptr), nullptr, nullptr));
  for (const bool from_outside : {false, true}) {
    SCOPED_TRACE(from_outside ? "DestroyWindow from outside" : "HostWindow::Destroy");
    int destroyed = 0;
    HostCallbacks callbacks;
    callbacks.destroyed = [&destroyed] { ++destroyed; };
    {
      HostWindow host(0x52010002, 100, 80, callbacks);
      ASSERT_TRUE(host.Create(GetModuleHandleW(nullptr), 0, 0, nullptr));
      const HWND hwnd = host.hwnd();
      ASSERT_NE(hwnd, nullptr);
      if (from_outside) {
        DestroyWindow(hwnd);  // as the owner window's end destroys it
      } else {
        host.Destroy();
      }
      EXPECT_FALSE(IsWindow(hwnd));
      EXPECT_EQ(host.hwnd(), nullptr);
      EXPECT_EQ(destroyed, 1);
    }
    EXPECT_EQ(destroyed, 1);
  }
}

TEST(Handles, TheBackBufferCopiesOnlyThePaintedAreaToTheSamePlace) {
  HDC screen = GetDC(nullptr);
  GdiObject<HBITMAP> back(CreateCompatibleBitmap(screen, 8, 8));
  GdiObject<HBITMAP> shown(CreateCompatibleBitmap(screen, 8, 8));
  MemoryDc target(CreateCompatibleDC(screen));
  ASSERT_TRUE(back && shown && target);
  const HGDIOBJ old = SelectObject(target.get(), shown.get());
  const RECT all = {0, 0, 8, 8};
  const RECT area = {2, 3, 5, 7};
  GdiObject<HBRUSH> white(CreateSolidBrush(RGB(255, 255, 255)));
  GdiObject<HBRUSH> red(CreateSolidBrush(RGB(255, 0, 0)));
  FillRect(target.get(), &all, white.get());
  {
    const DoubleBuffer buffer(screen, back.get());
    ASSERT_NE(buffer.dc(), nullptr);
    FillRect(buffer.dc(), &all, red.get());
    buffer.CopyTo(target.get(), area);
  }
  ReleaseDC(nullptr, screen);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const bool inside = x >= area.left && x < area.right && y >= area.top && y < area.bottom;
      EXPECT_EQ(GetPixel(target.get(), x, y), inside ? RGB(255, 0, 0) : RGB(255, 255, 255))
          << x << "," << y;
    }
  }
  SelectObject(target.get(), old);
}

TEST(GraphicsSession, ThePackDrawsOnlyWithTheSessionItWasGivenAndEndsIt) {
  UseGraphicsSession(nullptr);
  EXPECT_FALSE(EnsureGraphics());
  {
    GraphicsSession own;
    UseGraphicsSession(&own);
    ASSERT_TRUE(EnsureGraphics());
    EXPECT_TRUE(own.started());
    ShutdownGraphics();  // the pack's end
    EXPECT_FALSE(own.started());
    UseGraphicsSession(nullptr);
  }
  ASSERT_TRUE(StartGraphics());  // the test program's own session again
}

TEST(GraphicsState, AScopeSetsItsModesAndPutsBackTheOnesItFound) {
  ASSERT_TRUE(StartGraphics());
  Gdiplus::Bitmap bitmap(4, 4, PixelFormat32bppARGB);
  Gdiplus::Graphics g(&bitmap);
  // Modes other than the defaults: a scope that reset to the defaults would show.
  g.SetInterpolationMode(Gdiplus::InterpolationModeNearestNeighbor);
  g.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHighQuality);
  g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  g.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
  g.SetClip(Gdiplus::Rect(1, 1, 2, 2));
  {
    const GraphicsStateScope scaled(g, kScaledPictureModes);
    EXPECT_EQ(g.GetInterpolationMode(), Gdiplus::InterpolationModeHighQualityBicubic);
    EXPECT_EQ(g.GetPixelOffsetMode(), Gdiplus::PixelOffsetModeHalf);
    EXPECT_EQ(g.GetSmoothingMode(), Gdiplus::SmoothingModeAntiAlias);  // not asked for
    const GraphicsStateScope text(g, {.text = Gdiplus::TextRenderingHintSystemDefault});
    EXPECT_EQ(g.GetTextRenderingHint(), Gdiplus::TextRenderingHintSystemDefault);
    g.SetClip(Gdiplus::Rect(0, 0, 4, 4));
  }
  EXPECT_EQ(g.GetInterpolationMode(), Gdiplus::InterpolationModeNearestNeighbor);
  EXPECT_EQ(g.GetPixelOffsetMode(), Gdiplus::PixelOffsetModeHighQuality);
  EXPECT_EQ(g.GetSmoothingMode(), Gdiplus::SmoothingModeAntiAlias);
  EXPECT_EQ(g.GetTextRenderingHint(), Gdiplus::TextRenderingHintAntiAlias);
  Gdiplus::Rect clip;
  ASSERT_EQ(g.GetClipBounds(&clip), Gdiplus::Ok);
  EXPECT_TRUE(clip.Equals(Gdiplus::Rect(1, 1, 2, 2)));
}

TEST(Fonts, TheStoredFacesAreFoundThroughTheFontReplacements) {
  ASSERT_TRUE(StartGraphics());
  static const struct {
    const wchar_t* face;
  } cases[] = {
      {L"\u5FAE\u8F6F\u96C5\u9ED1 Light"},  // 微软雅黑 Light
      {L"\u5B8B\u4F53"},                    // 宋体
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TheFontCache().ResolveFace(c.face), c.face);
  }
  // A face nobody has falls back to the first of the chain that exists.
  EXPECT_EQ(TheFontCache().ResolveFace(L"NoSuchFace"), L"\u5B8B\u4F53");
  EXPECT_NE(TheFontCache().Get(FontSpec{L"NoSuchFace", 14, 1, 254, 4}), nullptr);
}

TEST(RuntimeError, MessageHasTheHeadABlankLineAndTheGivenParts) {
  const std::string head = "\xD4\xCB\xD0\xD0\xCA\xB1\xB3\xF6\xB4\xED!";  // 运行时出错!
  const std::string code = "\xB4\xED\xCE\xF3\xB4\xFA\xC2\xEB\xA3\xBA";   // 错误代码：
  const std::string info = "\xB4\xED\xCE\xF3\xD0\xC5\xCF\xA2\xA3\xBA";   // 错误信息：
  static const struct {
    std::int32_t code;
    const char* text;
    std::string want;
  } cases[] = {
      {0, kErrStartupWindow, head + "\r\n\r\n" + info + kErrStartupWindow},
      {7, nullptr, head + "\r\n\r\n" + code + "7"},
      {-2, "x", head + "\r\n\r\n" + code + "-2\r\n" + info + "x"},
      {0, "", head + "\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(RuntimeErrorMessage(c.code, c.text), c.want);
  }
}

// The end of a run-time error, replaced: the report is recorded and unwinds to the test.
struct RuntimeErrorRaised {
  std::int32_t code;
  std::string text;
};
void ThrowRuntimeError(std::int32_t code, const char* text) {
  throw RuntimeErrorRaised{code, text != nullptr ? text : ""};
}
void* volatile g_kept = nullptr;

TEST(RuntimeError, AFailedAllocationReportsTheBytesAskedFor) {
  SetRuntimeErrorHandler(ThrowRuntimeError);
  // More than a 32-bit process can ever get; read at run time so nothing folds it.
  static volatile std::size_t huge_request = 0xF0000000u;
  const std::size_t huge = huge_request;
  // 分配 4026531840 字节内存失败!
  const std::string want =
      "\xB7\xD6\xC5\xE4 4026531840 \xD7\xD6\xBD\xDA\xC4\xDA\xB4\xE6\xCA\xA7\xB0\xDC!";
  static const struct {
    const char* label;
    void* (*allocate)(std::size_t);
  } cases[] = {
      {"new", [](std::size_t n) { return ::operator new(n); }},
      {"new[]", [](std::size_t n) { return ::operator new[](n); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    bool raised = false;
    try {
      g_kept = c.allocate(huge);
    } catch (const RuntimeErrorRaised& e) {
      raised = true;
      EXPECT_EQ(e.code, 0);
      EXPECT_EQ(e.text, want);
    }
    EXPECT_TRUE(raised);
  }
  // The nothrow form still answers null, and ordinary requests are met.
  EXPECT_EQ(::operator new(huge, std::nothrow), nullptr);
  g_kept = ::operator new(16);
  ::operator delete(g_kept);
  SetRuntimeErrorHandler(nullptr);
}

}  // namespace
}  // namespace kv
