# Linked to the file, message-box and shell operations alone; run again on a system whose
# ANSI code page is 1252 (see scripts/wine-env.sh).
set_property(TARGET ${name} PROPERTY LINK_LIBRARIES platform_win32_base platform_core gtest
  gtest_main)
add_test(NAME win32.${name}.cp1252 COMMAND ${name})
set_tests_properties(win32.${name}.cp1252 PROPERTIES ENVIRONMENT "KV_WINE_LANG=C.UTF-8"
  FAIL_REGULAR_EXPRESSION "${kv_gtest_skipped};${kv_gtest_none}")
