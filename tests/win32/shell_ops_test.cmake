# Exercises only the file, message-box and shell operations: linked to them alone, so it
# builds whatever state the control pack is in.
set_property(TARGET ${name} PROPERTY LINK_LIBRARIES platform_win32_ops platform_core gtest
  gtest_main)
# The double-byte cases need the ANSI code page 936, the link with a Chinese name also a
# file system that takes CJK names; the folder browser needs a display.
set(kv_may_skip
  cp936_ends EndsWithBackslashTest.LooksAtTheLastCharacterNotTheLastByteInCodePage936
  cp936_link_name ShortcutTest.ChineseLinkNameIsConvertedWithTheAnsiCodePage
  folder_browser FolderBrowserTest.*)
