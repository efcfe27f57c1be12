# The backup round trip, run by ctest with -DGAME= -DCONTENT= -DSOURCE= -DWORK=
# and HOME inside the build folder: a room made, undone and exported in one
# data folder; the zip imported from the command line into an empty one
# shows the same room, pixel for pixel; dropped on the window of a third
# player, it asks first and then replaces her room.
set(documents $ENV{HOME}/Documents)
file(REMOVE_RECURSE ${documents} ${WORK}/backup_a ${WORK}/backup_b ${WORK}/backup_c ${WORK}/backup_shots_a ${WORK}/backup_shots_b)
file(MAKE_DIRECTORY ${WORK}/backup_shots_a ${WORK}/backup_shots_b)

function(play data script shots)
  execute_process(COMMAND ${GAME} --headless --content-dir ${CONTENT} --lang en --data-dir ${data}
                          --script ${SOURCE}/${script} --screenshot-dir ${shots}
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${script} on ${data} failed (${result})")
  endif()
endfunction()

play(${WORK}/backup_a backup_make.script ${WORK})
file(GLOB exported ${documents}/dollhouse-backup-*.zip)
list(LENGTH exported count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one export in ${documents}, found: ${exported}")
endif()
file(COPY_FILE ${exported} ${WORK}/backup.zip)
play(${WORK}/backup_a backup_look.script ${WORK}/backup_shots_a)

execute_process(COMMAND ${GAME} --data-dir ${WORK}/backup_b --import ${WORK}/backup.zip RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "--import failed (${result})")
endif()
play(${WORK}/backup_b backup_look.script ${WORK}/backup_shots_b)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/backup_shots_a/backup_room.png
                        ${WORK}/backup_shots_b/backup_room.png RESULT_VARIABLE different)
if(different)
  message(FATAL_ERROR "the imported room looks different: backup_shots_a/backup_room.png, backup_shots_b/backup_room.png")
endif()

play(${WORK}/backup_c backup_drop.script ${WORK})
