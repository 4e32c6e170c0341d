# find_qt_charts(): Qt 6 Widgets and Charts.
#
# Qt Charts links Qt OpenGL, whose CMake package Debian ships in libqt6opengl6-dev, a package the charts'
# development package does not pull in (scripts/install-deps.sh installs it). Where it is still
# missing, the installed runtime library is described to CMake in the build tree, so the charts are
# found all the same: their own headers include nothing of Qt OpenGL.
macro(find_qt_charts)
  find_package(Qt6 REQUIRED COMPONENTS Widgets)
  if(NOT EXISTS "${Qt6_DIR}/../Qt6OpenGL/Qt6OpenGLConfig.cmake")
    find_library(QT6_OPENGL_RUNTIME NAMES libQt6OpenGL.so.6 REQUIRED)
    set(_qt_opengl_package "${CMAKE_BINARY_DIR}/qt6-opengl-package")
    file(WRITE "${_qt_opengl_package}/Qt6OpenGLConfig.cmake"
      "if(NOT TARGET Qt6::OpenGL)\n"
      "  add_library(Qt6::OpenGL SHARED IMPORTED)\n"
      "  set_target_properties(Qt6::OpenGL PROPERTIES IMPORTED_LOCATION \"${QT6_OPENGL_RUNTIME}\"\n"
      "    INTERFACE_LINK_LIBRARIES Qt6::Gui)\n"
      "endif()\n"
      "if(NOT TARGET Qt::OpenGL)\n"
      "  add_library(Qt::OpenGL INTERFACE IMPORTED)\n"
      "  set_target_properties(Qt::OpenGL PROPERTIES INTERFACE_LINK_LIBRARIES Qt6::OpenGL)\n"
      "endif()\n"
      "set(Qt6OpenGL_FOUND TRUE)\n")
    file(WRITE "${_qt_opengl_package}/Qt6OpenGLConfigVersion.cmake"
      "set(PACKAGE_VERSION \"${Qt6Core_VERSION}\")\n"
      "set(PACKAGE_VERSION_COMPATIBLE TRUE)\n"
      "if(PACKAGE_FIND_VERSION VERSION_EQUAL PACKAGE_VERSION)\n"
      "  set(PACKAGE_VERSION_EXACT TRUE)\n"
      "endif()\n")
    set(Qt6OpenGL_DIR "${_qt_opengl_package}" CACHE PATH "Qt6 OpenGL package" FORCE)
    message(STATUS "Qt6 OpenGL: no CMake package, using the runtime library ${QT6_OPENGL_RUNTIME}")
  endif()
  find_package(Qt6 REQUIRED COMPONENTS Charts)
endmacro()
