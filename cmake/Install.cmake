# Installs OCUL like a desktop program, and packages it as a Debian package with CPack.
#
#   cmake --install build --prefix ~/.local     # into a prefix
#   cmake --build build --target package        # ocul_<version>_<arch>.deb in build/
#
# The installed tree:
#   bin/ocul
#   lib/<multiarch>/ocul/ocul_explore.so  (the analysis windows, which ocul loads on first use)
#   share/applications/io.github.ocul.Ocul.desktop
#   share/icons/hicolor/scalable/apps/io.github.ocul.Ocul.svg
#   share/icons/hicolor/{48x48,128x128,256x256}/apps/io.github.ocul.Ocul.png
#   share/metainfo/io.github.ocul.Ocul.metainfo.xml
#   share/doc/ocul/copyright       (machine-readable, as Debian wants it)
#   share/doc/ocul/changelog.gz    (the changelog of the package's native version)
#   share/doc/ocul/README.md, share/doc/ocul/docs/*.png  (the README with its pictures)
#   share/mime/packages/io.github.ocul.Ocul.xml  (the scene files' type, *.ocul)
#   share/man/man1/ocul.1.gz
#
# Included at the end of the top-level CMakeLists.txt; without the executable there is
# nothing to install.
if(NOT TARGET ocul)
  return()
endif()

include(GNUInstallDirs)

get_filename_component(OCUL_PACKAGING_DIR "${CMAKE_CURRENT_LIST_DIR}/../packaging" ABSOLUTE)
set(OCUL_APP_ID io.github.ocul.Ocul)
set(OCUL_ICON_SIZES 48 128 256)

install(TARGETS ocul RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Where the executable looks for it from bin/ (shell/CMakeLists.txt). A private library, not
# to be run: read-only like every shared library.
install(TARGETS ocul_explore_module LIBRARY DESTINATION ${OCUL_EXPLORE_MODULE_DIR}
        PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
install(FILES ${OCUL_PACKAGING_DIR}/${OCUL_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${OCUL_PACKAGING_DIR}/${OCUL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${OCUL_PACKAGING_DIR}/icons/${OCUL_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size ${OCUL_ICON_SIZES})
  install(FILES ${OCUL_PACKAGING_DIR}/icons/${OCUL_APP_ID}-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${OCUL_APP_ID}.png)
endforeach()

# The copyright file and the changelog, where Debian's tools look for them. The changelog
# is compressed as Debian policy asks: gzip -9, without a name or time stamp.
install(FILES ${OCUL_PACKAGING_DIR}/debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
find_program(OCUL_GZIP gzip REQUIRED)
set(OCUL_CHANGELOG_GZ ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${OCUL_CHANGELOG_GZ}
                   COMMAND ${OCUL_GZIP} -9nc ${OCUL_PACKAGING_DIR}/debian/changelog > ${OCUL_CHANGELOG_GZ}
                   DEPENDS ${OCUL_PACKAGING_DIR}/debian/changelog VERBATIM)
add_custom_target(ocul_changelog ALL DEPENDS ${OCUL_CHANGELOG_GZ})
install(FILES ${OCUL_CHANGELOG_GZ} DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The README, which the manual page points to, beside the pictures it shows (the same
# relative paths as in the project).
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
file(GLOB OCUL_DOC_PICTURES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/*.png)
install(FILES ${OCUL_DOC_PICTURES} DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)
# The scene files' media type for the shared MIME database; the Debian package's trigger of
# shared-mime-info registers it (after `cmake --install`, run update-mime-database on the
# prefix's share/mime).
install(FILES ${OCUL_PACKAGING_DIR}/${OCUL_APP_ID}.mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${OCUL_APP_ID}.xml)
# The manual page, compressed as Debian packages carry them (no name or time in the header).
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/ocul.1.gz
                   COMMAND sh -c "\"$0\" -9n -c \"$1\" > \"$2\"" ${OCUL_GZIP}
                           ${OCUL_PACKAGING_DIR}/ocul.1 ${CMAKE_CURRENT_BINARY_DIR}/ocul.1.gz
                   DEPENDS ${OCUL_PACKAGING_DIR}/ocul.1 VERBATIM)
add_custom_target(ocul_man_page ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/ocul.1.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/ocul.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The PNG icons are committed renderings of the SVG. After editing the SVG, render them
# again with `cmake --build <dir> --target ocul_render_icons` (needs rsvg-convert, Debian
# package librsvg2-bin) and commit them.
find_program(OCUL_RSVG_CONVERT rsvg-convert)
if(OCUL_RSVG_CONVERT)
  set(render_commands)
  foreach(size ${OCUL_ICON_SIZES})
    list(APPEND render_commands
         COMMAND ${OCUL_RSVG_CONVERT} -w ${size} -h ${size}
                 -o ${OCUL_PACKAGING_DIR}/icons/${OCUL_APP_ID}-${size}.png
                 ${OCUL_PACKAGING_DIR}/icons/${OCUL_APP_ID}.svg)
  endforeach()
  add_custom_target(ocul_render_icons ${render_commands}
                    COMMENT "Rendering the PNG icons from ${OCUL_APP_ID}.svg" VERBATIM)
endif()

# Debian package. dpkg-shlibdeps (Debian package dpkg-dev) adds the libraries the
# executable and the analysis windows' module link, among them libqt6gui6, which also holds the xcb platform plugin that
# opens the windows, and libqt6svg6 (the Defocus Curve's SVG export links Qt SVG). What only is loaded
# at run time is listed here: the fonts by name (Liberation Sans stands in for Arial, DejaVu
# Sans for the dialogs' sans serif), and Qt's translations for Qt's own dialogs.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ocul)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The OCUL developers")
set(CPACK_PACKAGE_CONTACT "The OCUL developers <ocul@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "interactive simulation of the optics of the human eye")
# The long description: lines of at most 79 characters, as Debian tools show them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "OCUL shows a cross-section of a human eye in millimetres, with five rays of"
  "light that the cornea and the lens refract onto the retina, and the area of"
  "the blur spot they make there. Drag the object point, let the lens"
  "accommodate, make the eye longer or shorter, and try convex or concave"
  "glasses of 0.5 to 9 dioptres; a second window shows the numbers."
  "For teaching the optics of the eye in physics and biology.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/ocul/ocul")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/")
include(CPack)
