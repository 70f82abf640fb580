# Stress: thousands of random taps, drags, back keys, pauses and resumes over the game's scenes;
# the game must survive them (exit 0).
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
foreach(seed 1 2)
  execute_process(
    COMMAND ${GAME} --headless --script ${SRC}/tests/scripts/monkey.txt --seed ${seed} --language en
            --data ${OUT}/data-${seed}
    WORKING_DIRECTORY ${OUT}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 280)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the monkey with seed ${seed} ended with ${rc}\n${err}")
  endif()
  file(RENAME ${OUT}/monkey_end.json ${OUT}/monkey_end-${seed}.json)
endforeach()
message("the game survived the monkey")
