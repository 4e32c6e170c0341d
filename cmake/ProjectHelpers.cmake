# add_project_test(<name> LABEL <area> SOURCES <files...> [LIBRARIES <targets...>])
# One GoogleTest executable, its cases registered with ctest under the area label.
function(add_project_test name)
  cmake_parse_arguments(ARG "" "LABEL" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name}
    PROPERTIES LABELS ${ARG_LABEL}
    DISCOVERY_TIMEOUT 60)
endfunction()

# add_project_benchmark(<name> SOURCES <files...> [LIBRARIES <targets...>])
function(add_project_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# add_platform_library(<area> SOURCES <files...> [DEPENDS <targets...>] [PRIVATE_DEPENDS <targets...>])
# One shared library per platform folder: platform_<area>, headers included as "platform/<area>/X.h".
function(add_platform_library area)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;PRIVATE_DEPENDS" ${ARGN})
  add_library(platform_${area} SHARED ${ARG_SOURCES})
  target_include_directories(platform_${area} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(platform_${area} PUBLIC ${ARG_DEPENDS} PRIVATE ${ARG_PRIVATE_DEPENDS})
endfunction()
