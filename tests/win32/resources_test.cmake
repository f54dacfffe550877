# resources_test reads setup.exe's resources and embeds the program's data itself.
get_property(kv_template_bin GLOBAL PROPERTY KV_TEMPLATE_BIN)
target_link_libraries(${name} PRIVATE kv_program_data version)
target_compile_definitions(${name} PRIVATE
  KV_SETUP_EXE="Z:$<TARGET_FILE:setup>"
  KV_TEMPLATE_BIN="Z:${kv_template_bin}"
  KV_CONFIG_INI="Z:${CMAKE_SOURCE_DIR}/installer/resources/config.ini")
add_dependencies(${name} setup)
