# Fails when a tracked C++ file differs from what .clang-format makes of it.
# -DCLANG_FORMAT=... -DSOURCE_DIR=...
cmake_minimum_required(VERSION 3.25)
execute_process(
  COMMAND git ls-files -- "*.cpp" "*.h"
  WORKING_DIRECTORY ${SOURCE_DIR}
  OUTPUT_VARIABLE files
  RESULT_VARIABLE listed)
if(NOT listed EQUAL 0)
  # Not a git checkout (a source archive): every C++ file of the tree.
  file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.h)
  list(FILTER files EXCLUDE REGEX "^build/")
else()
  string(REPLACE "\n" ";" files "${files}")
endif()
list(FILTER files EXCLUDE REGEX "^$")
execute_process(
  COMMAND ${CLANG_FORMAT} --dry-run --Werror ${files}
  WORKING_DIRECTORY ${SOURCE_DIR}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "files above are not formatted: run clang-format -i on them")
endif()
