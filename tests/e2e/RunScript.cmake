# Runs the client on a bot script with a fresh data folder: a brand-new player every time.
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${SHOTS})
execute_process(
  COMMAND ${SLOTS} --headless --fast --data-dir ${DATA} --script ${SCRIPT} --screenshot-dir ${SHOTS} --seed 1
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "slots ended with ${result} on ${SCRIPT}")
endif()
