# add_resource_script(<target> NAME <module name> SCRIPT <file.rc> [FUNCTION <accessor>])
#
# Compiles a resource script, the headers it includes and the files it names (bitmaps, cursors) into
# <target>, so the library is self-contained: its module joins the resource chain when the library
# loads and leaves it when it unloads. The script is checked at build time (a fault stops the build
# with its file and line) and embedded again whenever any of those files changes. With FUNCTION, the
# target also gets `std::shared_ptr<const ResourceModule> <accessor>()` answering its own module
# (declare it where the library's code needs it).
function(add_resource_script target)
  cmake_parse_arguments(ARG "" "NAME;SCRIPT;FUNCTION" "" ${ARGN})
  if(NOT ARG_NAME OR NOT ARG_SCRIPT)
    message(FATAL_ERROR "add_resource_script(${target}) needs NAME and SCRIPT")
  endif()
  get_filename_component(script "${ARG_SCRIPT}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  set(output "${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.cpp")
  set(depfile "${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.d")
  set(accessor "")
  if(ARG_FUNCTION)
    set(accessor --function "${ARG_FUNCTION}")
  endif()
  add_custom_command(
    OUTPUT "${output}"
    COMMAND resource_embedder --name "${ARG_NAME}" --script "${script}" --output "${output}"
            --depfile "${depfile}" ${accessor}
    DEPENDS resource_embedder "${script}"
    DEPFILE "${depfile}"
    COMMENT "Embedding resource script ${ARG_SCRIPT} into ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE "${output}")
  target_link_libraries(${target} PRIVATE platform_resources)
endfunction()
