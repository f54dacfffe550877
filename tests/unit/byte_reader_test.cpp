// The bounded byte reader: every read kind on data that ends too early (in exact-size
// buffers, so a read past the end is an AddressSanitizer error), where and why reading
// failed, sticky failure, and child readers' offsets.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/byte_reader.h"
#include "tests/unit/support/exact_copy.h"

namespace kv {
namespace {

constexpr std::size_t kBase = 1000;  // the data's place in some outer data

TEST(ByteReaderTest, ReadsThatDoNotFitFailAtTheirField) {
  using Read = std::function<bool(ByteReader&)>;
  const auto text = [](ByteReader& r) {
    ByteSpan t;
    return r.ReadText(&t) && t.size() == 2;
  };
  const auto counted = [](ByteReader& r) {
    ByteSpan b;
    return r.ReadCounted(&b) && b.size() == 2;
  };
  const auto count_of_4 = [](ByteReader& r) {
    std::size_t n = 0;
    return r.ReadCount(4, &n) && n == 2;
  };
  const std::uint8_t magic[] = {'M', 'K'};
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;  // after a 2-byte field read first
    Read read;
    ReadFailure failure;  // kNone: the read succeeds and reads everything
  } cases[] = {
      // clang-format off
      {"u8 of nothing", {}, [](ByteReader& r) { std::uint8_t v; return r.ReadU8(&v); },
       ReadFailure::kOutOfBytes},
      {"i16 of 1 byte", {7}, [](ByteReader& r) { std::int16_t v; return r.ReadI16(&v); },
       ReadFailure::kOutOfBytes},
      {"i32 of 3 bytes", {1, 2, 3}, [](ByteReader& r) { std::int32_t v; return r.ReadI32(&v); },
       ReadFailure::kOutOfBytes},
      {"i32 of 4 bytes", {1, 2, 3, 4},
       [](ByteReader& r) { std::int32_t v; return r.ReadI32(&v) && v == 0x04030201; },
       ReadFailure::kNone},
      {"bytes 3 of 2", {1, 2}, [](ByteReader& r) { return r.Skip(3); },
       ReadFailure::kOutOfBytes},
      {"text without its NUL", {'a', 'b'}, text, ReadFailure::kOutOfBytes},
      {"text of nothing", {}, text, ReadFailure::kOutOfBytes},
      {"text", {'a', 'b', 0}, text, ReadFailure::kNone},
      {"count of 3 bytes", {2, 0, 0}, counted, ReadFailure::kOutOfBytes},
      {"counted 2 with 1 byte", {2, 0, 0, 0, 'x'}, counted, ReadFailure::kBadValue},
      {"counted -1", {0xFF, 0xFF, 0xFF, 0xFF, 'x'}, counted, ReadFailure::kBadValue},
      {"counted 0x7FFFFFFF", {0xFF, 0xFF, 0xFF, 0x7F, 'x'}, counted, ReadFailure::kBadValue},
      {"counted 2", {2, 0, 0, 0, 'x', 'y'}, counted, ReadFailure::kNone},
      {"2 items of 4 in 7 bytes", {2, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7}, count_of_4,
       ReadFailure::kBadValue},
      {"a count whose items overflow 32 bits", {0, 0, 0, 0x40, 1, 2, 3, 4}, count_of_4,
       ReadFailure::kBadValue},
      {"2 items of 4", {2, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8},
       [&](ByteReader& r) { return count_of_4(r) && r.Skip(8); }, ReadFailure::kNone},
      {"other bytes than expected", {'M', 'X'},
       [&](ByteReader& r) { return r.ExpectBytes(magic); }, ReadFailure::kBadValue},
      {"fewer bytes than expected", {'M'}, [&](ByteReader& r) { return r.ExpectBytes(magic); },
       ReadFailure::kOutOfBytes},
      {"another int32 than expected", {5, 0, 0, 0},
       [](ByteReader& r) { return r.ExpectI32(9); }, ReadFailure::kBadValue},
      {"an int32 out of range", {0xFF, 0xFF, 0xFF, 0xFF},
       [](ByteReader& r) {
         std::int32_t v = 0;
         return r.ReadI32If([](std::int32_t n) { return n >= 0; }, &v);
       },
       ReadFailure::kBadValue},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::uint8_t> data = {0xAA, 0xBB};
    data.insert(data.end(), c.bytes.begin(), c.bytes.end());
    const std::vector<std::uint8_t> exact = ExactCopy(data);
    ByteReader r(exact, kBase);
    ASSERT_TRUE(r.Skip(2));
    const bool ok = c.read(r);
    EXPECT_EQ(ok, c.failure == ReadFailure::kNone);
    EXPECT_EQ(r.failure(), c.failure);
    if (ok) {
      EXPECT_TRUE(r.at_end());
      continue;
    }
    // Where it failed: the field's first byte; nothing moved, nothing more can be read.
    EXPECT_EQ(r.failed_at(), kBase + 2);
    EXPECT_EQ(r.position(), 2u);
    EXPECT_EQ(r.remaining(), 0u);
    EXPECT_TRUE(r.rest().empty());
  }
}

TEST(ByteReaderTest, FailureIsStickyAndKeepsTheFirstPlace) {
  const std::vector<std::uint8_t> data = ExactCopy(std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6});
  ByteReader r(data);
  std::int32_t v = 0;
  ASSERT_TRUE(r.ReadI32If([](std::int32_t) { return true; }, &v));
  EXPECT_FALSE(r.ReadI32(&v));  // 2 bytes left
  std::uint8_t b = 0;
  EXPECT_FALSE(r.ReadU8(&b)) << "a byte that fits is not read after a failure";
  r.Fail();
  EXPECT_EQ(r.failed_at(), 4u);
  EXPECT_EQ(r.failure(), ReadFailure::kOutOfBytes);
  EXPECT_FALSE(r.at_end());
  EXPECT_FALSE(r.StartsWith(std::vector<std::uint8_t>{5}));
}

TEST(ByteReaderTest, ChildReadersCountFromTheOutermostData) {
  const std::vector<std::uint8_t> data =
      ExactCopy(std::vector<std::uint8_t>{9, 9, 3, 0, 0, 0, 'a', 'b', 'c', 7});
  ByteReader r(data, kBase);
  ASSERT_TRUE(r.Skip(2));
  ByteReader record = r.SubCounted();
  ASSERT_TRUE(record.ok());
  EXPECT_EQ(record.offset(), kBase + 6);
  EXPECT_EQ(r.offset(), kBase + 9) << "the parent moves past the child's bytes";
  ByteReader inner = record.Sub(1);
  ASSERT_TRUE(inner.Skip(1));
  std::uint8_t b = 0;
  EXPECT_FALSE(inner.ReadU8(&b)) << "a child cannot read past its bytes";
  EXPECT_EQ(inner.failed_at(), kBase + 7);
  EXPECT_TRUE(record.ok()) << "a child's failure leaves its parent as it was";

  // A child too long for what remains: parent and child fail at the parent's place.
  ByteReader too_long = record.Sub(3);
  EXPECT_FALSE(too_long.ok());
  EXPECT_FALSE(record.ok());
  EXPECT_EQ(too_long.failed_at(), kBase + 7);
  EXPECT_EQ(record.failed_at(), kBase + 7);
  EXPECT_EQ(too_long.failure(), ReadFailure::kOutOfBytes);

  // A counted child whose count runs past the data fails at the count.
  const std::vector<std::uint8_t> bad = ExactCopy(std::vector<std::uint8_t>{0, 5, 0, 0, 0, 1});
  ByteReader outer(bad, kBase);
  ASSERT_TRUE(outer.Skip(1));
  ByteReader child = outer.SubCounted();
  EXPECT_FALSE(child.ok());
  EXPECT_EQ(child.failed_at(), kBase + 1);
  EXPECT_EQ(child.failure(), ReadFailure::kBadValue);
  EXPECT_EQ(outer.failed_at(), kBase + 1);
}

}  // namespace
}  // namespace kv
