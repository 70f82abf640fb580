# The real window under Xvfb, running the game's own start-up: the title comes on screen at the
# default window size and shows something, and a click on Play, sent through the window's event
# queue, reaches the activity chooser; so it does in a long phone's window, in a large one and in
# a window resized from the default to a large one (the frame is stretched, the click follows).
# The title's back key opens the exit prompt over the scene, which goes on moving under it; No
# closes it, Yes ends the game.
find_program(XVFB_RUN xvfb-run)
if(NOT XVFB_RUN)
  message("SKIPPED: xvfb-run is not installed (Debian packages xvfb and xauth)")
  return()
endif()

file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})

# Runs the window for FRAMES frames with the extra arguments, writes its picture to SHOT and
# leaves the log in OUTPUT_VAR.
function(run_window frames shot output_var)
  execute_process(
    COMMAND ${XVFB_RUN} -a -s "-screen 0 2048x1152x24" ${GAME} --frames ${frames} --shot ${shot}
            --data ${OUT}/data --seed 1 --language en ${ARGN}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "abc-game in Xvfb exited with ${rc}\n${out}\n${err}")
  endif()
  if(NOT EXISTS ${shot})
    message(FATAL_ERROR "no window picture at ${shot}\n${out}\n${err}")
  endif()
  set(${output_var} "${out}${err}" PARENT_SCOPE)
endfunction()

# The picture has the window's size (by default 1024x768) and is not blank.
function(check_picture shot)
  set(want_w 1024)
  set(want_h 768)
  if(ARGC GREATER 2)
    set(want_w ${ARGV1})
    set(want_h ${ARGV2})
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
  if(NOT width EQUAL want_w OR NOT height EQUAL want_h)
    message(FATAL_ERROR "${shot} is ${width}x${height}, expected ${want_w}x${want_h}")
  endif()
  execute_process(COMMAND ${GAME} --check-png ${shot} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${shot} is blank: ${out}${err}")
  endif()
endfunction()

function(expect_log log text what)
  string(FIND "${log}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${what}: no \"${text}\" in the log\n${log}")
  endif()
endfunction()

function(expect_no_log log text what)
  string(FIND "${log}" "${text}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "${what}: \"${text}\" in the log\n${log}")
  endif()
endfunction()

# 1.5 s in: past the splash, the title is up and nothing has left it.
run_window(90 ${OUT}/title.png log)
check_picture(${OUT}/title.png)
expect_log("${log}" "window: presents through" "the presentation path")
expect_log("${log}" "screen AbcWimbrova_MainScreen" "the title")
expect_no_log("${log}" "screen AbcWimbrova_SVL_LevelScreen" "the title without a click")

# A click on Play (design point (512, 83)) at 4 s, its entry motion over; 1 s later the round
# fade to the activity chooser.
run_window(420 ${OUT}/chooser.png log --click 240,512,685)
check_picture(${OUT}/chooser.png)
expect_log("${log}" "screen AbcWimbrova_SVL_LevelScreen" "a click on Play")

# Play in window pixels of other sizes: x * W / 1024, y * H / 768.
run_window(420 ${OUT}/phone.png log --window 1136x640 --click 240,568,571)
check_picture(${OUT}/phone.png 1136 640)
expect_log("${log}" "screen AbcWimbrova_SVL_LevelScreen" "a click on Play in a long phone's window")
run_window(420 ${OUT}/large.png log --window 1920x1080 --click 240,960,963)
check_picture(${OUT}/large.png 1920 1080)
expect_log("${log}" "screen AbcWimbrova_SVL_LevelScreen" "a click on Play in a large window")
run_window(420 ${OUT}/resized.png log --resize 120,1920x1080 --click 240,960,963)
check_picture(${OUT}/resized.png 1920 1080)
expect_log("${log}" "screen AbcWimbrova_SVL_LevelScreen" "a click on Play after a resize")

# The back key is live 3 s after the title came (at 0.5 s): at 4 s it opens the exit prompt. A
# box that stopped the frame loop would never let these runs reach their last frame.
run_window(300 ${OUT}/prompt.png log --back 240)
check_picture(${OUT}/prompt.png)
expect_log("${log}" "getInstance()" "the title's back key")
run_window(330 ${OUT}/prompt_later.png log --back 240)
file(SHA256 ${OUT}/prompt.png before)
file(SHA256 ${OUT}/prompt_later.png after)
if(before STREQUAL after)
  message(FATAL_ERROR "the title stood still under the exit prompt")
endif()

# The prompt's buttons in the 1024 x 768 window: No centred at (608, 433), Yes at (688, 433).
run_window(330 ${OUT}/prompt_no.png log --back 240 --click 270,608,433)
check_picture(${OUT}/prompt_no.png)
execute_process(
  COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x1024x24" ${GAME} --frames 600 --shot ${OUT}/prompt_yes.png
          --data ${OUT}/data --seed 1 --language en --back 240 --click 270,688,433
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "abc-game in Xvfb exited with ${rc} after Yes\n${out}\n${err}")
endif()
if(EXISTS ${OUT}/prompt_yes.png)
  message(FATAL_ERROR "Yes on the exit prompt did not end the game: it ran to its last frame")
endif()

# The prompt in a large window: its buttons stretch with the frame, Yes at (688, 433) x 1920/1024
# and 1080/768.
execute_process(
  COMMAND ${XVFB_RUN} -a -s "-screen 0 2048x1152x24" ${GAME} --frames 600 --shot ${OUT}/prompt_large_yes.png
          --data ${OUT}/data --seed 1 --language en --window 1920x1080 --back 240 --click 270,1290,609
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "abc-game in a large window exited with ${rc} after Yes\n${out}\n${err}")
endif()
if(EXISTS ${OUT}/prompt_large_yes.png)
  message(FATAL_ERROR "Yes on the exit prompt of a large window did not end the game")
endif()
message("title on screen, not blank; a click on Play reached the activity chooser at 1024x768, "
        "1136x640, 1920x1080 and after a resize; the exit prompt lets the title go on, No keeps the "
        "game, Yes ends it")
