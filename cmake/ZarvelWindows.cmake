# The Windows program: its resources (version, icon, application manifest) compiled by
# windres, the static Qt plugins it needs, and no console window of its own.
enable_language(RC)

set(ZARVEL_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR}/../packaging)
cmake_path(NORMAL_PATH ZARVEL_PACKAGING_DIR)

# Gives target the program's resources and Qt's plugins: the windows platform (and the
# offscreen one, for running without a desktop) and the windowsvista style. gui_program
# ON makes it a program of the windows subsystem (no console opens when it starts).
function(zarvel_windows_program target gui_program)
  set(ZARVEL_RC_VERSION "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},0,0")
  set(ZARVEL_RC_VERSION_TEXT "${PROJECT_VERSION}")
  set(ZARVEL_RC_FILE_NAME "${target}.exe")
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  configure_file(${ZARVEL_PACKAGING_DIR}/windows/zarvel-vars.rc.in ${rc} @ONLY)
  set_property(SOURCE ${rc} APPEND PROPERTY OBJECT_DEPENDS
               ${ZARVEL_PACKAGING_DIR}/windows/zarvel-vars.manifest
               ${ZARVEL_PACKAGING_DIR}/icons/zarvel-vars.ico)
  target_sources(${target} PRIVATE ${rc})
  target_link_options(${target} PRIVATE $<$<CONFIG:Release>:-s>) # no symbols: the .exe that ships
  if(gui_program)
    set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
  endif()
  qt_import_plugins(${target} INCLUDE Qt6::QWindowsIntegrationPlugin Qt6::QOffscreenIntegrationPlugin
                    Qt6::QWindowsVistaStylePlugin)
endfunction()
