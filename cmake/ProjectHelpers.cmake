# Test code is not optimised: its speed does not matter, its build time does (most of a build). All
# of it is position-independent code as the Qt programs must be, so one precompiled header fits all.
set(project_test_options -O0 -fPIC)

# Every target of the project compiles its sources in batches of eight, one compiler run each: most
# of a clean build is parsing the same headers again. A source that cannot join a batch says why
# beside its SKIP_UNITY_BUILD_INCLUSION.
function(project_build_in_batches target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
endfunction()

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
  # Fixtures of other test folders are spelled "tests/<folder>/X.h"; the code under test comes
  # only with the LIBRARIES.
  project_include_folders(${name} PRIVATE tests)
  target_compile_options(${name} PRIVATE ${project_test_options})
  target_precompile_headers(${name} REUSE_FROM project_test_headers)
  project_build_in_batches(${name})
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
  # Helpers shared by benchmarks of several folders are spelled "bench/<folder>/X.h".
  project_include_folders(${name} PRIVATE bench)
  project_build_in_batches(${name})
endfunction()

# add_project_program(<name> SOURCES <files...> [LIBRARIES <targets...>])
# One of the project's programs (or build-time tools), linking LIBRARIES.
function(add_project_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
  project_build_in_batches(${name})
endfunction()

# project_include_folders(<target> <PUBLIC|PRIVATE|INTERFACE> <folder>...)
# The target's include root: a folder in the build tree holding a link to each named folder of the
# project (platform/window -> the source folder), so its headers keep their spelling from the top
# of the tree ("platform/window/CWnd.h") and a user sees them only by linking the target. Nothing
# makes the whole tree an include root: a header of a library not linked fails to compile.
function(project_include_folders target scope)
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  # Made anew at each configuration, so a folder taken off the list is no longer seen (removing a
  # link leaves the folder it points to alone).
  get_property(made GLOBAL PROPERTY project_include_roots)
  if(NOT root IN_LIST made)
    file(REMOVE_RECURSE ${root})
    set_property(GLOBAL APPEND PROPERTY project_include_roots ${root})
  endif()
  foreach(folder IN LISTS ARGN)
    if(NOT IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${folder})
      message(FATAL_ERROR "project_include_folders(${target}): no folder ${folder}")
    endif()
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(${target} ${scope} ${root})
endfunction()

# add_project_library(<name> [SHARED|STATIC|OBJECT|MODULE|INTERFACE] SOURCES <files...>
#                     [FOLDERS <folders...>] [DEPENDS <targets...>] [PRIVATE_DEPENDS <targets...>])
# A library whose headers are those of FOLDERS (relative to the project; by default the folder of
# the calling CMakeLists.txt), included as "<folder>/X.h". Its users see them and the headers of its
# DEPENDS; its own sources see those and the headers of its PRIVATE_DEPENDS, nothing else. An
# INTERFACE library is headers only: its users see them without linking any code.
function(add_project_library name)
  cmake_parse_arguments(ARG "SHARED;STATIC;OBJECT;MODULE;INTERFACE" ""
                        "SOURCES;FOLDERS;DEPENDS;PRIVATE_DEPENDS" ${ARGN})
  set(kind STATIC)
  foreach(candidate SHARED OBJECT MODULE INTERFACE)
    if(ARG_${candidate})
      set(kind ${candidate})
    endif()
  endforeach()
  if(NOT ARG_FOLDERS)
    file(RELATIVE_PATH ARG_FOLDERS ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  add_library(${name} ${kind} ${ARG_SOURCES})
  if(kind STREQUAL "INTERFACE")
    project_include_folders(${name} INTERFACE ${ARG_FOLDERS})
    target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
  else()
    project_include_folders(${name} PUBLIC ${ARG_FOLDERS})
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} PRIVATE ${ARG_PRIVATE_DEPENDS})
    project_build_in_batches(${name})
  endif()
endfunction()

# add_layer_library(<layer> <area> SOURCES <files...> [DEPENDS <targets...>] [PRIVATE_DEPENDS <targets...>])
# One shared library per folder of a layer: <layer>_<area>, headers included as "<layer>/<area>/X.h".
function(add_layer_library layer area)
  add_project_library(${layer}_${area} SHARED FOLDERS ${layer}/${area} ${ARGN})
endfunction()

function(add_platform_library area)
  add_layer_library(platform ${area} ${ARGN})
endfunction()

function(add_host_library area)
  add_layer_library(host ${area} ${ARGN})
endfunction()

# check_include_roots()
# Stops the configuration when a target of the tree makes the project folder itself an include
# root (include_directories or target_include_directories of ${PROJECT_SOURCE_DIR}): every header
# would be seen again, whatever the target links. Called once, after every folder is added.
function(check_include_roots)
  set(folders ${PROJECT_SOURCE_DIR})
  set(offenders "")
  while(folders)
    list(POP_FRONT folders folder)
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${subfolders})
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      foreach(property INCLUDE_DIRECTORIES INTERFACE_INCLUDE_DIRECTORIES)
        get_target_property(roots ${target} ${property})
        if(roots AND ("${PROJECT_SOURCE_DIR}" IN_LIST roots OR "${PROJECT_SOURCE_DIR}/" IN_LIST roots))
          list(APPEND offenders ${target})
        endif()
      endforeach()
    endforeach()
  endwhile()
  if(offenders)
    list(REMOVE_DUPLICATES offenders)
    list(JOIN offenders ", " named)
    message(FATAL_ERROR "The whole tree is an include root of: ${named}. Give a library its folders "
                        "with add_project_library (cmake/ProjectHelpers.cmake) and link what it uses.")
  endif()
endfunction()
