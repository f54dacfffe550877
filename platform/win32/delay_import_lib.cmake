# Makes a delay-import library for a DLL from mingw's import library of it:
#   cmake -DNM=<nm> -DDLLTOOL=<dlltool> -DIMPORT_LIB=<lib.a> -DDLL=<name.dll>
#         -DDEF=<out.def> -DOUT=<out.a> [-DUNDEFINED=<out.rsp>] -P delay_import_lib.cmake
# UNDEFINED names a linker response file that marks every function's thunk as needed: ld
# links a delay-import thunk only when its own name is referenced, and a function declared
# dllimport is reached through its __imp_ slot alone, which would then stay null.
# The import library's __imp_ symbols give the exported functions (with their stdcall sizes where
# they have one).
execute_process(COMMAND ${NM} ${IMPORT_LIB} OUTPUT_VARIABLE symbols RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${IMPORT_LIB}")
endif()
string(REGEX MATCHALL "__imp__[A-Za-z0-9_]+(@[0-9]+)?" imports "${symbols}")
list(REMOVE_DUPLICATES imports)
list(LENGTH imports count)
if(count EQUAL 0)
  message(FATAL_ERROR "no imports found in ${IMPORT_LIB}")
endif()
set(text "LIBRARY ${DLL}\nEXPORTS\n")
set(undefined "")
foreach(symbol ${imports})
  string(REGEX REPLACE "^__imp__" "" name "${symbol}")
  string(APPEND text "  ${name}\n")
  string(APPEND undefined "-Wl,-u,_${name}\n")
endforeach()
file(WRITE ${DEF} "${text}")
if(UNDEFINED)
  file(WRITE ${UNDEFINED} "${undefined}")
endif()
execute_process(COMMAND ${DLLTOOL} -k -d ${DEF} -y ${OUT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${DLLTOOL} could not make ${OUT}")
endif()
