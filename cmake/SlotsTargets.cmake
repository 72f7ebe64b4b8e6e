# Helpers shared by every area's CMakeLists.

# Our own code is built with every warning; third-party headers come in as
# SYSTEM. The presets and CI make warnings errors (CMAKE_COMPILE_WARNING_AS_ERROR);
# a plain build only reports them, since another compiler or optimisation
# level may warn where g++ 12 at -O2 does not. g++ 12 reports std::string
# copies inlined at -O2 as out of bounds (a known false positive, more
# frequent with precompiled headers); that one stays a warning.
function(slots_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-error=array-bounds)
endfunction()

# Where the programs find assets/ and config/: share/slots under the install
# prefix, else the source tree they were built from (a build folder anywhere).
set(SLOTS_INSTALL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/slots)
function(slots_find_shipped_files source)
  set_property(SOURCE ${source} APPEND PROPERTY COMPILE_DEFINITIONS
    SLOTS_INSTALL_DATA_DIR="${SLOTS_INSTALL_DATA_DIR}" SLOTS_SOURCE_ROOT="${PROJECT_SOURCE_DIR}")
endfunction()

# slots_library(NAME [EXCLUDE FILE...]): a static library of every .cpp under
# the current folder and its subfolders but the EXCLUDEd ones (paths relative
# to the folder: the programs' main files), with the repository root as its
# include root ("engine/core/GameObject.h").
function(slots_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "EXCLUDE")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(excluded ${arg_EXCLUDE})
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${excluded})
  endforeach()
  if(NOT sources)
    message(FATAL_ERROR "${name}: no .cpp under ${CMAKE_CURRENT_SOURCE_DIR}")
  endif()
  add_library(${name} STATIC ${sources} ${headers})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  slots_warnings(${name})
endfunction()

# slots_program(NAME SOURCE LIBS...): a program of one source file.
function(slots_program name source)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${ARGN})
  slots_warnings(${name})
endfunction()

# slots_test(NAME LABEL DIR LIBS... [FIXTURE NAME]): one GoogleTest program of
# every .cpp under DIR, each test registered with CTest under LABEL and, with
# FIXTURE, run only after the CTest fixture NAME is set up. LIBS name its main
# (engine_test_main, or GTest::gtest_main where no engine runs). Unit
# programs are also run whole in a shuffled order (CTest NAME.Shuffled, label
# shuffled; GoogleTest prints the seed), so that a test that needs another to
# run first fails.
function(slots_test name label dir)
  cmake_parse_arguments(PARSE_ARGV 3 test "" "FIXTURE" "")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    message(FATAL_ERROR "${name}: no test under ${dir}")
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${test_UNPARSED_ARGUMENTS} test_support GTest::gtest GTest::gmock)
  slots_warnings(${name})
  if(test_FIXTURE)
    set(test_FIXTURE_PROPERTY FIXTURES_REQUIRED ${test_FIXTURE})
  endif()
  # GoogleTest and GoogleMock dominate the compile time of a test file.
  target_precompile_headers(${name} PRIVATE <gtest/gtest.h> <gmock/gmock.h>)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS ${label} ENVIRONMENT "SLOTS_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
    ${test_FIXTURE_PROPERTY}
    # A second variable goes in a property of its own: a ";" inside one value
    # does not survive the discovery step.
    ENVIRONMENT_MODIFICATION "SLOTS_BINARY_DIR=set:${PROJECT_BINARY_DIR}")
  if(label STREQUAL "unit")
    add_test(NAME ${name}.Shuffled COMMAND ${name} --gtest_shuffle)
    set_tests_properties(${name}.Shuffled PROPERTIES LABELS shuffled
      ENVIRONMENT "SLOTS_SOURCE_DIR=${PROJECT_SOURCE_DIR};SLOTS_BINARY_DIR=${PROJECT_BINARY_DIR}")
  endif()
endfunction()
