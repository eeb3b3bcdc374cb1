# What an installation holds and the packages made from it (bash scripts/package.sh):
#   Windows: zarvel-vars.exe and Lang\ZarvelMsg_*.txt in one folder; a .zip (CPack) and
#            an .msi (target "msi", made with wixl from packaging/windows/zarvel-vars.wxs.in).
#   Linux:   bin/zarvel-vars, share/zarvel-vars/Lang, the desktop entry, its icon, the
#            manual page zarvel-vars(1) and share/doc/zarvel-vars (README, copyright,
#            changelog, an example zarvel.ini); a .deb (CPack) that depends on Debian's Qt.
set(ZARVEL_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
file(GLOB ZARVEL_LEGEND_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/Lang/ZarvelMsg_*.txt)
list(SORT ZARVEL_LEGEND_FILES)

set(CPACK_PACKAGE_NAME zarvel-vars)
set(CPACK_PACKAGE_VENDOR "Zarvel")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Variables editor of the Zarvel drawing add-on for AutoCAD")
set(CPACK_PACKAGE_CONTACT "Zarvel <zarvel@localhost>")
set(CPACK_STRIP_FILES ON)

if(WIN32)
  install(TARGETS zarvel-vars RUNTIME DESTINATION .)
  install(FILES ${ZARVEL_LEGEND_FILES} DESTINATION Lang)

  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME zarvel-vars-${PROJECT_VERSION}-win64)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)

  # The MSI: one component per file, so that the uninstall removes exactly those files.
  # The upgrade code is the product's for ever: a newer MSI replaces an older one.
  set(ZARVEL_MSI_UPGRADE_CODE "6F1C2A5E-3B7D-4C8E-9A41-2D5B7E0C9F13")
  set(ZARVEL_MSI_VERSION "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0")
  # wixl takes the files' paths relative to the folder of the description.
  set(ZARVEL_MSI_EXE "$<TARGET_FILE_NAME:zarvel-vars>")
  file(RELATIVE_PATH ZARVEL_MSI_ICON ${CMAKE_BINARY_DIR} ${ZARVEL_PACKAGING_DIR}/icons/zarvel-vars.ico)
  set(ZARVEL_MSI_LEGENDS "")
  set(ZARVEL_MSI_LEGEND_REFS "")
  foreach(legend ${ZARVEL_LEGEND_FILES})
    get_filename_component(name ${legend} NAME)
    file(RELATIVE_PATH source ${CMAKE_BINARY_DIR} ${legend})
    string(REGEX REPLACE "[^A-Za-z0-9]" "_" id ${name})
    string(MD5 hash "zarvel-vars/Lang/${name}")
    string(TOUPPER ${hash} hash)
    string(REGEX REPLACE "^(........)(....)(....)(....)(............)$" "\\1-\\2-\\3-\\4-\\5" guid ${hash})
    string(APPEND ZARVEL_MSI_LEGENDS
      "          <Component Id=\"C_${id}\" Guid=\"${guid}\" Win64=\"yes\">\n"
      "            <File Id=\"F_${id}\" Name=\"${name}\" Source=\"${source}\" KeyPath=\"yes\"/>\n"
      "          </Component>\n")
    string(APPEND ZARVEL_MSI_LEGEND_REFS "      <ComponentRef Id=\"C_${id}\"/>\n")
  endforeach()
  configure_file(${ZARVEL_PACKAGING_DIR}/windows/zarvel-vars.wxs.in ${CMAKE_BINARY_DIR}/zarvel-vars.wxs.gen @ONLY)
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/zarvel-vars.wxs INPUT ${CMAKE_BINARY_DIR}/zarvel-vars.wxs.gen)
  find_program(ZARVEL_WIXL wixl)
  find_program(ZARVEL_MSIBUILD msibuild)
  set(ZARVEL_MSI ${CMAKE_BINARY_DIR}/zarvel-vars-${PROJECT_VERSION}-win64.msi)
  add_custom_command(OUTPUT ${ZARVEL_MSI}
    COMMAND ${ZARVEL_WIXL} --arch x64 -o ${ZARVEL_MSI} ${CMAKE_BINARY_DIR}/zarvel-vars.wxs
    # wixl writes the registry root HKMU as 4; Windows Installer's HKMU is -1.
    COMMAND ${ZARVEL_MSIBUILD} ${ZARVEL_MSI} -q "UPDATE Registry SET Root = -1 WHERE Root = 4"
    DEPENDS zarvel-vars ${CMAKE_BINARY_DIR}/zarvel-vars.wxs ${ZARVEL_LEGEND_FILES}
            ${ZARVEL_PACKAGING_DIR}/icons/zarvel-vars.ico
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    COMMENT "Making the MSI with wixl")
  add_custom_target(msi DEPENDS ${ZARVEL_MSI})
else()
  include(GNUInstallDirs)
  install(TARGETS zarvel-vars RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${ZARVEL_LEGEND_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/zarvel-vars/Lang)
  install(FILES ${ZARVEL_PACKAGING_DIR}/linux/zarvel-vars.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${ZARVEL_PACKAGING_DIR}/icons/zarvel-vars.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
  # Debian keeps manual pages compressed.
  set(man_page ${CMAKE_BINARY_DIR}/zarvel-vars.1.gz)
  add_custom_command(OUTPUT ${man_page}
    COMMAND gzip -9 -n -c ${ZARVEL_PACKAGING_DIR}/linux/zarvel-vars.1 > ${man_page}
    DEPENDS ${ZARVEL_PACKAGING_DIR}/linux/zarvel-vars.1)
  add_custom_target(zarvel_man_page ALL DEPENDS ${man_page})
  install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  # The documentation where Debian keeps a package's: its copyright, its changelog
  # (compressed, as a native package's), README, and a zarvel.ini to start from.
  set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/zarvel-vars)
  set(changelog ${CMAKE_BINARY_DIR}/changelog.gz)
  add_custom_command(OUTPUT ${changelog}
    COMMAND gzip -9 -n -c ${ZARVEL_PACKAGING_DIR}/linux/changelog > ${changelog}
    DEPENDS ${ZARVEL_PACKAGING_DIR}/linux/changelog)
  add_custom_target(zarvel_changelog ALL DEPENDS ${changelog})
  install(FILES ${PROJECT_SOURCE_DIR}/README.md ${ZARVEL_PACKAGING_DIR}/linux/copyright ${changelog}
          DESTINATION ${doc_dir})
  # README's longer parts, where its links find them.
  file(GLOB ZARVEL_DOCS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/*.md)
  install(FILES ${ZARVEL_DOCS} DESTINATION ${doc_dir}/docs)
  install(FILES ${ZARVEL_PACKAGING_DIR}/linux/zarvel.ini DESTINATION ${doc_dir}/examples)

  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON) # the Qt libraries, libstdc++, libc
  # The platform plugins (xcb, wayland) are not libraries the program links to.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
  set(CPACK_PACKAGE_DESCRIPTION "The desktop program with which users of the Zarvel add-on view and change\n\
its settings: one editor per module, the LISP variable files and var.ini written\n\
on OK, and a command line (--write, --check) for preparing workstations.")
endif()
include(CPack)
