find_package(GTest REQUIRED)
include(GoogleTest)

add_executable(tests)
add_sources(tests tests/engine tests/app tests/world tests/combat tests/screens tests/content)
# The test of the devices feeds SDL itself.
target_link_libraries(tests PRIVATE harness engine_libraries GTest::gtest_main)
gtest_discover_tests(tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 900)

# Whole games, through the programs that people run.
function(add_playtest name expected)
  add_test(NAME Playtest.${name} COMMAND ${CMAKE_SOURCE_DIR}/tests/programs/expect-output ${expected} $<TARGET_FILE:playtest> ${ARGN})
endfunction()
add_playtest(FreshTutorial "\"MovementTutorial.*Wood.*Stone.*Backpack.*FirstNight.*ChunkUnlock.*ChestTutorial\""
             --seed 1 --profile fresh --device touch)
# Wherever the tutorial is left, the next run teaches the rest and can be won. Before the stone is in, quitting only
# starts it over, which TutorialTest shows.
function(add_leaving_test way step)
  add_playtest(${way}.${step} "\"win\".*tutorials_completed....([A-Za-z]+Tutorial...){7}" --seed 1 --profile fresh --unhurt --${way} ${step}Tutorial)
endfunction()
foreach(step Backpack FirstNight ChunkUnlock Chest)
  add_leaving_test(quit-at ${step})
endforeach()
foreach(step StoneHarvest Backpack FirstNight ChunkUnlock Chest)
  add_leaving_test(give-up-at ${step})
endforeach()
add_playtest(FullRun "\"win\",\"nights\":6" --seed 1 --profile maxed --chapter 2 --gun 4 --device gamepad)
add_playtest(Idle "\"loss\",\"nights\":[0-2]," --seed 1 --idle)
add_playtest(Monkey "\"survived\"" --seed 1 --monkey 240)
# Late chapters, where the most enemies crowd among trees and rocks, with every character, gun and device, and with
# stragglers left or not: no enemy that has a way to the character stands still for 5 s, and no run stalls. The seeds
# are a fixed range rather than runs picked because they once jammed, which a change of play would soon make pass for
# nothing. A run lost in its first nights sees little crowding, so every run is maxed and unhurt, and plays to the
# chapter's last night. Left out under the sanitizers, which would take too long.
set(sweep_devices keyboard gamepad touch)
foreach(run RANGE 23)
  math(EXPR seed "${run} + 1")
  math(EXPR chapter "6 + ${run} % 6")
  math(EXPR character "${run} % 8")
  math(EXPR gun "${run} / 4 % 6")
  math(EXPR device "${run} % 3")
  math(EXPR leaves "${run} / 2 % 2")
  list(GET sweep_devices ${device} device)
  set(stragglers "")
  if(leaves)
    set(stragglers --leave-stragglers)
  endif()
  add_playtest(Unjammed.${seed} "\"longest_jam_s\":[0-4]\\." --seed ${seed} --chapter ${chapter} --character ${character}
               --gun ${gun} --device ${device} --profile maxed --unhurt ${stragglers})
  if(CMAKE_CXX_FLAGS_RELEASE MATCHES "-fsanitize")
    set_tests_properties(Playtest.Unjammed.${seed} PROPERTIES DISABLED TRUE)
  endif()
endforeach()
add_test(NAME Playtest.SameSeedSameRun COMMAND ${CMAKE_SOURCE_DIR}/tests/programs/same-run $<TARGET_FILE:playtest>)
add_test(NAME Window.PlaysARun COMMAND ${CMAKE_SOURCE_DIR}/tests/programs/play-in-a-window $<TARGET_FILE:emberwake>)
set(bench_keys frame_mean_us frame_p99_us frame_half_us draw_prepare_us map_build_ms rescan_ms start_ms
    allocations_median allocations_mean draw_calls triangles peak_rss_mb enemies_mean ragdolls_mean software_fps)
list(JOIN bench_keys "\":[0-9.]+,\"" bench_pattern)
add_test(NAME Bench.PrintsItsFigures
         COMMAND ${CMAKE_SOURCE_DIR}/tests/programs/expect-output ${bench_pattern} $<TARGET_FILE:bench> --brief)
get_property(program_tests DIRECTORY PROPERTY TESTS)
set_tests_properties(${program_tests} PROPERTIES TIMEOUT 900 COST 1000)
set_tests_properties(Window.PlaysARun PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE)
