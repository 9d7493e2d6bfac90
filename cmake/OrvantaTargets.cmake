# orvanta_sources(out dir...): every source file in the folders, for this build's
# platform: folders named "win" only in the Windows build, "posix" only natively.
function(orvanta_sources out)
  set(sources)
  foreach(dir ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.c)
    if(WIN32)
      list(FILTER found EXCLUDE REGEX "/posix/")
    else()
      list(FILTER found EXCLUDE REGEX "/win/")
    endif()
    list(APPEND sources ${found})
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# orvanta_library(Name DIRS dir... DEPS lib... [PRIVATE_DEPS lib...])
# A shared library from the source files of its folders. NAME_EXPORTS is defined
# while building it, which the library's export header turns into dllexport.
function(orvanta_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS;PRIVATE_DEPS" ${ARGN})
  orvanta_sources(sources ${ARG_DIRS})
  add_library(${name} SHARED ${sources})
  set_target_properties(${name} PROPERTIES PREFIX "" IMPORT_PREFIX "lib")
  string(TOUPPER ${name} upper)
  target_compile_definitions(${name} PRIVATE ${upper}_EXPORTS)
  foreach(dir ${ARG_DIRS})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/${dir})
  endforeach()
  target_include_directories(${name} SYSTEM PUBLIC ${EIGEN3_INCLUDE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# orvanta_test(name DIR dir LIBS lib... [NATIVE_ONLY file...]): one test program per folder,
# one CTest entry. NATIVE_ONLY files (relative to the tests folder) can run natively only.
function(orvanta_test name)
  cmake_parse_arguments(ARG "WINDOW" "DIR" "LIBS;SOURCES;NATIVE_ONLY" ${ARGN})
  set(sources ${ARG_SOURCES})
  if(ARG_DIR)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_DIR}/*.cpp)
    if(NOT WIN32)
      # Tests of windows sit under a folder named "win" and run only in the Windows build.
      list(FILTER found EXCLUDE REGEX "/win/")
    endif()
    list(APPEND sources ${found})
  endif()
  if(WIN32)
    foreach(file ${ARG_NATIVE_ONLY})
      list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${file})
    endforeach()
  endif()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} OrvantaTestMain)
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/support)
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "ORVANTA_FIXTURES=${CMAKE_CURRENT_SOURCE_DIR}/fixtures"
    TIMEOUT 1200)
  if(ARG_WINDOW)
    # Window tests share one display and one foreground window: never two at once.
    set_tests_properties(${name} PROPERTIES LABELS window RESOURCE_LOCK display)
  endif()
endfunction()
