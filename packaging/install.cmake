# Installation and the Debian package.
include(GNUInstallDirs)

set(RHK31_APP_ID sk.rhk31.grafy)
# Where the published screenshot lives; a placeholder until the project has a home page.
set(RHK31_SCREENSHOT_URL "https://example.org/rhk31/screenshot.png"
    CACHE STRING "Web address of the screenshot named in the AppStream metainfo")

install(TARGETS rhk31 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The command-line companion and its Slovak manual page, compressed as Debian keeps them.
install(TARGETS rhk31-graf RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Compressed when configuring, so that every build preset installs it.
set(RHK31_GRAF_MAN ${PROJECT_BINARY_DIR}/rhk31-graf.1.gz)
execute_process(COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/packaging/rhk31-graf.1
                OUTPUT_FILE ${RHK31_GRAF_MAN} COMMAND_ERROR_IS_FATAL ANY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/packaging/rhk31-graf.1)
install(FILES ${RHK31_GRAF_MAN} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${RHK31_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${PROJECT_SOURCE_DIR}/packaging/${RHK31_APP_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/${RHK31_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${RHK31_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/rhk31-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${RHK31_APP_ID}.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/rhk31.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${RHK31_APP_ID}.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rhk31)
set(CPACK_PACKAGE_VENDOR "RHK31")
# The package's Maintainer field; whoever builds a package for others puts their own here.
set(CPACK_PACKAGE_CONTACT "RHK31 developers <rhk31@users.noreply.github.com>"
    CACHE STRING "Maintainer of the Debian package: name <address>")

# Debian's copyright file: the licence in LICENSE, in Debian's machine-readable form (the
# licence text indented by one space, its empty lines written as " .").
file(READ ${PROJECT_SOURCE_DIR}/LICENSE RHK31_LICENSE)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]+)\n\n(.*[^\n])\n*$" RHK31_LICENSE_PARTS
       "${RHK31_LICENSE}")
if(NOT RHK31_LICENSE_PARTS)
    message(FATAL_ERROR "LICENSE has no \"Copyright (c) ...\" line followed by the licence")
endif()
set(RHK31_COPYRIGHT "${CMAKE_MATCH_1}")
string(REPLACE "\n\n" "\n.\n" RHK31_LICENSE_TEXT "${CMAKE_MATCH_2}")
string(REPLACE "\n" "\n " RHK31_LICENSE_TEXT " ${RHK31_LICENSE_TEXT}")
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright.in ${PROJECT_BINARY_DIR}/copyright @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Editor of directed graphs with weighted edges")
set(CPACK_PACKAGE_DESCRIPTION
    "A small desktop editor of directed graphs with small integer edge weights, made for
teaching graph theory. Its user interface is in Slovak.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so not found from the binary: the display plugins, Qt's Slovak texts
# and the font the surface is drawn with.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-dejavu-core, fonts-dejavu-extra")
# The program runs natively on a Wayland desktop (sharp when scaled) with Qt's Wayland
# plugin; without it, through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
include(CPack)
