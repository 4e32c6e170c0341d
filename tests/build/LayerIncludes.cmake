# Fails when a layer includes one above it: the platform nothing above it, the host's components
# neither the module nor the presentation nor the programs, the module neither of those two.
#   cmake -DROOT=<project folder> -P LayerIncludes.cmake
# An include is found as the compiler finds it: beside the including file when it is there (or when
# it climbs with ".."), otherwise from the top of the tree.

cmake_minimum_required(VERSION 3.25)

if(NOT IS_DIRECTORY "${ROOT}")
  message(FATAL_ERROR "LayerIncludes: ROOT must name the project folder")
endif()

set(module_folders module status editor commands config resources)
set(rule_platform host ${module_folders} display apps)
set(rule_host ${module_folders} display apps)
set(rule_module display apps)

# The folder at the top of the tree that an include of `file` names, or "" outside the tree.
function(included_top_folder file include quoted out)
  get_filename_component(beside "${file}" DIRECTORY)
  if(quoted AND (EXISTS "${beside}/${include}" OR include MATCHES "^\\.\\.?/"))
    set(found "${beside}/${include}")
  else()
    set(found "${ROOT}/${include}")
  endif()
  get_filename_component(found "${found}" ABSOLUTE)
  file(RELATIVE_PATH relative "${ROOT}" "${found}")
  if(relative MATCHES "^\\.\\./" OR NOT relative MATCHES "/")
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  string(REGEX REPLACE "/.*" "" top "${relative}")
  set(${out} "${top}" PARENT_SCOPE)
endfunction()

set(violations "")
foreach(layer platform host module)
  if(layer STREQUAL "module")
    set(folders ${module_folders})
  else()
    set(folders ${layer})
  endif()
  foreach(folder IN LISTS folders)
    file(GLOB_RECURSE sources LIST_DIRECTORIES false
         "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.hpp" "${ROOT}/${folder}/*.cpp" "${ROOT}/${folder}/*.cc"
         "${ROOT}/${folder}/*.inl" "${ROOT}/${folder}/*.rc")
    foreach(source IN LISTS sources)
      file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]+[\">]")
      foreach(line IN LISTS lines)
        string(REGEX MATCH "[\"<][^\">]+[\">]" spelled "${line}")
        string(SUBSTRING "${spelled}" 0 1 opening)
        string(REGEX REPLACE "^[\"<](.*)[\">]$" "\\1" include "${spelled}")
        set(quoted FALSE)
        if(opening STREQUAL "\"")
          set(quoted TRUE)
        endif()
        included_top_folder("${source}" "${include}" ${quoted} top)
        if(top AND top IN_LIST rule_${layer})
          file(RELATIVE_PATH shown "${ROOT}" "${source}")
          string(APPEND violations "  ${shown}: ${spelled} (${layer} may not include ${top}/)\n")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(violations)
  message(FATAL_ERROR "Includes against the layers (dependencies point down):\n${violations}")
endif()
