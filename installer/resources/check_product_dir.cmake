# Checks the product's four program files in PRODUCT_DIR: each must exist and have its
# exact length, or configuring stops with a message naming the file.
#   include() from the build, or: cmake -DPRODUCT_DIR=<dir> -P check_product_dir.cmake
set(KV_PRODUCT_FILES
  Brindle32.dll 25532416
  VoVIP.dll 305152
  Glint_install.exe 1201768
  Kelvora.exe 1999872)

function(kv_check_product_dir dir)
  set(list ${KV_PRODUCT_FILES})
  while(list)
    list(POP_FRONT list name length)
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
  if(NOT PRODUCT_DIR)
    message(FATAL_ERROR "usage: cmake -DPRODUCT_DIR=<dir> -P check_product_dir.cmake")
  endif()
  kv_check_product_dir("${PRODUCT_DIR}")
endif()
