# One static library per layer; the areas of a layer add their sources to it with
# target_sources from their own CMakeLists.txt. The precompiled header holds only the Qt headers
# every layer uses, so that a change in our own headers never rebuilds it.
set(TAV_PCH_HEADERS <QString> <QByteArray> <QList> <QHash> <QStringList> <QVariant>
                    <cstdint> <functional> <memory> <vector>)

function(tav_layer NAME)
  cmake_parse_arguments(L "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${NAME} STATIC ${L_SOURCES})
  target_include_directories(${NAME} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${NAME} PUBLIC ${L_LINKS})
  target_precompile_headers(${NAME} PRIVATE ${TAV_PCH_HEADERS})
endfunction()

function(tav_layer_tests NAME)
  cmake_parse_arguments(T "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${NAME} ${PROJECT_SOURCE_DIR}/tests/TestMain.cpp ${T_SOURCES})
  # The call stacks name the program's own functions (dladdr reads the dynamic symbols).
  set_target_properties(${NAME} PROPERTIES ENABLE_EXPORTS ON)
  target_link_libraries(${NAME} PRIVATE ${T_LINKS} GTest::gtest)
  target_include_directories(${NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_precompile_headers(${NAME} PRIVATE ${TAV_PCH_HEADERS} <gtest/gtest.h>)
  gtest_discover_tests(${NAME} DISCOVERY_MODE PRE_TEST)
endfunction()
