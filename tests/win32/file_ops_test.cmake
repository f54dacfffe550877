# Exercises only the file, message-box and shell operations: linked to them alone, so it
# builds whatever state the control pack is in.
set_property(TARGET ${name} PROPERTY LINK_LIBRARIES platform_win32_base platform_core gtest
  gtest_main)
