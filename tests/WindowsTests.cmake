# Tests that exist only in the Windows build; they run under Wine (and Xvfb for windows).
orvanta_test(test_windows WINDOW
  SOURCES windows/WindowSmokeTest.cpp windows/ResourceLibraryTest.cpp windows/ProgramTest.cpp
  LIBS OrvFrame)
target_link_libraries(test_windows PRIVATE OrvantaResourceIds opengl32 gdi32 user32)
add_dependencies(test_windows Orvanta OrvantaResENG OrvantaResRUS PellwickResENG PellwickResRUS)

orvanta_test(test_link SOURCES windows/MutualImportTest.cpp LIBS Pellwick Linnet)

# The window layer of the framework, with a small extension library carrying
# resources and a resource-only language library that replaces its module.
set(ext_dir ${CMAKE_CURRENT_SOURCE_DIR}/framework/win_ext)
set(ext_res ${CMAKE_BINARY_DIR}/resources/TestExtension.res.o)
add_custom_command(OUTPUT ${ext_res}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/resources
  COMMAND i686-w64-mingw32-windres -c 1252 -I ${ext_dir} -i ${ext_dir}/TestExtension.rc -o ${ext_res}
  DEPENDS ${ext_dir}/TestExtension.rc ${ext_dir}/TestExtensionResource.h ${ext_dir}/probe.bmp VERBATIM)
add_library(OrvFrameTestExt SHARED ${ext_dir}/TestExtension.cpp ${ext_res})
set_target_properties(OrvFrameTestExt PROPERTIES PREFIX "")
target_link_libraries(OrvFrameTestExt PRIVATE OrvFrame)
set(lang_rc ${CMAKE_BINARY_DIR}/resources/TestLanguage.cp1251.rc)
set(lang_res ${CMAKE_BINARY_DIR}/resources/TestLanguage.res.o)
add_custom_command(OUTPUT ${lang_res}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/resources
  COMMAND sh -c "iconv -f UTF-8 -t CP1251 '${ext_dir}/TestLanguage.rc' > '${lang_rc}'"
  COMMAND i686-w64-mingw32-windres -c 1251 -I ${ext_dir} -i ${lang_rc} -o ${lang_res}
  DEPENDS ${ext_dir}/TestLanguage.rc ${ext_dir}/TestExtensionResource.h VERBATIM)
add_library(OrvFrameTestLang SHARED ${lang_res})
set_target_properties(OrvFrameTestLang PROPERTIES PREFIX "" LINKER_LANGUAGE C)
target_link_options(OrvFrameTestLang PRIVATE -nostdlib -Wl,--entry,0 -s)

orvanta_test(test_framework_win WINDOW DIR framework/win LIBS OrvFrame)
target_include_directories(test_framework_win PRIVATE ${ext_dir})
add_dependencies(test_framework_win OrvFrameTestExt OrvFrameTestLang Pellwick Linnet Fenwright Plumeria)
target_link_libraries(test_framework_win PRIVATE version shlwapi)

# Fenwright's windows, drawing, settings and language-aware loading, with test
# resources of its own in English and Russian. The language of the first start is
# checked again under a Russian locale when the machine has one.
set(toolkit_win_dir ${CMAKE_CURRENT_SOURCE_DIR}/toolkit/win)
orvanta_test(test_toolkit_win WINDOW DIR toolkit/win SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/toolkit/PngReader.cpp
  LIBS Fenwright OrvFrame)
orvanta_two_language_resources(test_toolkit_win ToolkitTest ${toolkit_win_dir} ToolkitTestENG.rc ToolkitTestRUS.rc
  ${toolkit_win_dir}/ToolkitTestResource.h ${toolkit_win_dir}/english.bmp ${toolkit_win_dir}/russian.bmp
  ${toolkit_win_dir}/tones.bmp ${toolkit_win_dir}/glyph.bmp)
target_include_directories(test_toolkit_win PRIVATE ${toolkit_win_dir} ${CMAKE_CURRENT_SOURCE_DIR}/toolkit)
target_link_libraries(test_toolkit_win PRIVATE ${ORVANTA_TEST_PNG} shlwapi msimg32)
include(${CMAKE_SOURCE_DIR}/framework/win/res/ResourceData.cmake)
orvanta_resource_data(test_toolkit_win ${toolkit_win_dir}/ToolbarTest.resdata)
set_property(TEST test_toolkit_win APPEND PROPERTY ENVIRONMENT "LANG=C.UTF-8;ORVANTA_EXPECT_LANGUAGE=1033")
execute_process(COMMAND locale -a OUTPUT_VARIABLE installed_locales ERROR_QUIET)
if(installed_locales MATCHES "ru_RU\\.(utf8|UTF-8)")
  set(russian_expectation 1049)
else()
  set(russian_expectation "no ru_RU.UTF-8 locale on this machine")
endif()
add_test(NAME test_toolkit_win_russian COMMAND test_toolkit_win --gtest_brief=1 --gtest_filter=Settings.FirstStart*:*Russian*)
set_tests_properties(test_toolkit_win_russian PROPERTIES LABELS window TIMEOUT 600
  ENVIRONMENT "LANG=ru_RU.UTF-8;ORVANTA_EXPECT_LANGUAGE=${russian_expectation}")
# The harness that drives dialogs, sheets and wizards and loads the language libraries;
# any Windows test program may link it.
add_library(OrvantaDialogHarness STATIC support/win/DialogHarness.cpp support/win/DialogTemplate.cpp
  support/win/LanguageLibrary.cpp support/win/LanguageModule.cpp support/win/WordStandInRegistration.cpp)
target_include_directories(OrvantaDialogHarness PUBLIC support/win)
target_link_libraries(OrvantaDialogHarness PUBLIC OrvFrame GTest::gtest)
# A stand-in for Word's automation server, registered by the tests that drive it.
file(GLOB word_standin_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/support/win/wordstandin/*.cpp)
add_library(WordStandIn SHARED ${word_standin_sources} support/win/wordstandin/WordStandIn.def)
set_target_properties(WordStandIn PROPERTIES PREFIX "")
target_link_libraries(WordStandIn PRIVATE ole32 oleaut32 uuid user32 gdi32)
add_dependencies(OrvantaDialogHarness WordStandIn)
target_link_libraries(test_framework_win PRIVATE OrvantaDialogHarness)
target_link_libraries(test_toolkit_win PRIVATE OrvantaDialogHarness)
# Toolbar and dialog initialisation resources of the bar tests, in CP1251 like the Russian libraries.
include(${CMAKE_SOURCE_DIR}/framework/win/res/ResourceData.cmake)
orvanta_resource_data(test_framework_win ${CMAKE_CURRENT_SOURCE_DIR}/framework/win/res/BarsTest.resdata CODEPAGE 1251
  RC ${CMAKE_CURRENT_SOURCE_DIR}/framework/win/res/BarsTest.rc INCLUDES ${ext_dir})
# The frame kit's toolbars, menus and bitmaps.
orvanta_resource_data(test_framework_win ${CMAKE_CURRENT_SOURCE_DIR}/framework/win/res/KitTest.resdata
  RC ${CMAKE_CURRENT_SOURCE_DIR}/framework/win/res/KitTest.rc INCLUDES ${CMAKE_CURRENT_SOURCE_DIR}/framework/win/res)

# Plumeria's drawing, checked by pixels in memory DCs.
# The pen selector is internal to the library; its test compiles it in.
orvanta_test(test_graph_win WINDOW DIR graph/win SOURCES ${CMAKE_SOURCE_DIR}/graph/win/ZeltPenSelector.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/toolkit/PngReader.cpp LIBS Plumeria OrvFrame)
target_include_directories(test_graph_win PRIVATE ${CMAKE_SOURCE_DIR}/graph/win ${CMAKE_CURRENT_SOURCE_DIR}/toolkit)
target_link_libraries(test_graph_win PRIVATE OrvantaDialogHarness ${ORVANTA_TEST_PNG})

# The widgets the ui subsystems share, driven through the harness.
target_link_libraries(test_ui_common PRIVATE OrvantaDialogHarness)
set_tests_properties(test_ui_common PROPERTIES LABELS window RESOURCE_LOCK display)

# The editor's dialogs are driven through the harness, with templates from Pellwick's English library;
# its pictures are read by the toolkit tests' PNG reader.
target_sources(test_ui_editor PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/toolkit/PngReader.cpp)
target_include_directories(test_ui_editor PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/toolkit)
target_link_libraries(test_ui_editor PRIVATE OrvantaDialogHarness ${ORVANTA_TEST_PNG})
add_dependencies(test_ui_editor PellwickResENG PellwickResRUS)
# Their window halves show windows too.
set_tests_properties(test_ui_editor test_ui_report PROPERTIES LABELS window RESOURCE_LOCK display)

# The program's panes, document and application object, in process, with its English language library.
orvanta_test(test_app_shell_win WINDOW DIR app/shell/win LIBS OrvantaWindows OrvantaDialogHarness OrvFrame shlwapi)
target_include_directories(test_app_shell_win PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/framework/win)
add_dependencies(test_app_shell_win OrvantaResENG OrvantaResRUS PellwickResENG PellwickResRUS)

# The end-to-end runner's helper (tests/e2e): drives Orvanta.exe from another process.
add_executable(e2e_helper e2e/helper/e2e_helper.cpp)
target_link_libraries(e2e_helper PRIVATE user32 advapi32 version)
add_dependencies(e2e_helper Orvanta OrvantaResENG OrvantaResRUS PellwickResENG PellwickResRUS)

# The report editor's windows, driven through the harness with Pellwick's language libraries.
target_link_libraries(test_ui_report PRIVATE OrvantaDialogHarness)
add_dependencies(test_ui_report PellwickResENG PellwickResRUS)

# The set-up and analysis dialogs, driven through the harness with Pellwick's language libraries.
foreach(dialog_test test_ui_setup test_ui_analysis)
  if(TARGET ${dialog_test})
    target_sources(${dialog_test} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/toolkit/PngReader.cpp)
    target_include_directories(${dialog_test} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/toolkit)
    target_link_libraries(${dialog_test} PRIVATE OrvantaDialogHarness ${ORVANTA_TEST_PNG})
    add_dependencies(${dialog_test} PellwickResENG PellwickResRUS)
    set_tests_properties(${dialog_test} PROPERTIES LABELS window RESOURCE_LOCK display)
  endif()
endforeach()
# The kit's texts drawn under the Russian ANSI code page.
add_test(NAME test_framework_win_russian COMMAND test_framework_win --gtest_brief=1 --gtest_filter=Kit*Russian*)
set_tests_properties(test_framework_win_russian PROPERTIES LABELS window TIMEOUT 600 ENVIRONMENT "LANG=ru_RU.UTF-8")
# The set-up dialogs' Russian texts, read back under the Russian ANSI code page.
if(TARGET test_ui_setup)
  add_test(NAME test_ui_setup_russian COMMAND test_ui_setup --gtest_brief=1 --gtest_filter=*Russian*)
  set_tests_properties(test_ui_setup_russian PROPERTIES LABELS window RESOURCE_LOCK display TIMEOUT 600
    ENVIRONMENT "LANG=ru_RU.UTF-8")
endif()
if(TARGET test_ui_analysis)
  add_test(NAME test_ui_analysis_fieldlines_russian COMMAND test_ui_analysis --gtest_brief=1
    --gtest_filter=FieldLinesComp*Russian*)
  set_tests_properties(test_ui_analysis_fieldlines_russian PROPERTIES LABELS window RESOURCE_LOCK display TIMEOUT 600
    ENVIRONMENT "LANG=ru_RU.UTF-8")
endif()

# The program's views, in process, with Mesa's OpenGL.
orvanta_test(test_app_views_win WINDOW DIR app/views/win LIBS OrvantaWindows OrvantaDialogHarness OrvFrame shlwapi)
if(TARGET test_app_views_win)
  target_include_directories(test_app_views_win PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/framework/win
    ${CMAKE_CURRENT_SOURCE_DIR}/toolkit ${CMAKE_CURRENT_SOURCE_DIR}/ui/model)
  target_sources(test_app_views_win PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/toolkit/PngReader.cpp)
  target_link_libraries(test_app_views_win PRIVATE ${ORVANTA_TEST_PNG} opengl32)
  add_dependencies(test_app_views_win OrvantaResENG OrvantaResRUS PellwickResENG PellwickResRUS)
endif()

# The report output (observer, HTML and Word writers) with the program's frame drawing its figures.
orvanta_test(test_app_report_win WINDOW DIR app/report/win LIBS OrvantaWindows OrvantaDialogHarness OrvFrame shlwapi)
if(TARGET test_app_report_win)
  target_include_directories(test_app_report_win PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/framework/win
    ${CMAKE_CURRENT_SOURCE_DIR}/toolkit ${CMAKE_CURRENT_SOURCE_DIR}/ui/model ${CMAKE_CURRENT_SOURCE_DIR}/app/views/win)
  target_sources(test_app_report_win PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/toolkit/PngReader.cpp)
  target_link_libraries(test_app_report_win PRIVATE ${ORVANTA_TEST_PNG} opengl32)
  add_dependencies(test_app_report_win OrvantaResENG OrvantaResRUS PellwickResENG PellwickResRUS)
endif()
