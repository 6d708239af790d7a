# lotto49_subsystem(NAME DEPENDS deps... [CORE sources... CORE_DEPENDS deps...]
#                   [TEST_LIBS libs...])
# One subsystem directory: every *.cpp forms the static library lotto49_NAME,
# every *_test.cpp goes into the unit-test program NAME_tests.
#
# The CORE sources are the subsystem's pure part (values in, values out: no
# screen, no files, no program state). They form lotto49_NAME_core, which
# links only CORE_DEPENDS, so a core that reaches for the console or the frame
# does not build; the subsystem's library links its core.
function(lotto49_subsystem name)
  cmake_parse_arguments(arg "" "" "DEPENDS;CORE;CORE_DEPENDS;TEST_LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "_test\\.cpp$")
  if(arg_CORE)
    list(TRANSFORM arg_CORE PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    list(REMOVE_ITEM sources ${arg_CORE})
    add_library(lotto49_${name}_core STATIC ${arg_CORE})
    target_include_directories(lotto49_${name}_core PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(lotto49_${name}_core PUBLIC ${arg_CORE_DEPENDS})
    list(APPEND arg_DEPENDS lotto49_${name}_core)
  endif()
  add_library(lotto49_${name} STATIC ${sources})
  target_include_directories(lotto49_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(lotto49_${name} PUBLIC ${arg_DEPENDS})

  if(LOTTO49_BUILD_TESTS)
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
    if(tests)
      add_executable(${name}_tests ${tests})
      target_link_libraries(${name}_tests PRIVATE lotto49_${name} ${arg_TEST_LIBS} GTest::gtest_main GTest::gmock)
      gtest_discover_tests(${name}_tests NO_PRETTY_VALUES DISCOVERY_TIMEOUT 30
                           PROPERTIES ENVIRONMENT "LOTTO49_SHARED_DATA=${PROJECT_SOURCE_DIR}/../shared/data")
    endif()
  endif()
endfunction()
