# SPDX-FileCopyrightText: 2026 Brisko-Projekt
# SPDX-License-Identifier: MIT

# The two forms in which Brisko reaches Windows users, built from the Windows
# programs with Debian's tools:
#   windows_installer  Brisko-<version>-Setup.exe, a German NSIS installer
#                      (resources/brisko.nsi.in)
#   windows_zip        Brisko-<version>-win64.zip, the portable form: both
#                      programs and LIESMICH.txt, to unpack and run
#   windows_packages   both
# Included from the top-level CMakeLists.txt after Packaging.cmake, which sets
# the program's resource data; does nothing unless building for Windows.

if(NOT CMAKE_SYSTEM_NAME STREQUAL "Windows" OR NOT TARGET brisko OR NOT TARGET brisko-cli)
    return()
endif()

set(BRISKO_WINDOWS_PACKAGE_DIR ${PROJECT_BINARY_DIR}/windows-packages)
set(BRISKO_SETUP_NAME Brisko-${BRISKO_VERSION_TEXT}-Setup.exe)
set(BRISKO_SETUP_FILE ${BRISKO_WINDOWS_PACKAGE_DIR}/${BRISKO_SETUP_NAME})
set(BRISKO_ZIP_FILE ${BRISKO_WINDOWS_PACKAGE_DIR}/Brisko-${BRISKO_VERSION_TEXT}-win64.zip)
# What goes into both packages, under the names the user sees.
set(staging ${BRISKO_WINDOWS_PACKAGE_DIR}/files)

# The installer's data match the programs' own version data (brisko.rc.in),
# publisher and copyright included (top-level CMakeLists.txt).
string(REPLACE "," "." BRISKO_VERSION_DOTTED "${BRISKO_RC_VERSION}")
# The first pass of the installer script makes this program, which writes
# the uninstaller beside itself (resources/brisko.nsi.in).
set(BRISKO_UNINSTALLER_WRITER ${BRISKO_WINDOWS_PACKAGE_DIR}/uninstaller/write-uninstaller.exe)
set(brisko_uninstaller ${BRISKO_WINDOWS_PACKAGE_DIR}/uninstaller/Deinstallieren.exe)
set(brisko_nsi ${BRISKO_WINDOWS_PACKAGE_DIR}/brisko.nsi)
configure_file(${BRISKO_RESOURCES_DIR}/brisko.nsi.in ${brisko_nsi} @ONLY)

# LIESMICH.txt is opened with Notepad: CR LF line ends, and UTF-8 with a byte
# order mark, from which every Notepad (and WordPad, and the editors that
# otherwise take the ANSI code page) knows the encoding. Windows-1252 would
# show the umlauts only where that is the ANSI code page.
string(ASCII 239 187 191 utf8_bom)
file(READ ${BRISKO_RESOURCES_DIR}/LIESMICH.txt.in liesmich)
# file(READ), unlike configure_file, does not make CMake watch the file.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${BRISKO_RESOURCES_DIR}/LIESMICH.txt.in)
file(CONFIGURE OUTPUT ${staging}/LIESMICH.txt CONTENT "${utf8_bom}${liesmich}"
    @ONLY NEWLINE_STYLE CRLF)

# The programs go in stripped: the debug information of a RelWithDebInfo
# build would multiply the download for nobody.
find_program(BRISKO_MINGW_STRIP NAMES ${CMAKE_STRIP} x86_64-w64-mingw32-strip REQUIRED)
add_custom_command(
    OUTPUT ${staging}/Brisko.exe ${staging}/brisko-cli.exe
    COMMAND ${BRISKO_MINGW_STRIP} -o ${staging}/Brisko.exe $<TARGET_FILE:brisko>
    COMMAND ${BRISKO_MINGW_STRIP} -o ${staging}/brisko-cli.exe $<TARGET_FILE:brisko-cli>
    DEPENDS brisko brisko-cli
    COMMENT "Stripping Brisko.exe and brisko-cli.exe for the packages"
    VERBATIM)

# -WX: a warning of makensis fails the build, as the compilers' do.
find_program(BRISKO_MAKENSIS makensis)
if(BRISKO_MAKENSIS)
    # The uninstaller is written by a program of its own, run under the
    # cross-compiling emulator (Wine), so that it carries version data of its
    # own: an uninstaller that the installer wrote would carry the
    # installer's.
    add_custom_command(
        OUTPUT ${brisko_uninstaller}
        COMMAND ${CMAKE_COMMAND} -E rm -f ${brisko_uninstaller}
        COMMAND ${BRISKO_MAKENSIS} -V2 -WX -INPUTCHARSET UTF8 -DUNINSTALLER_WRITER ${brisko_nsi}
        COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} ${BRISKO_UNINSTALLER_WRITER}
        COMMAND ${CMAKE_COMMAND} -E rm -f ${BRISKO_UNINSTALLER_WRITER}
        DEPENDS ${brisko_nsi} ${BRISKO_RC_ICON}
        COMMENT "Writing the uninstaller Deinstallieren.exe"
        VERBATIM)
    add_custom_command(
        OUTPUT ${BRISKO_SETUP_FILE}
        COMMAND ${BRISKO_MAKENSIS} -V2 -WX -INPUTCHARSET UTF8 -DBRISKO_FILES=${staging}
            -DBRISKO_UNINSTALLER=${brisko_uninstaller} ${brisko_nsi}
        DEPENDS ${brisko_nsi} ${staging}/Brisko.exe ${staging}/brisko-cli.exe ${staging}/LIESMICH.txt
            ${brisko_uninstaller} ${BRISKO_RC_ICON}
        COMMENT "Building the installer ${BRISKO_SETUP_NAME}"
        VERBATIM)
    add_custom_target(windows_installer DEPENDS ${BRISKO_SETUP_FILE})
else()
    message(STATUS "No makensis (Debian package nsis): no target windows_installer")
endif()

# The files lie at the top of the archive: Explorer's "Alle extrahieren"
# offers a folder named after the archive anyway.
add_custom_command(
    OUTPUT ${BRISKO_ZIP_FILE}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${BRISKO_ZIP_FILE}
    COMMAND ${CMAKE_COMMAND} -E tar cf ${BRISKO_ZIP_FILE} --format=zip
            Brisko.exe brisko-cli.exe LIESMICH.txt
    WORKING_DIRECTORY ${staging}
    DEPENDS ${staging}/Brisko.exe ${staging}/brisko-cli.exe ${staging}/LIESMICH.txt
    COMMENT "Packing Brisko-${BRISKO_VERSION_TEXT}-win64.zip"
    VERBATIM)
add_custom_target(windows_zip DEPENDS ${BRISKO_ZIP_FILE})

add_custom_target(windows_packages)
add_dependencies(windows_packages windows_zip)
if(TARGET windows_installer)
    add_dependencies(windows_packages windows_installer)
endif()
