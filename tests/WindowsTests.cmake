# Tests that exist only in the Windows build; they run under Wine (and Xvfb for windows).
orvanta_test(test_windows WINDOW
  SOURCES windows/WindowSmokeTest.cpp windows/ResourceLibraryTest.cpp windows/ProgramTest.cpp
  LIBS OrvFrame)
target_link_libraries(test_windows PRIVATE opengl32 gdi32 user32)
add_dependencies(test_windows Orvanta OrvantaResENG OrvantaResRUS PellwickResENG PellwickResRUS)

orvanta_test(test_link SOURCES windows/MutualImportTest.cpp LIBS Pellwick Linnet)
