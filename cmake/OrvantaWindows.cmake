# The deliverables that exist only in the Windows build: the framework extension
# libraries, the program, the language resource libraries and the MinGW runtime.
enable_language(RC)

orvanta_library(Fenwright DIRS toolkit DEPS OrvFrame)
# libpng and zlib are linked in statically, so no further DLL travels with the program.
find_library(ORVANTA_ZLIB_STATIC NAMES libz.a REQUIRED)
find_library(ORVANTA_PNG_STATIC NAMES libpng16.a libpng.a REQUIRED)
find_path(ORVANTA_PNG_INCLUDE png.h REQUIRED)
target_include_directories(Fenwright PRIVATE ${ORVANTA_PNG_INCLUDE})
target_include_directories(Fenwright PUBLIC ${CMAKE_SOURCE_DIR}/toolkit/win)
target_link_libraries(Fenwright PRIVATE ${ORVANTA_PNG_STATIC} ${ORVANTA_ZLIB_STATIC} msimg32 version)
include(FenwrightResources)
orvanta_library(Plumeria DIRS graph DEPS Fenwright OrvFrame)
set(plumeria_res_dir ${CMAKE_SOURCE_DIR}/graph/res)
file(GLOB plumeria_res_files ${plumeria_res_dir}/*.cur ${plumeria_res_dir}/*.bmp ${plumeria_res_dir}/*.ico
  ${plumeria_res_dir}/*.tlb)
# One script includes both languages and goes straight to an object: windres
# cannot read a toolbar resource back from a .res file.
set(plumeria_res_out ${CMAKE_BINARY_DIR}/resources)
add_custom_command(OUTPUT ${plumeria_res_out}/Plumeria.res.o
  COMMAND ${CMAKE_COMMAND} -E make_directory ${plumeria_res_out}
  COMMAND sh -c "iconv -f UTF-8 -t CP1251 '${plumeria_res_dir}/PlumeriaRUS.rc' > '${plumeria_res_out}/PlumeriaRUS.cp1251.rc'"
  COMMAND sh -c "printf '#include \"PlumeriaENG.rc\"\\n#include \"PlumeriaRUS.cp1251.rc\"\\n' > '${plumeria_res_out}/Plumeria.rc'"
  COMMAND i686-w64-mingw32-windres -c 1251 -I ${plumeria_res_dir} -I ${plumeria_res_out} -i ${plumeria_res_out}/Plumeria.rc
    -o ${plumeria_res_out}/Plumeria.res.o
  DEPENDS ${plumeria_res_dir}/PlumeriaENG.rc ${plumeria_res_dir}/PlumeriaRUS.rc ${plumeria_res_dir}/PlumeriaResource.h
    ${plumeria_res_files}
  VERBATIM)
target_sources(Plumeria PRIVATE ${plumeria_res_out}/Plumeria.res.o)
target_include_directories(Plumeria PUBLIC ${plumeria_res_dir} ${CMAKE_SOURCE_DIR}/graph/win)
target_link_libraries(Plumeria PRIVATE msimg32)

# Pellwick and Linnet import from each other. Pellwick's objects are compiled once;
# an import library made from them by dlltool lets Linnet link before Pellwick.dll exists.
set(pellwick_dirs ui/common ui/model ui/editor ui/setup ui/analysis ui/report)
set(pellwick_sources)
foreach(dir ${pellwick_dirs})
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  list(APPEND pellwick_sources ${found})
endforeach()
file(GLOB_RECURSE linnet_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/dxf/*.cpp)
set(ORVANTA_LINK_STUBS OFF)
if(NOT pellwick_sources AND NOT linnet_sources)
  # Neither library has code yet: stand-ins that call across, so the mutual import is exercised.
  set(ORVANTA_LINK_STUBS ON)
  set(pellwick_sources ${CMAKE_BINARY_DIR}/stubs/PellwickStub.cpp)
  set(linnet_sources ${CMAKE_BINARY_DIR}/stubs/LinnetStub.cpp)
  file(WRITE ${CMAKE_BINARY_DIR}/stubs/PellwickStub.cpp
    "int LinnetLibraryPresent();\nint PellwickLibraryPresent() { return 7; }\nint PellwickCallsLinnet() { return LinnetLibraryPresent(); }\n")
  file(WRITE ${CMAKE_BINARY_DIR}/stubs/LinnetStub.cpp
    "int PellwickLibraryPresent();\nint LinnetLibraryPresent() { return 9; }\nint LinnetCallsPellwick() { return PellwickLibraryPresent(); }\n")
elseif(NOT linnet_sources)
  # Only Pellwick has code: Linnet is an empty library until its own sources exist.
  set(linnet_sources ${CMAKE_BINARY_DIR}/stubs/LinnetStub.cpp)
  file(WRITE ${linnet_sources} "int LinnetLibraryPresent() { return 9; }\n")
elseif(NOT pellwick_sources)
  set(pellwick_sources ${CMAKE_BINARY_DIR}/stubs/PellwickStub.cpp)
  file(WRITE ${pellwick_sources} "int PellwickLibraryPresent() { return 7; }\n")
endif()

add_library(PellwickObjects OBJECT ${pellwick_sources})
target_compile_definitions(PellwickObjects PRIVATE PELLWICK_EXPORTS)
foreach(dir ${pellwick_dirs})
  target_include_directories(PellwickObjects PUBLIC ${CMAKE_SOURCE_DIR}/${dir})
endforeach()
target_link_libraries(PellwickObjects PUBLIC Basalto Fenwright Plumeria OrvFrame OrvantaResourceIds opengl32 gdi32
  user32)
target_include_directories(PellwickObjects PUBLIC ${CMAKE_SOURCE_DIR}/dxf)

set(pellwick_import ${CMAKE_BINARY_DIR}/lib/libPellwickEarly.a)
add_custom_command(OUTPUT ${pellwick_import}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/lib
  COMMAND i686-w64-mingw32-dlltool --export-all-symbols -D Pellwick.dll -l ${pellwick_import} $<TARGET_OBJECTS:PellwickObjects>
  DEPENDS PellwickObjects $<TARGET_OBJECTS:PellwickObjects>
  COMMAND_EXPAND_LISTS VERBATIM)
add_custom_target(PellwickEarlyImport DEPENDS ${pellwick_import})

add_library(Linnet SHARED ${linnet_sources})
set_target_properties(Linnet PROPERTIES PREFIX "" IMPORT_PREFIX "lib")
target_compile_definitions(Linnet PRIVATE LINNET_EXPORTS)
target_include_directories(Linnet PUBLIC ${CMAKE_SOURCE_DIR}/dxf)
target_link_libraries(Linnet PUBLIC Basalto OrvFrame PRIVATE ${pellwick_import})
target_include_directories(Linnet PRIVATE $<TARGET_PROPERTY:PellwickObjects,INTERFACE_INCLUDE_DIRECTORIES>)
add_dependencies(Linnet PellwickEarlyImport)

# Pellwick's version block.
set(pellwick_version ${CMAKE_BINARY_DIR}/resources/Pellwick.res.o)
add_custom_command(OUTPUT ${pellwick_version}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/resources
  COMMAND i686-w64-mingw32-windres -i ${CMAKE_SOURCE_DIR}/ui/model/win/Pellwick.rc -o ${pellwick_version}
  DEPENDS ${CMAKE_SOURCE_DIR}/ui/model/win/Pellwick.rc VERBATIM)
add_library(Pellwick SHARED $<TARGET_OBJECTS:PellwickObjects> ${pellwick_version})
set_target_properties(Pellwick PROPERTIES PREFIX "" IMPORT_PREFIX "lib")
target_link_libraries(Pellwick PUBLIC PellwickObjects Linnet PRIVATE /usr/i686-w64-mingw32/lib/libz.a)

include(${CMAKE_SOURCE_DIR}/framework/win/res/ResourceData.cmake)
# Language resource libraries: resource scripts only, no code. A library's script is its
# main file followed by its parts (resources/<part folder>/*<LANG>.rc, in name order),
# joined into one file. Russian scripts are kept in UTF-8 and turned into CP1251 before
# windres, so the library holds CP1251 texts.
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
    COMMAND sh -c "cat '${CMAKE_SOURCE_DIR}/resources/${script}' ${quoted_parts} > '${joined}'"
    COMMAND sh -c "${convert}"
    DEPENDS ${CMAKE_SOURCE_DIR}/resources/${script} ${parts} VERBATIM)
  set(obj ${CMAKE_BINARY_DIR}/resources/${name}.res.o)
  # Toolbars (RT_TOOLBAR) are raw resources made from a description, included by the scripts.
  set(toolbars ${CMAKE_BINARY_DIR}/resources/OrvantaToolbars.resdata.rc)
  file(GLOB images CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/res/*)
  add_custom_command(OUTPUT ${obj}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/resources
    COMMAND ${Python3_EXECUTABLE} ${ORVANTA_RESDATA_TOOL} ${CMAKE_SOURCE_DIR}/resources/OrvantaToolbars.resdata ${toolbars}
    COMMAND i686-w64-mingw32-windres -c ${codepage} -I ${CMAKE_SOURCE_DIR}/resources -I ${CMAKE_BINARY_DIR}/resources -i ${rc} -o ${obj}
    DEPENDS ${rc} ${CMAKE_SOURCE_DIR}/resources/OrvantaResource.h ${CMAKE_SOURCE_DIR}/resources/PellwickResource.h
      ${part_headers} ${CMAKE_SOURCE_DIR}/resources/OrvantaToolbars.resdata ${ORVANTA_RESDATA_TOOL} ${images}
    VERBATIM)
  add_library(${name} SHARED ${obj})
  set_target_properties(${name} PROPERTIES PREFIX "" LINKER_LANGUAGE C)
  target_link_options(${name} PRIVATE -nostdlib -Wl,--entry,0 -s)
endfunction()
orvanta_resource_library(OrvantaResENG OrvantaResENG.rc 1252 orvanta ENG)
orvanta_resource_library(OrvantaResRUS OrvantaResRUS.rc 1251 orvanta RUS)
orvanta_resource_library(PellwickResENG PellwickResENG.rc 1252 pellwick ENG)
orvanta_resource_library(PellwickResRUS PellwickResRUS.rc 1251 pellwick RUS)

# The program: its windowless share as a library of its own (tested in both builds),
# the windows under app/shell/win and the views.
include(OrvantaShell)
# Everything but the entry point is a library of its own, which the window tests link too.
file(GLOB_RECURSE orvanta_sources CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/app/shell/win/*.cpp ${CMAKE_SOURCE_DIR}/app/views/*.cpp)
list(FILTER orvanta_sources EXCLUDE REGEX "/app/shell/win/Orvanta\\.cpp$")
add_library(OrvantaWindows STATIC ${orvanta_sources})
target_include_directories(OrvantaWindows PUBLIC ${CMAKE_SOURCE_DIR}/app/shell/win ${CMAKE_SOURCE_DIR}/app/views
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
