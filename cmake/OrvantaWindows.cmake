# The deliverables that exist only in the Windows build: the language resource
# libraries, the program and the MinGW runtime.
enable_language(RC)

include(${CMAKE_SOURCE_DIR}/framework/win/res/ResourceData.cmake)
# Language resource libraries: resource scripts only, no code. A library's script is its
# main file followed by its parts (resources/<part folder>/*<LANG>.rc, in name order),
# joined into one file. Russian scripts are kept in UTF-8 and turned into CP1251 before
# windres, so the library holds CP1251 texts.
# Toolbars (RT_TOOLBAR) are raw resources made from a description, included by the
# program's scripts. Made once, by one target: libraries built in parallel must not
# rewrite the file another one's windres is reading.
set(orvanta_toolbars ${CMAKE_BINARY_DIR}/resources/OrvantaToolbars.resdata.rc)
add_custom_command(OUTPUT ${orvanta_toolbars}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/resources
  COMMAND ${Python3_EXECUTABLE} ${ORVANTA_RESDATA_TOOL} ${CMAKE_SOURCE_DIR}/resources/OrvantaToolbars.resdata ${orvanta_toolbars}
  DEPENDS ${CMAKE_SOURCE_DIR}/resources/OrvantaToolbars.resdata ${ORVANTA_RESDATA_TOOL} VERBATIM)
add_custom_target(OrvantaToolbarData DEPENDS ${orvanta_toolbars})

function(orvanta_resource_library name script codepage part_dir lang)
  file(GLOB parts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/${part_dir}/*${lang}.rc)
  list(SORT parts)
  set(quoted_parts)
  foreach(part ${parts})
    string(APPEND quoted_parts " '${part}'")
  endforeach()
  file(GLOB part_headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/${part_dir}/*.h)
  set(joined ${CMAKE_BINARY_DIR}/resources/${name}.joined.rc)
  set(rc ${CMAKE_BINARY_DIR}/resources/${name}.script.rc)
  if(codepage STREQUAL "1251")
    set(convert "iconv -f UTF-8 -t CP1251 '${joined}' > '${rc}'")
  else()
    set(convert "cp '${joined}' '${rc}'")
  endif()
  add_custom_command(OUTPUT ${rc}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/resources
    COMMAND sh -c "for f in '${CMAKE_SOURCE_DIR}/resources/${script}' ${quoted_parts}; do echo \"#line 1 \\\"$f\\\"\"; cat \"$f\"; done > '${joined}'"
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/check-string-ids -I ${CMAKE_SOURCE_DIR}/resources -I ${CMAKE_BINARY_DIR}/resources ${joined}
    COMMAND sh -c "${convert}"
    DEPENDS ${CMAKE_SOURCE_DIR}/resources/${script} ${parts} ${CMAKE_SOURCE_DIR}/scripts/check-string-ids VERBATIM)
  set(obj ${CMAKE_BINARY_DIR}/resources/${name}.res.o)
  file(GLOB images CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/res/*)
  add_custom_command(OUTPUT ${obj}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/resources
    COMMAND i686-w64-mingw32-windres -c ${codepage} -I ${CMAKE_SOURCE_DIR}/resources -I ${CMAKE_BINARY_DIR}/resources -i ${rc} -o ${obj}
    DEPENDS ${rc} ${CMAKE_SOURCE_DIR}/resources/OrvantaResource.h ${CMAKE_SOURCE_DIR}/resources/PellwickResource.h
      ${part_headers} ${orvanta_toolbars} ${images}
    VERBATIM)
  add_library(${name} SHARED ${obj})
  add_dependencies(${name} OrvantaToolbarData)
  set_target_properties(${name} PROPERTIES PREFIX "" LINKER_LANGUAGE C)
  target_link_options(${name} PRIVATE -nostdlib -Wl,--entry,0 -s)
endfunction()
orvanta_resource_library(OrvantaResENG OrvantaResENG.rc 1252 orvanta ENG)
orvanta_resource_library(OrvantaResRUS OrvantaResRUS.rc 1251 orvanta RUS)
orvanta_resource_library(PellwickResENG PellwickResENG.rc 1252 pellwick ENG)
orvanta_resource_library(PellwickResRUS PellwickResRUS.rc 1251 pellwick RUS)

# The program: its windowless share (OrvantaShell, tested in both builds), the windows
# under app/shell/win, the views and the report output (app/report).
# Everything but the entry point is a library of its own, which the window tests link too.
file(GLOB_RECURSE orvanta_sources CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/app/shell/win/*.cpp ${CMAKE_SOURCE_DIR}/app/views/*.cpp ${CMAKE_SOURCE_DIR}/app/report/*.cpp)
list(FILTER orvanta_sources EXCLUDE REGEX "/app/shell/win/Orvanta\\.cpp$")
add_library(OrvantaWindows STATIC ${orvanta_sources})
target_include_directories(OrvantaWindows PUBLIC ${CMAKE_SOURCE_DIR}/app/shell/win ${CMAKE_SOURCE_DIR}/app/views
  ${CMAKE_SOURCE_DIR}/app/report
  ${CMAKE_SOURCE_DIR}/ui/common/win ${CMAKE_SOURCE_DIR}/ui/editor/win ${CMAKE_SOURCE_DIR}/ui/setup/win ${CMAKE_SOURCE_DIR}/ui/analysis/win
  ${CMAKE_SOURCE_DIR}/ui/report/win)
target_link_libraries(OrvantaWindows PUBLIC OrvantaShell Basalto Soltrane Pellwick Fenwright Plumeria Linnet OrvFrame
  version ole32)
add_executable(Orvanta WIN32 ${CMAKE_SOURCE_DIR}/app/shell/win/Orvanta.cpp ${CMAKE_SOURCE_DIR}/app/shell/win/Orvanta.rc)
set_source_files_properties(${CMAKE_SOURCE_DIR}/app/shell/win/Orvanta.rc PROPERTIES
  OBJECT_DEPENDS "${CMAKE_SOURCE_DIR}/resources/res/Orvanta.ico")
target_link_libraries(Orvanta PRIVATE OrvantaWindows)
add_dependencies(Orvanta OrvantaResENG OrvantaResRUS PellwickResENG PellwickResRUS)

# The MinGW runtime beside the program: one heap and one exception runtime for all.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll OUTPUT_VARIABLE stdcxx_dll OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libgcc_s_dw2-1.dll OUTPUT_VARIABLE gcc_dll OUTPUT_STRIP_TRAILING_WHITESPACE)
find_file(winpthread_dll libwinpthread-1.dll PATHS /usr/i686-w64-mingw32/lib NO_DEFAULT_PATH REQUIRED)
file(MAKE_DIRECTORY ${ORVANTA_BIN})
foreach(dll ${stdcxx_dll} ${gcc_dll} ${winpthread_dll})
  if(NOT EXISTS ${dll})
    message(FATAL_ERROR "MinGW runtime library not found: ${dll}")
  endif()
  file(COPY ${dll} DESTINATION ${ORVANTA_BIN})
endforeach()

# Runner for Windows programs: a private Wine prefix in the build tree.
set(ORVANTA_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
configure_file(${CMAKE_SOURCE_DIR}/scripts/wine-run.in ${CMAKE_BINARY_DIR}/wine-run @ONLY
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
