# The native build's share of the extension libraries: their portable code only.
# Files under a folder named "win" open windows and exist only in the Windows build.
function(orvanta_portable_sources out)
  set(sources)
  foreach(dir ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(FILTER found EXCLUDE REGEX "/win/")
    list(APPEND sources ${found})
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

set(pellwick_dirs ui/common ui/model ui/editor ui/setup ui/analysis ui/report)
orvanta_portable_sources(pellwick_sources ${pellwick_dirs})
orvanta_portable_sources(linnet_sources dxf)
if(NOT pellwick_sources)
  set(pellwick_sources ${CMAKE_BINARY_DIR}/stubs/PellwickStub.cpp)
  file(WRITE ${pellwick_sources} "int PellwickLibraryPresent() { return 7; }\n")
endif()
if(NOT linnet_sources)
  set(linnet_sources ${CMAKE_BINARY_DIR}/stubs/LinnetStub.cpp)
  file(WRITE ${linnet_sources} "int LinnetLibraryPresent() { return 9; }\n")
endif()

# Pellwick and Linnet use each other; natively Pellwick is linked first with Linnet's
# symbols left open, and every program that links Linnet closes them.
add_library(Pellwick SHARED ${pellwick_sources})
set_target_properties(Pellwick PROPERTIES PREFIX "")
target_compile_definitions(Pellwick PRIVATE PELLWICK_EXPORTS)
foreach(dir ${pellwick_dirs})
  target_include_directories(Pellwick PUBLIC ${CMAKE_SOURCE_DIR}/${dir})
endforeach()
target_include_directories(Pellwick PUBLIC ${CMAKE_SOURCE_DIR}/dxf)
target_link_libraries(Pellwick PUBLIC Basalto Fenwright OrvFrame OrvantaResourceIds PRIVATE z)

add_library(Linnet SHARED ${linnet_sources})
set_target_properties(Linnet PROPERTIES PREFIX "")
target_compile_definitions(Linnet PRIVATE LINNET_EXPORTS)
target_include_directories(Linnet PUBLIC ${CMAKE_SOURCE_DIR}/dxf)
target_link_libraries(Linnet PUBLIC Pellwick Basalto OrvFrame)
# Linnet stays on a program's link even when the program calls nothing of it, so it closes Pellwick's.
target_link_options(Linnet INTERFACE "LINKER:--no-as-needed")

# Fenwright: its windowless share (colour maths, ramps, observer pair, image encoders).
find_package(PNG REQUIRED)
orvanta_portable_sources(fenwright_sources toolkit)
add_library(Fenwright SHARED ${fenwright_sources})
set_target_properties(Fenwright PROPERTIES PREFIX "")
target_compile_definitions(Fenwright PRIVATE FENWRIGHT_EXPORTS)
target_include_directories(Fenwright PUBLIC ${CMAKE_SOURCE_DIR}/toolkit)
target_link_libraries(Fenwright PUBLIC OrvFrame PRIVATE PNG::PNG)

# Plumeria: its windowless share (transform, axes and ticks, curves, interpolators, archive forms).
orvanta_portable_sources(plumeria_sources graph)
add_library(Plumeria SHARED ${plumeria_sources})
set_target_properties(Plumeria PROPERTIES PREFIX "")
target_compile_definitions(Plumeria PRIVATE PLUMERIA_EXPORTS)
target_include_directories(Plumeria PUBLIC ${CMAKE_SOURCE_DIR}/graph)
target_link_libraries(Plumeria PUBLIC OrvFrame)

# The program's windowless share (document contents, opening and saving).
include(OrvantaShell)
