# One static library per layer; the areas of a layer add their sources to it with
# target_sources from their own CMakeLists.txt. The precompiled header holds only the Qt headers
# every layer uses, so that a change in our own headers never rebuilds it.
set(TAV_PCH_HEADERS <QString> <QByteArray> <QList> <QHash> <QStringList> <QVariant>
                    <cstdint> <functional> <memory> <vector>)

# Each layer's headers are seen through an include root of their own, which holds only a link
# named after the layer: build/inclusions/<racine>/<layer> -> <folder>/<layer>. A target sees
# the roots of the layers it links and no other, so that an include of an upper layer's header
# fails to compile instead of failing to link.
function(tav_racine_inclusions RACINE DOSSIER LAYER OUT)
  set(racine ${PROJECT_BINARY_DIR}/inclusions/${RACINE})
  file(MAKE_DIRECTORY ${racine})
  if(NOT EXISTS ${racine}/${LAYER})
    file(CREATE_LINK ${DOSSIER}/${LAYER} ${racine}/${LAYER} SYMBOLIC)
  endif()
  set(${OUT} ${racine} PARENT_SCOPE)
endfunction()

# tav_layer(<target> SOURCES ... LINKS ...) from src/<layer>/CMakeLists.txt.
function(tav_layer NAME)
  cmake_parse_arguments(L "" "" "SOURCES;LINKS" ${ARGN})
  get_filename_component(layer ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  tav_racine_inclusions(${layer} ${PROJECT_SOURCE_DIR}/src ${layer} racine)
  add_library(${NAME} STATIC ${L_SOURCES})
  target_include_directories(${NAME} PUBLIC ${racine})
  target_link_libraries(${NAME} PUBLIC ${L_LINKS})
  target_precompile_headers(${NAME} PRIVATE ${TAV_PCH_HEADERS})
  set_property(TARGET ${NAME} PROPERTY TAV_COUCHE ${layer})
  # The tests' own helpers of this layer, over those of the layers below.
  add_library(${NAME}_aides_tests INTERFACE)
  tav_racine_inclusions(tests-${layer} ${PROJECT_SOURCE_DIR}/tests ${layer} racine_tests)
  target_include_directories(${NAME}_aides_tests INTERFACE ${racine_tests})
  foreach(lien ${L_LINKS})
    if(TARGET ${lien}_aides_tests)
      target_link_libraries(${NAME}_aides_tests INTERFACE ${lien}_aides_tests)
    endif()
  endforeach()
endfunction()

# tav_layer_tests(<target> SOURCES ... LINKS <layer library>) from tests/<layer>/CMakeLists.txt.
function(tav_layer_tests NAME)
  cmake_parse_arguments(T "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${NAME} ${PROJECT_SOURCE_DIR}/tests/TestMain.cpp ${T_SOURCES})
  # The call stacks name the program's own functions (dladdr reads the dynamic symbols).
  set_target_properties(${NAME} PROPERTIES ENABLE_EXPORTS ON)
  foreach(lien ${T_LINKS})
    target_link_libraries(${NAME} PRIVATE ${lien} ${lien}_aides_tests)
  endforeach()
  target_link_libraries(${NAME} PRIVATE GTest::gtest)
  target_precompile_headers(${NAME} PRIVATE ${TAV_PCH_HEADERS} <gtest/gtest.h>)
  # Tests are built for the sanitizers, not for speed: code generation is most of their cost.
  target_compile_options(${NAME} PRIVATE $<$<CONFIG:Debug>:-O0>)
  gtest_discover_tests(${NAME} DISCOVERY_MODE PRE_TEST)
endfunction()

# tav_layer_bench(<target> SOURCES ... LINKS <layer library>) from bench/<layer>/CMakeLists.txt:
# the layer's benchmarks with the test helpers of its layer and of those below. A layer without
# a benchmark yet makes no executable.
function(tav_layer_bench NAME)
  cmake_parse_arguments(B "" "" "SOURCES;LINKS" ${ARGN})
  if(NOT B_SOURCES)
    return()
  endif()
  add_executable(${NAME} ${B_SOURCES})
  foreach(lien ${B_LINKS})
    target_link_libraries(${NAME} PRIVATE ${lien} ${lien}_aides_tests)
  endforeach()
  target_link_libraries(${NAME} PRIVATE benchmark::benchmark benchmark::benchmark_main)
endfunction()
