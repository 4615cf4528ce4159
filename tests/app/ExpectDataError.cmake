# Runs the program on a folder of data files with one of them missing or broken and checks that
# it exits with code 1 after one error line naming that file.
#   cmake -DPROGRAM=<ballgame> -DASSETS=<assets> -DWORK=<folder> -DFILE=<name> [-DTEXT=<new text>]
#         -DEXPECT=<regular expression of the error line> -P ExpectDataError.cmake
# Without TEXT the file is removed.
file(REMOVE_RECURSE ${WORK})
file(COPY ${ASSETS}/ DESTINATION ${WORK}/assets)
if(DEFINED TEXT)
  file(WRITE ${WORK}/assets/${FILE} "${TEXT}")
else()
  file(REMOVE ${WORK}/assets/${FILE})
endif()
execute_process(
  COMMAND ${PROGRAM} --headless --frames 10 --seed 1 --assets-dir ${WORK}/assets --data-dir ${WORK}/data
  RESULT_VARIABLE code ERROR_VARIABLE errors OUTPUT_QUIET)
string(REGEX MATCHALL "\\[error\\][^\n]*" error_lines "${errors}")
list(LENGTH error_lines error_count)
if(NOT code EQUAL 1 OR NOT error_count EQUAL 1 OR NOT error_lines MATCHES "${EXPECT}")
  message(FATAL_ERROR "expected exit code 1 and one error line matching '${EXPECT}', got code ${code}:\n${errors}")
endif()
