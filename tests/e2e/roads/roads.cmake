# Roads: each folder under tests/e2e/roads/ is a suite, its scripts later runs
# of the game by one player, played in name order with one prefs folder kept
# across them (NN_name.play). Each script sets up the next one's fixture, so a
# failed run skips the rest of its suite, and running one script by name runs
# the ones before it.
file(GLOB road_suites LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*)
foreach(suite_dir ${road_suites})
  if(NOT IS_DIRECTORY ${suite_dir})
    continue()
  endif()
  get_filename_component(suite ${suite_dir} NAME)
  file(GLOB road_scripts CONFIGURE_DEPENDS ${suite_dir}/*.play)
  list(SORT road_scripts)
  set(road_prefs ${PROJECT_BINARY_DIR}/e2e-prefs/road_${suite})
  add_test(NAME road.${suite}.fresh_prefs
           COMMAND ${CMAKE_COMMAND} -DDIR=${road_prefs} -P ${CMAKE_CURRENT_LIST_DIR}/../fresh_prefs.cmake)
  set(previous road_${suite}_fresh)
  set_tests_properties(road.${suite}.fresh_prefs PROPERTIES FIXTURES_SETUP ${previous})
  foreach(script ${road_scripts})
    get_filename_component(stem ${script} NAME_WE)
    add_test(NAME road.${suite}.${stem}
             COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
                     $<TARGET_FILE:cosmetics-workshop> --headless --script ${script} --prefs ${road_prefs}
                     --log ${PROJECT_BINARY_DIR}/e2e-logs/road_${suite}_${stem}.log --max-seconds 1200)
    set_tests_properties(road.${suite}.${stem} PROPERTIES FIXTURES_REQUIRED ${previous}
                         FIXTURES_SETUP road_${suite}_${stem} RESOURCE_LOCK road_${suite})
    set(previous road_${suite}_${stem})
  endforeach()
endforeach()
