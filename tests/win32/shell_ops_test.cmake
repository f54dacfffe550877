# Exercises only the file, message-box and shell operations: linked to them alone, so it
# builds whatever state the control pack is in.
set_property(TARGET ${name} PROPERTY LINK_LIBRARIES platform_win32_base platform_core gtest
  gtest_main)
# The link with a Chinese name needs a file system that takes CJK names; the folder
# browser needs a display.
set(kv_may_skip
  cjk_link_name ShortcutTest.ChineseLinkNameIsConvertedFromCodePage936
  folder_browser FolderBrowserTest.*)
# Again on a system whose ANSI code page is 1252 (see scripts/wine-env.sh), without the
# cases that may skip (they run at 936 above).
add_test(NAME win32.${name}.cp1252 COMMAND ${name}
  --gtest_filter=-ShortcutTest.ChineseLinkNameIsConvertedFromCodePage936:FolderBrowserTest.*)
set_tests_properties(win32.${name}.cp1252 PROPERTIES ENVIRONMENT "KV_WINE_LANG=C.UTF-8"
  FAIL_REGULAR_EXPRESSION "${kv_gtest_skipped};${kv_gtest_none}")
