# The real window under Xvfb: the demo runs 30 frames and writes the window's picture, which
# must have the default window size and show something.
find_program(XVFB_RUN xvfb-run)
if(NOT XVFB_RUN)
  message("SKIPPED: xvfb-run is not installed (Debian packages xvfb and xauth)")
  return()
endif()

file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
set(shot ${OUT}/window.png)
execute_process(
  COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x1024x24" ${GAME} --demo --frames 30 --shot ${shot} --data ${OUT}/data
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "abc-game in Xvfb exited with ${rc}\n${out}\n${err}")
endif()
if(NOT EXISTS ${shot})
  message(FATAL_ERROR "no window picture at ${shot}\n${out}\n${err}")
endif()

# PNG: 8 bytes of signature, then the IHDR chunk (length, type, width, height).
file(READ ${shot} head HEX LIMIT 24)
string(SUBSTRING "${head}" 0 16 signature)
if(NOT signature STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "${shot} is not a PNG")
endif()
string(SUBSTRING "${head}" 32 8 w)
string(SUBSTRING "${head}" 40 8 h)
math(EXPR width "0x${w}")
math(EXPR height "0x${h}")
if(NOT width EQUAL 1024 OR NOT height EQUAL 768)
  message(FATAL_ERROR "the window picture is ${width}x${height}, expected 1024x768")
endif()

execute_process(COMMAND ${GAME} --check-png ${shot} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the window picture is blank: ${out}${err}")
endif()
message("window picture ${width}x${height}, not blank")
