# Runs the client on a bot script with a fresh data folder: a brand-new player every time.
# WINDOW (optional): the frame's size, WIDTHxHEIGHT.
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${SHOTS})
set(window_option)
if(WINDOW)
  set(window_option --window ${WINDOW})
endif()
execute_process(
  COMMAND ${SLOTS} --headless --fast --data-dir ${DATA} --script ${SCRIPT} --screenshot-dir ${SHOTS} --seed 1
          ${window_option}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "slots ended with ${result} on ${SCRIPT}")
endif()
