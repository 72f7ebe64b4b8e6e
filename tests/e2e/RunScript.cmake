# Runs the client on a bot script with a fresh data folder: a brand-new player every time.
# WINDOW (optional): the frame's size, WIDTHxHEIGHT.
# OPTION (optional): one more option of the client, as --name=value.
# NEXT_SCRIPT (optional): played afterwards on the same data folder with the session's
# tokens forgotten: a second device's player on the same embedded server.
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${SHOTS})
set(window_option)
if(WINDOW)
  set(window_option --window ${WINDOW})
endif()
foreach(script IN ITEMS ${SCRIPT} ${NEXT_SCRIPT})
  file(REMOVE ${DATA}/tokenHolder.dat)
  execute_process(
    COMMAND ${SLOTS} --headless --fast --data-dir ${DATA} --script ${script} --screenshot-dir ${SHOTS} --seed 1
            ${window_option} ${OPTION}
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "slots ended with ${result} on ${script}")
  endif()
endforeach()
