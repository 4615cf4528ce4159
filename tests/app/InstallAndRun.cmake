# Installs the build into a fresh prefix and runs the installed program there, headless: it must
# find its data files beside itself.
#   cmake -DBUILD_DIR=<build tree> -DPREFIX=<folder> -DBINDIR=<bin> -P InstallAndRun.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} RESULT_VARIABLE code OUTPUT_QUIET)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "cmake --install failed with ${code}")
endif()
execute_process(
  COMMAND ${PREFIX}/${BINDIR}/ballgame --headless --frames 10 --seed 1 --data-dir ${PREFIX}/data
  WORKING_DIRECTORY ${PREFIX}
  RESULT_VARIABLE code ERROR_VARIABLE errors OUTPUT_QUIET)
if(NOT code EQUAL 0 OR errors MATCHES "\\[error\\]")
  message(FATAL_ERROR "the installed program exited with ${code}:\n${errors}")
endif()
