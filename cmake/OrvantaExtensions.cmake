# The four extension libraries, each declared once for both builds. orvanta_sources
# leaves out the folders named "win" in the native build: they open windows.

# Fenwright: the toolkit (colour maths, ramps, observer pair and image encoders everywhere;
# controls, panes and its language resources on Windows).
orvanta_library(Fenwright DIRS toolkit DEPS OrvFrame)
if(WIN32)
  # libpng and zlib are linked in statically, so no further DLL travels with the program.
  find_library(ORVANTA_ZLIB_STATIC NAMES libz.a REQUIRED)
  find_library(ORVANTA_PNG_STATIC NAMES libpng16.a libpng.a REQUIRED)
  find_path(ORVANTA_PNG_INCLUDE png.h REQUIRED)
  target_include_directories(Fenwright SYSTEM PRIVATE ${ORVANTA_PNG_INCLUDE})
  target_include_directories(Fenwright PUBLIC ${CMAKE_SOURCE_DIR}/toolkit/win)
  target_link_libraries(Fenwright PRIVATE ${ORVANTA_PNG_STATIC} ${ORVANTA_ZLIB_STATIC} msimg32 version)
  include(FenwrightResources)
else()
  find_package(PNG REQUIRED)
  target_link_libraries(Fenwright PRIVATE PNG::PNG)
endif()

# Plumeria: the graph library (transform, axes and ticks, curves, interpolators and archive
# forms everywhere; the graph windows and their resources on Windows).
orvanta_library(Plumeria DIRS graph DEPS OrvFrame)
if(WIN32)
  target_link_libraries(Plumeria PUBLIC Fenwright PRIVATE msimg32)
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
endif()

# Pellwick (the shared widgets, model, editor, set-up, analysis and report) and Linnet (DXF) import from
# each other. Pellwick's objects are compiled once; Linnet links before Pellwick exists:
# on Windows against an import library that dlltool makes from those objects, natively
# with Pellwick's symbols left open for Pellwick to close.
set(pellwick_dirs ui/common ui/model ui/editor ui/setup ui/analysis ui/report)
orvanta_sources(pellwick_sources ${pellwick_dirs})
orvanta_sources(linnet_sources dxf)

add_library(PellwickObjects OBJECT ${pellwick_sources})
set_target_properties(PellwickObjects PROPERTIES POSITION_INDEPENDENT_CODE ON)
target_compile_definitions(PellwickObjects PRIVATE PELLWICK_EXPORTS)
foreach(dir ${pellwick_dirs} dxf)
  target_include_directories(PellwickObjects PUBLIC ${CMAKE_SOURCE_DIR}/${dir})
endforeach()
target_link_libraries(PellwickObjects PUBLIC Basalto Fenwright OrvFrame OrvantaResourceIds)
if(WIN32)
  target_link_libraries(PellwickObjects PUBLIC Plumeria opengl32 gdi32 user32)
endif()

add_library(Linnet SHARED ${linnet_sources})
set_target_properties(Linnet PROPERTIES PREFIX "" IMPORT_PREFIX "lib")
target_compile_definitions(Linnet PRIVATE LINNET_EXPORTS)
target_include_directories(Linnet PUBLIC ${CMAKE_SOURCE_DIR}/dxf)
target_include_directories(Linnet PRIVATE $<TARGET_PROPERTY:PellwickObjects,INTERFACE_INCLUDE_DIRECTORIES>)
target_link_libraries(Linnet PUBLIC Basalto OrvFrame)
if(WIN32)
  set(pellwick_import ${CMAKE_BINARY_DIR}/lib/libPellwickEarly.a)
  add_custom_command(OUTPUT ${pellwick_import}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/lib
    COMMAND i686-w64-mingw32-dlltool --export-all-symbols -D Pellwick.dll -l ${pellwick_import} $<TARGET_OBJECTS:PellwickObjects>
    DEPENDS PellwickObjects $<TARGET_OBJECTS:PellwickObjects>
    COMMAND_EXPAND_LISTS VERBATIM)
  add_custom_target(PellwickEarlyImport DEPENDS ${pellwick_import})
  target_link_libraries(Linnet PRIVATE ${pellwick_import})
  add_dependencies(Linnet PellwickEarlyImport)
endif()

add_library(Pellwick SHARED $<TARGET_OBJECTS:PellwickObjects>)
set_target_properties(Pellwick PROPERTIES PREFIX "" IMPORT_PREFIX "lib")
target_link_libraries(Pellwick PUBLIC PellwickObjects Linnet)
if(WIN32)
  # Pellwick's version block.
  set(pellwick_version ${CMAKE_BINARY_DIR}/resources/Pellwick.res.o)
  add_custom_command(OUTPUT ${pellwick_version}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/resources
    COMMAND i686-w64-mingw32-windres -i ${CMAKE_SOURCE_DIR}/ui/model/win/Pellwick.rc -o ${pellwick_version}
    DEPENDS ${CMAKE_SOURCE_DIR}/ui/model/win/Pellwick.rc VERBATIM)
  target_sources(Pellwick PRIVATE ${pellwick_version})
  target_link_libraries(Pellwick PRIVATE ${ORVANTA_ZLIB_STATIC})
else()
  target_link_libraries(Pellwick PRIVATE z)
endif()
