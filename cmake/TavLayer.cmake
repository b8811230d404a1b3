# One static library per layer; the areas of a layer add their sources to it with
# target_sources from their own CMakeLists.txt. The precompiled header holds only the Qt headers
# every layer uses, so that a change in our own headers never rebuilds it.
# The one source of the targets that only hold a shared precompiled header (a target without
# sources has no path for it).
set(TAV_SOURCE_VIDE ${PROJECT_BINARY_DIR}/tav_pch_vide.cpp)
file(CONFIGURE OUTPUT ${TAV_SOURCE_VIDE} CONTENT "")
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

# The sources of a library or test executable compile in batches, one unit including several:
# the headers they share are read and their inline code generated once a batch instead of once
# a source. A batch holds sources of one folder only, in their listing order, so that a file
# added to a folder moves the batches of that folder and no other. A source whose file-scope
# names clash with a neighbour's is built alone: SKIP_UNITY_BUILD_INCLUSION beside its listing.
option(TAV_UNITE "Compile the sources of each target in batches" ON)
set(TAV_LOT_UNITE 32 CACHE STRING "Sources per batch")

# tav_unite(<target> ...): called once a target's sources are all listed, at the end of the
# layer's CMakeLists.txt.
function(tav_unite)
  if(NOT TAV_UNITE)
    return()
  endif()
  foreach(cible ${ARGN})
    set_target_properties(${cible} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    # A batch includes its sources as headers: the types of a source's anonymous namespace
    # (a test's fixture) would be taken for a header's.
    target_compile_options(${cible} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    get_target_property(sources ${cible} SOURCES)
    get_target_property(dossier_cible ${cible} SOURCE_DIR)
    foreach(source ${sources})
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dossier_cible} OUTPUT_VARIABLE chemin)
      if(NOT chemin MATCHES "\\.cpp$")
        continue()
      endif()
      get_source_file_property(seul ${chemin} TARGET_DIRECTORY ${cible} SKIP_UNITY_BUILD_INCLUSION)
      get_source_file_property(options ${chemin} TARGET_DIRECTORY ${cible} COMPILE_OPTIONS)
      get_source_file_property(definitions ${chemin} TARGET_DIRECTORY ${cible} COMPILE_DEFINITIONS)
      if(seul OR options OR definitions)
        continue()
      endif()
      cmake_path(GET chemin PARENT_PATH dossier)
      string(MAKE_C_IDENTIFIER "${dossier}" cle)
      if(NOT DEFINED compte_${cle})
        set(compte_${cle} 0)
      endif()
      math(EXPR lot "${compte_${cle}} / ${TAV_LOT_UNITE}")
      math(EXPR compte_${cle} "${compte_${cle}} + 1")
      file(RELATIVE_PATH nom ${PROJECT_SOURCE_DIR} ${dossier})
      string(MAKE_C_IDENTIFIER "${nom}_${lot}" groupe)
      set_source_files_properties(${chemin} TARGET_DIRECTORY ${cible} PROPERTIES UNITY_GROUP ${groupe})
    endforeach()
  endforeach()
endfunction()

# tav_layer(<target> SOURCES ... LINKS ...) from src/<layer>/CMakeLists.txt.
function(tav_layer NAME)
  cmake_parse_arguments(L "" "" "SOURCES;LINKS" ${ARGN})
  get_filename_component(layer ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  tav_racine_inclusions(${layer} ${PROJECT_SOURCE_DIR}/src ${layer} racine)
  add_library(${NAME} STATIC ${L_SOURCES})
  target_include_directories(${NAME} PUBLIC ${racine})
  target_link_libraries(${NAME} PUBLIC ${L_LINKS})
  # Every layer reads the one precompiled header of tav_pch_couches: it holds only Qt and
  # standard headers, and building it once per layer cost as much as a small layer's sources.
  if(NOT TARGET tav_pch_couches)
    add_library(tav_pch_couches OBJECT ${TAV_SOURCE_VIDE})
    target_link_libraries(tav_pch_couches PRIVATE Qt6::Core)
    target_precompile_headers(tav_pch_couches PRIVATE ${TAV_PCH_HEADERS})
  endif()
  target_precompile_headers(${NAME} REUSE_FROM tav_pch_couches)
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

# tav_layer_tests(<target> SOURCES ... LINKS <layer library> [PCH <headers>] [COMMUNS <target>])
# from tests/<layer>/CMakeLists.txt. The precompiled header adds to the Qt headers and gtest the
# lower layers' headers that PCH names: those every test of the layer reads and that its own
# changes never touch. COMMUNS names the helpers several executables of a layer share
# (tav_tests_communs), whose precompiled header they reuse.
function(tav_layer_tests NAME)
  cmake_parse_arguments(T "" "COMMUNS" "SOURCES;LINKS;PCH" ${ARGN})
  add_executable(${NAME} ${PROJECT_SOURCE_DIR}/tests/TestMain.cpp ${T_SOURCES})
  tav_options_tests(${NAME} "${T_LINKS}")
  # The call stacks name the program's own functions (dladdr reads the dynamic symbols).
  set_target_properties(${NAME} PROPERTIES ENABLE_EXPORTS ON)
  # CTest starts the executable once a suite: linked at a fixed address, it starts without the
  # millions of relocations that the sanitizers' data would need in a position-independent one.
  target_link_options(${NAME} PRIVATE -no-pie)
  if(T_COMMUNS)
    target_link_libraries(${NAME} PRIVATE ${T_COMMUNS})
    target_precompile_headers(${NAME} REUSE_FROM ${T_COMMUNS})
  elseif(T_PCH)
    target_precompile_headers(${NAME} PRIVATE ${TAV_PCH_HEADERS} <gtest/gtest.h> ${T_PCH})
  else()
    # Without headers of their own, the test executables share one precompiled header.
    if(NOT TARGET tav_pch_tests)
      add_library(tav_pch_tests OBJECT ${TAV_SOURCE_VIDE})
      tav_options_tests(tav_pch_tests "")
      target_link_libraries(tav_pch_tests PUBLIC Qt6::Core)
      target_compile_definitions(tav_pch_tests PRIVATE TAV_TESTS_EXPORTS)
      target_precompile_headers(tav_pch_tests PRIVATE ${TAV_PCH_HEADERS} <gtest/gtest.h>)
    endif()
    target_precompile_headers(${NAME} REUSE_FROM tav_pch_tests)
  endif()
  tav_tests_par_suite(${NAME})
endfunction()

# tav_tests_par_suite(<target>): one CTest entry per GoogleTest suite of the executable, found
# when CTest starts (cmake/TavSuitesTests.cmake).
function(tav_tests_par_suite NAME)
  set(inclusion "${CMAKE_CURRENT_BINARY_DIR}/${NAME}_suites_inclusion.cmake")
  file(GENERATE OUTPUT "${inclusion}" CONTENT
       "set(TAV_EXE [==[$<TARGET_FILE:${NAME}>]==])\nset(TAV_LISTE [==[${CMAKE_CURRENT_BINARY_DIR}/${NAME}_suites.txt]==])\ninclude([==[${PROJECT_SOURCE_DIR}/cmake/TavSuitesTests.cmake]==])\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${inclusion}")
endfunction()

# tav_tests_communs(<target> SOURCES ... LINKS <layer library> [PCH <headers>]): the helpers that
# several test executables of a layer link (COMMUNS of tav_layer_tests), built once.
function(tav_tests_communs NAME)
  cmake_parse_arguments(T "" "" "SOURCES;LINKS;PCH" ${ARGN})
  add_library(${NAME} OBJECT ${T_SOURCES})
  tav_options_tests(${NAME} "${T_LINKS}")
  # Compiled as its executables are, so that they can reuse its precompiled header.
  set_target_properties(${NAME} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  target_compile_definitions(${NAME} PRIVATE TAV_TESTS_EXPORTS)
  target_precompile_headers(${NAME} PRIVATE ${TAV_PCH_HEADERS} <gtest/gtest.h> ${T_PCH})
endfunction()

# tav_tests_communs_dessous(<target> <communs>): a test executable of an upper layer links the
# helpers a lower layer's tests share (tav_tests_communs), compiled once there; they hold no
# layer start-up, which each executable defines for the layers it tests.
function(tav_tests_communs_dessous NAME COMMUNS)
  target_link_libraries(${NAME} PRIVATE ${COMMUNS})
endfunction()

# What every test target compiles with. The executables define one export symbol between them,
# so that they can share a precompiled header.
function(tav_options_tests NAME LINKS)
  foreach(lien ${LINKS})
    target_link_libraries(${NAME} PUBLIC ${lien} ${lien}_aides_tests)
  endforeach()
  target_link_libraries(${NAME} PUBLIC GTest::gtest)
  set_target_properties(${NAME} PROPERTIES DEFINE_SYMBOL TAV_TESTS_EXPORTS)
  # Tests are built for the sanitizers, not for speed: code generation is most of their cost.
  target_compile_options(${NAME} PRIVATE $<$<CONFIG:Debug>:-O0>)
endfunction()

# tav_zone_tests(<target> <area> ...): the areas whose CMakeLists.txt list their sources into
# <target> (target_sources(${TAV_TESTS} ...)), from the bottom of the layer up.
macro(tav_zone_tests CIBLE)
  set(TAV_TESTS ${CIBLE})
  foreach(zone ${ARGN})
    add_subdirectory(${zone})
  endforeach()
endmacro()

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
