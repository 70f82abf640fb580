# A headless run is repeatable: the same script with the same seed twice gives the same shots
# and dumps, byte for byte.
set(script ${SRC}/tests/scripts/demo_repeat.txt)
set(outputs game.png game.json game_later.json demo.png demo.json monkey.json monkey.png)

file(REMOVE_RECURSE ${OUT})
foreach(run a b)
  # One data folder for both runs (paths in the log stay equal), emptied before each.
  file(REMOVE_RECURSE ${OUT}/data)
  file(MAKE_DIRECTORY ${OUT}/${run})
  execute_process(
    COMMAND ${GAME} --headless --script ${script} --seed 20240601 --language en --data ${OUT}/data
    WORKING_DIRECTORY ${OUT}/${run}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 140)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "run ${run} exited with ${rc}\n${out}\n${err}")
  endif()
endforeach()

foreach(f ${outputs})
  foreach(run a b)
    if(NOT EXISTS ${OUT}/${run}/${f})
      message(FATAL_ERROR "run ${run} wrote no ${f}")
    endif()
  endforeach()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/a/${f} ${OUT}/b/${f} RESULT_VARIABLE diff)
  if(NOT diff EQUAL 0)
    message(FATAL_ERROR "${f} differs between two runs with one seed (see ${OUT}/a and ${OUT}/b)")
  endif()
endforeach()
message("two runs, identical: ${outputs}")
