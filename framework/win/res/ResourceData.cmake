# orvanta_resource_data(<target> <source.resdata> [CODEPAGE n] [RC extra.rc] [INCLUDES dir...])
# Turns a description of toolbars and dialog initialisation data into raw
# resources, compiles them (with an optional script of ordinary resources that
# may #include the generated one as "<name>.resdata.rc") and adds them to the target.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(ORVANTA_RESDATA_TOOL ${CMAKE_CURRENT_LIST_DIR}/resdata.py)
function(orvanta_resource_data target source)
  cmake_parse_arguments(ARG "" "CODEPAGE;RC" "INCLUDES" ${ARGN})
  if(NOT ARG_CODEPAGE)
    set(ARG_CODEPAGE 1252)
  endif()
  get_filename_component(stem ${source} NAME_WE)
  set(dir ${CMAKE_BINARY_DIR}/resources/${target})
  set(generated ${dir}/${stem}.resdata.rc)
  set(obj ${dir}/${stem}.resdata.res.o)
  set(rc ${generated})
  if(ARG_RC)
    set(rc ${ARG_RC})
  endif()
  set(includes -I ${dir})
  foreach(inc ${ARG_INCLUDES})
    list(APPEND includes -I ${inc})
  endforeach()
  add_custom_command(OUTPUT ${obj}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${Python3_EXECUTABLE} ${ORVANTA_RESDATA_TOOL} --codepage ${ARG_CODEPAGE} ${source} ${generated}
    COMMAND i686-w64-mingw32-windres -c ${ARG_CODEPAGE} ${includes} -i ${rc} -o ${obj}
    DEPENDS ${source} ${ORVANTA_RESDATA_TOOL} ${ARG_RC} VERBATIM)
  target_sources(${target} PRIVATE ${obj})
endfunction()
