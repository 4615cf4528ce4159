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

# ballgame_library(NAME SOURCES ... DEPS ...): one static library of the project, with the
# repository root as its include root ("engine/scene/GameObject.h"); without SOURCES, a header-only
# library. DEPS lists every library whose headers the library's files include
# (scripts/check-includes.py checks it).
function(ballgame_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(ARG_SOURCES)
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    ballgame_warnings(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# ballgame_test(NAME SOURCES ... DEPS ...): a GoogleTest executable registered with ctest.
function(ballgame_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  # Tests read the data files of the source tree (tests/support/TestAssets.h).
  target_compile_definitions(${name} PRIVATE BALLGAME_SOURCE_ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets")
  ballgame_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()

# ballgame_subdirectories(dir1 dir2 ...): adds each module folder; a named folder without a
# CMakeLists.txt is an error. BALLGAME_SKIP_DIRS (a list of folder names) leaves folders out of a
# local build.
function(ballgame_subdirectories)
  foreach(sub ${ARGN})
    if(sub IN_LIST BALLGAME_SKIP_DIRS)
      continue()
    endif()
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${sub}/CMakeLists.txt)
      message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}/CMakeLists.txt names the module folder ${sub}, "
        "which has no CMakeLists.txt")
    endif()
    add_subdirectory(${sub})
  endforeach()
endfunction()
