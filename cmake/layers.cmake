# kv_layer(<target> SEES <folder>... [PORTABLE]): a build step of <target> that fails when
# one of its sources or the headers beside them includes a project header from a folder
# not named in SEES. PORTABLE also refuses the Windows headers. The floors are thereby
# held to their direction: an include against it stops the build.
function(kv_layer target)
  cmake_parse_arguments(L "PORTABLE" "" "SEES" ${ARGN})
  get_target_property(dir ${target} SOURCE_DIR)
  get_target_property(sources ${target} SOURCES)
  set(files)
  foreach(src IN LISTS sources)
    if(NOT IS_ABSOLUTE "${src}")
      set(src "${dir}/${src}")
    endif()
    if(src MATCHES "\\.(c|cc|cpp|h)$")
      list(APPEND files "${src}")
    endif()
  endforeach()
  file(GLOB headers CONFIGURE_DEPENDS "${dir}/*.h")
  list(APPEND files ${headers})
  list(REMOVE_DUPLICATES files)
  string(REPLACE ";" "|" files_arg "${files}")
  string(REPLACE ";" "|" sees_arg "${L_SEES}")
  set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${target}.layer_checked")
  add_custom_command(OUTPUT "${stamp}"
    COMMAND ${CMAKE_COMMAND} "-DFILES=${files_arg}" "-DSEES=${sees_arg}"
            "-DPORTABLE=${L_PORTABLE}" "-DROOT=${CMAKE_SOURCE_DIR}" "-DSTAMP=${stamp}"
            -P "${CMAKE_SOURCE_DIR}/cmake/layer_check.cmake"
    DEPENDS ${files} "${CMAKE_SOURCE_DIR}/cmake/layer_check.cmake"
    COMMENT "Checking the includes of ${target}"
    VERBATIM)
  add_custom_target(${target}_layer_check DEPENDS "${stamp}")
  add_dependencies(${target} ${target}_layer_check)
endfunction()
