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

include(${PROJECT_SOURCE_DIR}/tests/playthroughs/runs.cmake)

# A playthrough proves nothing unless it can fail.
playthrough(SaysWhyItFails --route ${PROJECT_SOURCE_DIR}/tests/playthroughs/faulty/through_the_wall.yaml
            FROM "Mini Nivel Granada TnT" UNTIL Menu STORED nivel1EasyHecho=true)
set_tests_properties(Playthrough.SaysWhyItFails PROPERTIES PASS_REGULAR_EXPRESSION
                     "stuck at .* on through_the_wall.yaml:4: he finds no way.*expected nivel1EasyHecho=true")
