# Test code is not optimised: its speed does not matter, its build time does (most of a build). All
# of it is position-independent code as the Qt programs must be, so one precompiled header fits all.
set(project_test_options -O0 -fPIC)

# The test framework's headers, parsed once for every test program instead of once per source file
# (they are most of what a test file costs to compile).
function(add_project_test_headers)
  # An executable, so it is compiled with the flags of the test programs that reuse its header.
  file(WRITE ${PROJECT_BINARY_DIR}/project_test_headers.cpp "int main() { return 0; }\n")
  add_executable(project_test_headers ${PROJECT_BINARY_DIR}/project_test_headers.cpp)
  target_link_libraries(project_test_headers PRIVATE GTest::gmock)
  target_compile_options(project_test_headers PRIVATE ${project_test_options})
  target_precompile_headers(project_test_headers PRIVATE
    <gmock/gmock.h> <gtest/gtest.h> <functional> <memory> <string> <vector>)
endfunction()

# add_project_test(<name> SOURCES <files...> [LIBRARIES <targets...>])
# One GoogleTest executable, its cases registered with ctest under the label of its folder:
# tests/platform/window gives "platform/window", so `ctest -L window` or `ctest -L platform` selects.
function(add_project_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gmock GTest::gtest_main)
  target_compile_options(${name} PRIVATE ${project_test_options})
  target_precompile_headers(${name} REUSE_FROM project_test_headers)
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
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
