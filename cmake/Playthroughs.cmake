# A test in which the autopilot plays. It fails if the run is stuck, never reaches UNTIL, logs an error or has not
# stored all of STORED (see `--expect` in docs/rig.md). Without FROM it starts as the game does. Other words go to the rig.
function(playthrough name)
  cmake_parse_arguments(PARSE_ARGV 1 run "" "FROM;UNTIL" "STORED")
  set(options ${run_UNPARSED_ARGUMENTS} --until ${run_UNTIL})
  if(run_FROM)
    list(APPEND options --scene ${run_FROM})
  endif()
  foreach(expectation IN LISTS run_STORED)
    list(APPEND options --expect ${expectation})
  endforeach()
  add_test(NAME Playthrough.${name} COMMAND kordo-rig run --autopilot ${options})
endfunction()

# Random hands on every device, from the seed. It fails on an error in the log, on growth across reloads, and on a hero
# outside the level, buried in a wall, or left without control or out of sight for long (see docs/rig.md).
function(monkey name scene)
  add_test(NAME Monkey.${name} COMMAND kordo-rig run --monkey --scene ${scene} ${ARGN})
endfunction()

include(${PROJECT_SOURCE_DIR}/tests/playthroughs/runs.cmake)

# A playthrough proves nothing unless it can fail.
playthrough(SaysWhyItFails --route ${PROJECT_SOURCE_DIR}/tests/playthroughs/faulty/through_the_wall.yaml
            FROM "Mini Nivel Granada TnT" UNTIL Menu STORED nivel1EasyHecho=true)
set_tests_properties(Playthrough.SaysWhyItFails PROPERTIES PASS_REGULAR_EXPRESSION
                     "stuck at .* on through_the_wall.yaml:4: he finds no way.*expected nivel1EasyHecho=true")

# Nor does a monkey's: a hero put beyond the level's side is outside it.
monkey(SaysWhyItFails "Mini Nivel Granada TnT" --hero-at 30,5 --seconds 3)
set_tests_properties(Monkey.SaysWhyItFails PROPERTIES PASS_REGULAR_EXPRESSION
                     "\"failures\":\\[\"Mini Nivel Granada TnT at 1 s: the hero has been outside the level for 1 s, since \\(30.0, 5.0\\)\"\\]")

# Pictures change nothing: the same seed and input give the same run, drawn or not.
add_test(NAME Playthrough.DrawnOrNot
         COMMAND ${KORDO_PYTHON} ${PROJECT_SOURCE_DIR}/tests/playthroughs/drawn_or_not_test.py $<TARGET_FILE:kordo-rig>)

# A game killed at any moment of a mission's end keeps the progress from before it or all of the new, never half.
add_test(NAME Playthrough.MissionEndKills
         COMMAND ${KORDO_PYTHON} ${PROJECT_SOURCE_DIR}/tests/playthroughs/mission_end_kills_test.py
                 $<TARGET_FILE:kordo-rig> --kills 60 --jobs 1)
