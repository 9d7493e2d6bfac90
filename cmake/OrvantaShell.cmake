# The windowless share of the program (files directly in app/shell): built in both
# trees, so its tests run natively too; Orvanta.exe links it.
file(GLOB orvanta_shell_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/shell/*.cpp)
add_library(OrvantaShell STATIC ${orvanta_shell_sources})
target_include_directories(OrvantaShell PUBLIC ${CMAKE_SOURCE_DIR}/app/shell)
target_link_libraries(OrvantaShell PUBLIC Pellwick Linnet Soltrane Basalto OrvFrame OrvantaResourceIds)
