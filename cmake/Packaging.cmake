# What a desktop needs of an installed Vordex, and the Debian package made
# from the install rules with CPack (`cpack -G DEB` in a build folder):
#
#   /usr/bin/vordex, /usr/bin/vordex-cli
#   /usr/share/vordex/               shipped profiles, port setups, help pages
#   /usr/share/applications/vordex.desktop
#   /usr/share/icons/hicolor/.../apps/vordex.svg (.png where rsvg-convert is at hand)
#   /usr/share/mime/packages/vordex.xml
#   /usr/share/man/man1/vordex-cli.1.gz
#
# The program finds /usr/share/vordex from its own folder (../share/vordex),
# so an unpacked copy of the package runs as well as the installed one.

set(VORDEX_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(VORDEX_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)

if(UNIX AND NOT APPLE)
  # The manual page, compressed as Debian installs them (-n: no time stamp,
  # the same bytes on every build).
  configure_file(${VORDEX_PACKAGING_DIR}/vordex-cli.1.in ${VORDEX_PACKAGING_OUT}/vordex-cli.1 @ONLY)
  add_custom_command(OUTPUT ${VORDEX_PACKAGING_OUT}/vordex-cli.1.gz
    COMMAND gzip -9 -n -c ${VORDEX_PACKAGING_OUT}/vordex-cli.1 > ${VORDEX_PACKAGING_OUT}/vordex-cli.1.gz
    DEPENDS ${VORDEX_PACKAGING_OUT}/vordex-cli.1
    COMMENT "Compressing the manual page of vordex-cli")
  add_custom_target(vordex_manpage ALL DEPENDS ${VORDEX_PACKAGING_OUT}/vordex-cli.1.gz)
  install(FILES ${VORDEX_PACKAGING_OUT}/vordex-cli.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  # The DNC server as a systemd user service, shipped but not enabled.
  install(FILES ${VORDEX_PACKAGING_DIR}/vordex-dnc.service DESTINATION lib/systemd/user)

  if(VORDEX_BUILD_GUI)
    install(FILES ${VORDEX_PACKAGING_DIR}/vordex.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${VORDEX_PACKAGING_DIR}/vordex-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
            RENAME vordex.xml)
    install(FILES ${VORDEX_PACKAGING_DIR}/vordex.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
    # Bitmap sizes for desktops and menus that do not draw SVG icons.
    find_program(VORDEX_RSVG_CONVERT rsvg-convert)
    if(VORDEX_RSVG_CONVERT)
      set(pngs "")
      foreach(size 16 24 32 48 64 128 256)
        set(png ${VORDEX_PACKAGING_OUT}/icons/${size}x${size}/vordex.png)
        add_custom_command(OUTPUT ${png}
          COMMAND ${CMAKE_COMMAND} -E make_directory ${VORDEX_PACKAGING_OUT}/icons/${size}x${size}
          COMMAND ${VORDEX_RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${VORDEX_PACKAGING_DIR}/vordex.svg
          DEPENDS ${VORDEX_PACKAGING_DIR}/vordex.svg
          VERBATIM)
        list(APPEND pngs ${png})
        install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
      endforeach()
      add_custom_target(vordex_icons ALL DEPENDS ${pngs} COMMENT "Drawing the icon's bitmap sizes")
    endif()
  endif()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vordex)
set(CPACK_PACKAGE_VENDOR Vordex)
set(CPACK_PACKAGE_CONTACT "Vordex <vordex@localhost>" CACHE STRING "Maintainer field of the package")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "workshop tool for CNC machining")
# The summary above is the first line of the Description field; this is the
# rest.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Vordex turns source programs and DXF drawings into NC programs, sends and\n"
  "receives NC programs over RS232, edits and reformats them, shows tool and\n"
  "zero-offset tables and carries a line calculator. Its interface is\n"
  "Hungarian. vordex-cli does the same jobs from a shell.")
string(JOIN "" CPACK_DEBIAN_PACKAGE_DESCRIPTION ${CPACK_DEBIAN_PACKAGE_DESCRIPTION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries the programs link, with their versions, from dpkg-shlibdeps;
# besides them what is only used at run time: Qt's platform plugins, its
# Hungarian texts, the editors' fonts (Liberation Mono stands in for
# "Courier New", DejaVu Sans Mono is the fixed-pitch fallback) and the editor
# component.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(VORDEX_BUILD_GUI)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "qt6-qpa-plugins, qt6-translations-l10n, fonts-liberation, fonts-dejavu-core, libqscintilla2-qt6-15")
endif()
include(CPack)
