# Exercises only the file, message-box and shell operations: linked to them alone, so it
# builds whatever state the control pack is in.
set_property(TARGET ${name} PROPERTY LINK_LIBRARIES platform_win32_ops platform_core gtest
  gtest_main)
# Again on a system whose ANSI code page is 1252 (see scripts/wine-env.sh).
add_test(NAME win32.${name}.cp1252 COMMAND ${name})
set_tests_properties(win32.${name}.cp1252 PROPERTIES ENVIRONMENT "KV_WINE_LANG=C.UTF-8")
