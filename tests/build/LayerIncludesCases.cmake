# LayerIncludes.cmake on small trees of one include each: what it must refuse and what it must let
# pass, including the ways a path can hide where it leads.
#   cmake -DSCANNER=<LayerIncludes.cmake> -DSCRATCH=<empty folder to use> -P LayerIncludesCases.cmake

cmake_minimum_required(VERSION 3.25)

# including file | include as written | a file beside it to create, or - | refused or allowed
set(cases
  "platform/window/A.h|\"host/inlet/B.h\"|-|refused"
  "platform/window/A.cpp|<display/View.h>|-|refused"
  "platform/gdi/A.cpp|\"../../apps/orvantis/Frame.h\"|-|refused"
  "platform/resources/A.cpp|\"resources/dialogs/Ids.h\"|-|refused"
  "platform/controls/A.h|  #  include \"module/Module.h\"|-|refused"
  "host/inlet/A.h|\"status/CCorvanMirelStatus.h\"|-|refused"
  "host/controls/A.cpp|\"../../editor/Page.h\"|-|refused"
  "status/A.cpp|\"display/WindowView.h\"|-|refused"
  "editor/events/A.h|\"apps/inletkernel/Kernel.h\"|-|refused"
  "resources/A.rc|\"display/Ids.h\"|-|refused"
  "platform/resources/A.cpp|\"resources/Ids.h\"|platform/resources/resources/Ids.h|allowed"
  "platform/dialogs/A.cpp|\"data/ids.h\"|platform/dialogs/data/ids.h|allowed"
  "platform/window/A.h|\"platform/gdi/CDC.h\"|-|allowed"
  "host/framework/A.cpp|\"platform/frames/CView.h\"|-|allowed"
  "config/A.cpp|\"host/inlet/HostRegistry.h\"|-|allowed"
  "module/A.cpp|\"editor/CCorvanMirelView.h\"|-|refused"
  "resources/dialogs/A.rc|\"status/StatusIds.h\"|-|refused"
  "config/A.cpp|\"editor/CCorvanMirelViewsData.h\"|-|refused"
  "config/A.h|\"status/CCorvanMirelStatus.h\"|-|refused"
  "status/A.cpp|\"editor/events/CEventDialog.h\"|-|refused"
  "status/A.cpp|\"../commands/CMirelControlMenu.h\"|-|refused"
  "editor/events/A.cpp|\"commands/CMirelToolsMenu.h\"|-|refused"
  "apps/orvantis/A.cpp|\"status/CStatusDialogBarBase.h\"|-|refused"
  "apps/orvantis/trend/A.cpp|<module/ModuleMessages.h>|-|refused"
  "apps/orvantis/relay/A.cpp|\"../../../editor/CCorvanMirelView.h\"|-|refused"
  "apps/orvantis/demo/A.cpp|\"resources/dialogs/PumpMethodPages.rc\"|-|refused"
  "apps/inletkernel/A.cpp|\"config/ConfigurationStore.h\"|-|refused"
  "apps/inletkernel/A.cpp|\"resources/dialogs/PumpMethodPageIds.h\"|-|refused"
  "commands/A.cpp|\"editor/CCorvanMirelView.h\"|-|allowed"
  "editor/A.cpp|\"status/CCorvanMirelStatus.h\"|-|allowed"
  "status/A.cpp|\"config/ConfigurationStore.h\"|-|allowed"
  "config/A.cpp|\"module/ModuleMessages.h\"|-|allowed"
  "config/A.cpp|\"resources/dialogs/ConfigurationDialogIds.h\"|-|allowed"
  "editor/events/A.cpp|\"editor/PageFieldExchange.h\"|-|allowed"
  "apps/orvantis/demo/A.cpp|\"resources/dialogs/PumpMethodPageIds.h\"|-|allowed"
  "apps/orvantis/A.cpp|\"resources/CorvanMirelIds.h\"|-|allowed"
  "apps/orvantis/A.cpp|\"host/framework/CStatusDialogBarBase.h\"|-|allowed"
  "apps/viewer/A.cpp|\"status/CCorvanMirelStatus.h\"|-|allowed"
  "apps/orvantis/A.cpp|\"apps/orvantis/demo/DemoSession.h\"|-|refused"
  "apps/orvantis/watchdog/A.cpp|\"../demo/DemoReport.h\"|-|refused"
  "apps/orvantis/screen/A.h|\"apps/orvantis/demo/DemoPictures.h\"|-|refused"
  "apps/orvantis/main.cpp|\"apps/orvantis/demo/DemoSession.h\"|-|allowed"
  "apps/orvantis/demo/A.cpp|\"apps/orvantis/demo/DemoReport.h\"|-|allowed"
  "apps/orvantis/demo/A.cpp|\"apps/orvantis/OrvantisRun.h\"|-|allowed"
  "display/A.cpp|\"status/CCorvanMirelStatus.h\"|-|allowed"
  "apps/orvantis/A.cpp|\"display/QtPresentation.h\"|-|allowed"
  "platform/window/A.cpp|<QWidget>|-|allowed"
)

set(failures "")
set(number 0)
foreach(case IN LISTS cases)
  math(EXPR number "${number} + 1")
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 file)
  list(GET fields 1 include)
  list(GET fields 2 beside)
  list(GET fields 3 verdict)
  set(tree "${SCRATCH}/case${number}")
  file(REMOVE_RECURSE "${tree}")
  if(include MATCHES "#")
    set(line "${include}")
  else()
    set(line "#include ${include}")
  endif()
  file(WRITE "${tree}/${file}" "// a case\n${line}\n")
  if(NOT beside STREQUAL "-")
    file(WRITE "${tree}/${beside}" "\n")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -DROOT=${tree} -P "${SCANNER}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(verdict STREQUAL "refused" AND (result EQUAL 0 OR NOT output MATCHES "${file}"))
    string(APPEND failures "  not refused: ${file} with ${line}\n")
  elseif(verdict STREQUAL "allowed" AND NOT result EQUAL 0)
    string(APPEND failures "  refused: ${file} with ${line}\n${output}\n")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "The layer check judged wrongly:\n${failures}")
endif()
