# Run by CTest before the tests (the test file of a test executable's folder includes it): one
# CTest entry per GoogleTest suite of the executable, each running that suite in one process.
# A process per test cost more to start (the sanitizers' set-up and leak scan) than most tests
# take to run; a suite's tests share their fixture's code and are meant to run together.
#
# Inputs: TAV_EXE, the executable; TAV_LISTE, the file that keeps its suites between runs.
if(NOT EXISTS "${TAV_EXE}")
  get_filename_component(nom "${TAV_EXE}" NAME)
  add_test(${nom}_NOT_BUILT ${nom}_NOT_BUILT)
  return()
endif()

if(NOT EXISTS "${TAV_LISTE}" OR "${TAV_EXE}" IS_NEWER_THAN "${TAV_LISTE}")
  execute_process(COMMAND "${TAV_EXE}" --gtest_list_tests
                  OUTPUT_VARIABLE sortie RESULT_VARIABLE code TIMEOUT 30)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${TAV_EXE} --gtest_list_tests a échoué (${code}) :\n${sortie}")
  endif()
  set(suites "")
  string(REPLACE "\n" ";" lignes "${sortie}")
  foreach(ligne IN LISTS lignes)
    # A suite line starts in the first column and ends with a dot, before any comment
    # ("Instance/Suite.  # TypeParam = ...").
    if(ligne MATCHES "^([^ #][^ ]*)\\.( |$)")
      list(APPEND suites "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  file(WRITE "${TAV_LISTE}" "${suites}")
endif()

file(READ "${TAV_LISTE}" suites)
get_filename_component(dossier "${TAV_EXE}" DIRECTORY)
foreach(suite IN LISTS suites)
  add_test("${suite}" "${TAV_EXE}" "--gtest_filter=${suite}.*")
  # No skip pattern: one skipped test would mark the whole suite skipped, failures included.
  set_tests_properties("${suite}" PROPERTIES WORKING_DIRECTORY "${dossier}")
endforeach()
