# add_project_test(<name> SOURCES <files...> [LIBRARIES <targets...>])
# One GoogleTest executable, its cases registered with ctest under the label of its folder:
# tests/platform/window gives "platform/window", so `ctest -L window` or `ctest -L platform` selects.
function(add_project_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gmock GTest::gtest_main)
  # Test code is not optimised: its speed does not matter, its build time does (most of a build).
  target_compile_options(${name} PRIVATE -O0)
  file(RELATIVE_PATH label ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  gtest_discover_tests(${name}
    PROPERTIES LABELS ${label}
    DISCOVERY_TIMEOUT 60)
endfunction()

# add_project_benchmark(<name> SOURCES <files...> [LIBRARIES <targets...>])
function(add_project_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# add_layer_library(<layer> <area> SOURCES <files...> [DEPENDS <targets...>] [PRIVATE_DEPENDS <targets...>])
# One shared library per folder of a layer: <layer>_<area>, headers included as "<layer>/<area>/X.h".
function(add_layer_library layer area)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;PRIVATE_DEPENDS" ${ARGN})
  add_library(${layer}_${area} SHARED ${ARG_SOURCES})
  target_include_directories(${layer}_${area} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${layer}_${area} PUBLIC ${ARG_DEPENDS} PRIVATE ${ARG_PRIVATE_DEPENDS})
endfunction()

function(add_platform_library area)
  add_layer_library(platform ${area} ${ARGN})
endfunction()

function(add_host_library area)
  add_layer_library(host ${area} ${ARGN})
endfunction()
