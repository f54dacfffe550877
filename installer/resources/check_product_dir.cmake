# Checks the product's program files in PRODUCT_DIR against the carried list that
# write_constants writes from the constants table: each file of origin "product" must exist
# and have its exact length, or configuring stops with a message naming the file.
#   include() from the build, or:
#   cmake -DPRODUCT_DIR=<dir> -DKV_CARRIED_LIST=<carried_files.txt> -P check_product_dir.cmake

# Reads the list into <out> as a flat list: name length origin, name length origin, ...
function(kv_read_carried_list list_file out)
  file(STRINGS "${list_file}" lines)
  set(flat)
  foreach(line ${lines})
    if(NOT line MATCHES "^([^ ]+) ([0-9]+) (product|source)$")
      message(FATAL_ERROR "${list_file}: not a carried-file line: '${line}'")
    endif()
    list(APPEND flat ${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${CMAKE_MATCH_3})
  endforeach()
  if(NOT flat)
    message(FATAL_ERROR "${list_file} names no carried file")
  endif()
  set(${out} ${flat} PARENT_SCOPE)
endfunction()

function(kv_check_product_dir dir list_file)
  kv_read_carried_list("${list_file}" list)
  while(list)
    list(POP_FRONT list name length origin)
    if(NOT origin STREQUAL "product")
      continue()
    endif()
    set(path "${dir}/${name}")
    if(NOT EXISTS "${path}" OR IS_DIRECTORY "${path}")
      message(FATAL_ERROR "PRODUCT_DIR: ${name} is missing (looked for ${path})")
    endif()
    file(SIZE "${path}" actual)
    if(NOT actual EQUAL length)
      message(FATAL_ERROR
        "PRODUCT_DIR: ${name} is ${actual} bytes; it must be ${length} bytes (${path})")
    endif()
  endwhile()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  if(NOT PRODUCT_DIR OR NOT KV_CARRIED_LIST)
    message(FATAL_ERROR
      "usage: cmake -DPRODUCT_DIR=<dir> -DKV_CARRIED_LIST=<carried_files.txt> -P check_product_dir.cmake")
  endif()
  kv_check_product_dir("${PRODUCT_DIR}" "${KV_CARRIED_LIST}")
endif()
