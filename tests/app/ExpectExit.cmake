# Runs EXE with the ';'-separated ARGS and checks its exit code (CODE) and
# that its error output matches STDERR_REGEX.
execute_process(COMMAND "${EXE}" ${ARGS} RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
if(NOT rc EQUAL CODE)
  message(FATAL_ERROR "expected exit ${CODE}, got ${rc}: ${err}")
endif()
if(NOT err MATCHES "${STDERR_REGEX}")
  message(FATAL_ERROR "error output does not match '${STDERR_REGEX}': ${err}")
endif()
