# Without a display and without --headless the client ends at once with exit
# code 2 and one line saying why, instead of running unseen.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER
    ${SLOTS} --data-dir ${DATA} --exit-after 5
  RESULT_VARIABLE result
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  TIMEOUT 30)
if(NOT result EQUAL 2)
  message(FATAL_ERROR "slots ended with ${result}, not 2; it said: ${out}${err}")
endif()
if(NOT err MATCHES "^slots: [^\n]*display[^\n]*\n$")
  message(FATAL_ERROR "slots should say why in one line, not: ${err}")
endif()
