# Helpers shared by every target of the project.

# Warnings for our own code only; third-party headers come in as system includes.
# GCC 12 reports false positives at -O3: -Wrestrict inside std::string (GCC bug 105329) and
# -Wuse-after-free on reference counts released through an inlined copy (the handler lists').
function(ballgame_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict -Wno-use-after-free)
  endif()
endfunction()

# ballgame_library(NAME SOURCES ... DEPS ...): one static library of the project,
# with the repository root as its include root ("engine/scene/GameObject.h").
function(ballgame_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  ballgame_warnings(${name})
endfunction()

# ballgame_test(NAME SOURCES ... DEPS ...): a GoogleTest executable registered with ctest.
function(ballgame_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  ballgame_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "BALLGAME_ASSETS_DIR=${BALLGAME_ASSETS_DIR}")
endfunction()

# ballgame_subdirectories(dir1 dir2 ...): add each folder that already has a CMakeLists.txt,
# so that modules can be added one at a time.
# BALLGAME_SKIP_DIRS (a list of folder names) leaves folders out of a local build.
macro(ballgame_subdirectories)
  foreach(sub ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${sub}/CMakeLists.txt AND NOT sub IN_LIST BALLGAME_SKIP_DIRS)
      add_subdirectory(${sub})
    endif()
  endforeach()
endmacro()
