# Fails when a layer includes one above it: the platform nothing above it, the host's components
# neither the module nor the presentation nor the programs, each folder of the module none above it
# in the module's order, the host application and the inlet kernel nothing of the module but its
# ids, and the host's library not the scripted session above it.
#   cmake -DROOT=<project folder> -P LayerIncludes.cmake
# An include is found as the compiler finds it: beside the including file when it is there (or when
# it climbs with ".."), otherwise from the top of the tree.

cmake_minimum_required(VERSION 3.25)

if(NOT IS_DIRECTORY "${ROOT}")
  message(FATAL_ERROR "LayerIncludes: ROOT must name the project folder")
endif()

# The module's folders from the top down: commands -> editor -> status -> config -> module, resources.
set(module_classes commands editor status config module)
set(module_folders ${module_classes} resources)
set(above_module display apps)

# Each rule: the folders it scans and the files or folders among them it leaves out, what they may
# not include (folders, as spelled from the top of the tree), and what they may include of those all
# the same (a pattern of the path).
set(rules platform host module_base config status editor commands host_application host_library kernel)
set(scan_platform platform)
set(refuse_platform host ${module_folders} ${above_module})
set(scan_host host)
set(refuse_host ${module_folders} ${above_module})
set(scan_module_base module resources)
set(refuse_module_base config status editor commands ${above_module})
set(scan_config config)
set(refuse_config status editor commands ${above_module})
set(scan_status status)
set(refuse_status editor commands ${above_module})
set(scan_editor editor)
set(refuse_editor commands ${above_module})
set(scan_commands commands)
set(refuse_commands ${above_module})
# The host loads the module by path and knows it by class names and control ids only.
set(scan_host_application apps/orvantis)
set(refuse_host_application ${module_folders})
set(allow_host_application "^resources/(.+/)?[A-Za-z]+Ids\\.h$")
# The scripted session is a wing above the host's library: only the program reaches it.
set(scan_host_library apps/orvantis)
set(skip_host_library apps/orvantis/demo apps/orvantis/main.cpp)
set(refuse_host_library apps/orvantis/demo)
set(scan_kernel apps/inletkernel)
set(refuse_kernel ${module_folders})

# The path from the top of the tree that an include of `file` names, or "" outside the tree.
function(included_path file include quoted out)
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
  set(${out} "${relative}" PARENT_SCOPE)
endfunction()

# The first of `folders` that holds `path`, or "".
function(holding_folder path folders out)
  foreach(folder IN LISTS folders)
    string(FIND "${path}" "${folder}/" at)
    if(at EQUAL 0)
      set(${out} "${folder}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

# The sources under the rule's folders but not among what it leaves out.
function(scanned_sources rule out)
  set(sources "")
  foreach(folder IN LISTS scan_${rule})
    file(GLOB_RECURSE found LIST_DIRECTORIES false
         "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.hpp" "${ROOT}/${folder}/*.cpp" "${ROOT}/${folder}/*.cc"
         "${ROOT}/${folder}/*.inl" "${ROOT}/${folder}/*.rc")
    foreach(source IN LISTS found)
      file(RELATIVE_PATH relative "${ROOT}" "${source}")
      holding_folder("${relative}" "${skip_${rule}}" skipped)
      if(NOT skipped AND NOT relative IN_LIST skip_${rule})
        list(APPEND sources "${source}")
      endif()
    endforeach()
  endforeach()
  set(${out} "${sources}" PARENT_SCOPE)
endfunction()

set(violations "")
foreach(rule IN LISTS rules)
  scanned_sources(${rule} sources)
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
      included_path("${source}" "${include}" ${quoted} path)
      if(NOT path)
        continue()
      endif()
      holding_folder("${path}" "${refuse_${rule}}" refused)
      if(refused AND DEFINED allow_${rule})
        if(path MATCHES "${allow_${rule}}")
          set(refused "")
        endif()
      endif()
      if(refused)
        file(RELATIVE_PATH shown "${ROOT}" "${source}")
        string(APPEND violations "  ${shown}: ${spelled} (${rule} may not include ${refused}/)\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations)
  message(FATAL_ERROR "Includes against the layers (dependencies point down):\n${violations}")
endif()
