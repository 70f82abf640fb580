# A character button, then the back key before the next character's scene is due, in each
# tracing scene: the game lives on (exit 0, under the sanitizers in their build), ends in the
# scene's chooser, and survives a monkey after it.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
foreach(pair "upper;phase1_redirect" "lower;Phase2_Redirect" "numbers;phase3_screen")
  list(GET pair 0 scene)
  list(GET pair 1 chooser)
  foreach(seed 1 2)
    execute_process(
      COMMAND ${GAME} --headless --script ${SRC}/tests/scripts/next_then_back_${scene}.txt --seed ${seed}
              --language en --data ${OUT}/data-${scene}-${seed}
      WORKING_DIRECTORY ${OUT}
      RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "next_then_back_${scene}.txt with seed ${seed} ended with ${rc}\n${err}")
    endif()
    file(READ ${OUT}/next_then_back_${scene}.json dump)
    string(JSON running GET "${dump}" scene)
    if(NOT running STREQUAL chooser)
      message(FATAL_ERROR "next_then_back_${scene}.txt: ${running} runs after the back key, not ${chooser}")
    endif()
  endforeach()
endforeach()
message("next then back: every tracing scene left for its chooser")
