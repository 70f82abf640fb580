# Stress: thousands of random taps, drags, back keys, pauses and resumes, once from start-up
# through whatever scenes the game reaches, once in every scene class opened directly; the game
# must survive them (exit 0).
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
foreach(script monkey monkey_scenes)
  foreach(seed 1 2)
    execute_process(
      COMMAND ${GAME} --headless --script ${SRC}/tests/scripts/${script}.txt --seed ${seed} --language en
              --data ${OUT}/data-${script}-${seed}
      WORKING_DIRECTORY ${OUT}
      RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 70)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "${script}.txt with seed ${seed} ended with ${rc}\n${err}")
    endif()
    file(RENAME ${OUT}/${script}_end.json ${OUT}/${script}_end-${seed}.json)
  endforeach()
endforeach()
message("the game survived the monkeys")
