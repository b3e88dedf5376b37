# SPDX-FileCopyrightText: 2026 Brisko-Projekt
# SPDX-License-Identifier: MIT

# Installing and packing Brisko: the freedesktop files (desktop entry,
# AppStream metainfo, icons in the hicolor theme, man pages, copyright and
# changelog), the Debian package built by CPack and the Windows version data.
# Included from the top-level CMakeLists.txt after ui/ and cli/, whose install
# rules put brisko and brisko-cli into bin/.

include(GNUInstallDirs)

set(BRISKO_PACKAGE_NAME brisko)
# Reverse-DNS id of the program: names the desktop entry, the metainfo file
# and the icon.
set(BRISKO_APP_ID de.kalmora.Brisko)
set(BRISKO_RESOURCES_DIR ${PROJECT_SOURCE_DIR}/resources)
# The publisher (BRISKO_PUBLISHER, top-level CMakeLists.txt) is also whom a
# user or Debian writes to, and the site names it.
set(BRISKO_CONTACT "${BRISKO_PUBLISHER} <brisko@kalmora.example>")
set(BRISKO_HOMEPAGE https://www.kalmora.example)

include(${CMAKE_CURRENT_LIST_DIR}/WindowsResource.cmake)

if(UNIX AND NOT APPLE)
    set(BRISKO_PACKAGING_DIR ${PROJECT_BINARY_DIR}/packaging)

    # Man pages and the changelog are installed compressed with "gzip -9n":
    # best compression, no name or time stamp in the header, so that the same
    # input always gives the same bytes.
    find_program(BRISKO_GZIP gzip REQUIRED)
    set(brisko_gzipped)
    function(brisko_gzip file)
        add_custom_command(OUTPUT ${file}.gz
            COMMAND ${BRISKO_GZIP} -9nkf ${file}
            DEPENDS ${file}
            COMMENT "Compressing ${file}"
            VERBATIM)
        set(brisko_gzipped ${brisko_gzipped} ${file}.gz PARENT_SCOPE)
    endfunction()

    # Without them (BRISKO_MAN_PAGES=OFF) the build needs neither help2man nor
    # the locales package; the install tree and the package then lack them.
    if(BRISKO_MAN_PAGES)
        # The man pages are written by help2man from the programs' own --help and
        # --version, so that a page cannot say other than the help; what the help
        # does not say comes from resources/<program>.h2m.in, into which CMake
        # writes the description of the program. The programs run here,
        # on the machine that builds them.
        find_program(BRISKO_HELP2MAN help2man REQUIRED)
        find_program(BRISKO_LOCALEDEF localedef REQUIRED)

        # help2man names the sections in German (BEZEICHNUNG, ÜBERSICHT, …), reads
        # the German "Aufruf:" and writes the month in German only in a German
        # locale. Debian compiles none unless the administrator asks for it, so
        # the build compiles its own from the locales package's sources.
        set(brisko_locales ${BRISKO_PACKAGING_DIR}/locale)
        set(brisko_german_locale ${brisko_locales}/de_DE.UTF-8)
        # localedef makes the locale's own folder but not the folders above it;
        # Ninja happens to create an output's folders, Makefiles do not.
        add_custom_command(OUTPUT ${brisko_german_locale}/LC_TIME
            COMMAND ${CMAKE_COMMAND} -E make_directory ${brisko_locales}
            COMMAND ${BRISKO_LOCALEDEF} --inputfile=de_DE --charmap=UTF-8 ${brisko_german_locale}
            COMMENT "Compiling the locale de_DE.UTF-8 for help2man"
            VERBATIM)

        # The date on the pages is the release's, from the changelog, not the
        # day of the build: the same sources give the same pages.
        file(STRINGS ${BRISKO_RESOURCES_DIR}/changelog.in brisko_release_line
            REGEX "^ -- " LIMIT_COUNT 1)
        string(REGEX REPLACE "^ -- .*  " "" brisko_release_date "${brisko_release_line}")
        execute_process(COMMAND date --date=${brisko_release_date} +%s
            OUTPUT_VARIABLE brisko_release_epoch OUTPUT_STRIP_TRAILING_WHITESPACE
            COMMAND_ERROR_IS_FATAL ANY)

        set(brisko_help2man_environment LOCPATH=${brisko_locales}
            SOURCE_DATE_EPOCH=${brisko_release_epoch})
        if(BRISKO_SANITIZE)
            # A build step: no leak report stops the build.
            list(APPEND brisko_help2man_environment ASAN_OPTIONS=detect_leaks=0)
        endif()

        set(brisko_man_pages brisko-cli)
        if(TARGET brisko)
            list(APPEND brisko_man_pages brisko)
        endif()
        foreach(page IN LISTS brisko_man_pages)
            set(man_page ${BRISKO_PACKAGING_DIR}/${page}.1)
            set(include_file ${BRISKO_PACKAGING_DIR}/${page}.h2m)
            configure_file(${BRISKO_RESOURCES_DIR}/${page}.h2m.in ${include_file} @ONLY)
            add_custom_command(OUTPUT ${man_page}
                COMMAND ${CMAKE_COMMAND} -E env ${brisko_help2man_environment}
                    ${BRISKO_HELP2MAN} --locale=de_DE.UTF-8 --section=1 --manual=Benutzerbefehle
                        --no-info --include=${include_file} --output=${man_page}
                        $<TARGET_FILE:${page}>
                DEPENDS ${page} ${include_file} ${brisko_german_locale}/LC_TIME
                COMMENT "Writing the man page ${page}.1 with help2man"
                VERBATIM)
            brisko_gzip(${man_page})
            install(FILES ${man_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
        endforeach()
    endif()

    # Debian wants both in /usr/share/doc/<package>; GNUInstallDirs' DOCDIR
    # would use the project name, which is capitalised. Both name the
    # publisher, as does the AppStream data.
    set(brisko_doc_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/${BRISKO_PACKAGE_NAME})
    configure_file(${BRISKO_RESOURCES_DIR}/changelog.in ${BRISKO_PACKAGING_DIR}/changelog @ONLY)
    brisko_gzip(${BRISKO_PACKAGING_DIR}/changelog)
    configure_file(${BRISKO_RESOURCES_DIR}/copyright.in ${BRISKO_PACKAGING_DIR}/copyright @ONLY)
    install(FILES ${BRISKO_PACKAGING_DIR}/copyright ${BRISKO_PACKAGING_DIR}/changelog.gz
        DESTINATION ${brisko_doc_dir})
    set(BRISKO_METAINFO_FILE ${BRISKO_PACKAGING_DIR}/${BRISKO_APP_ID}.metainfo.xml)
    configure_file(${BRISKO_RESOURCES_DIR}/${BRISKO_APP_ID}.metainfo.xml.in
        ${BRISKO_METAINFO_FILE} @ONLY)
    set(BRISKO_DESKTOP_FILE ${BRISKO_PACKAGING_DIR}/${BRISKO_APP_ID}.desktop)
    configure_file(${BRISKO_RESOURCES_DIR}/${BRISKO_APP_ID}.desktop.in
        ${BRISKO_DESKTOP_FILE} @ONLY)

    add_custom_target(brisko_packaging_files ALL DEPENDS ${brisko_gzipped})

    # The menu entry, the software-centre data and the icon belong to the
    # windowed program.
    if(TARGET brisko)
        install(FILES ${BRISKO_DESKTOP_FILE}
            DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
        install(FILES ${BRISKO_METAINFO_FILE}
            DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
        set(brisko_icon_dir ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor)
        foreach(size IN ITEMS 16 24 32 48 256)
            install(FILES ${BRISKO_RESOURCES_DIR}/clock-${size}.png
                DESTINATION ${brisko_icon_dir}/${size}x${size}/apps
                RENAME ${BRISKO_APP_ID}.png)
        endforeach()
        install(FILES ${BRISKO_RESOURCES_DIR}/clock.svg
            DESTINATION ${brisko_icon_dir}/scalable/apps
            RENAME ${BRISKO_APP_ID}.svg)
    endif()
endif()

# --- CPack ---------------------------------------------------------------
set(CPACK_PACKAGE_NAME ${BRISKO_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR ${BRISKO_PUBLISHER})
set(CPACK_PACKAGE_VERSION ${BRISKO_VERSION_TEXT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
set(CPACK_PACKAGE_HOMEPAGE_URL ${BRISKO_HOMEPAGE})
set(CPACK_PACKAGE_CONTACT ${BRISKO_CONTACT})
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_GENERATOR TGZ)
# Values reach CPack as written here, without a second round of unescaping.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_SOURCE_IGNORE_FILES "/\\.git/" "/build[^/]*/" "/\\.cache/")

if(UNIX AND NOT APPLE)
    set(CPACK_GENERATOR DEB)
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
    # Directories the install step creates get 755, whatever the umask.
    set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
        OWNER_READ OWNER_WRITE OWNER_EXECUTE
        GROUP_READ GROUP_EXECUTE
        WORLD_READ WORLD_EXECUTE)

    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
    set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
    set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
    set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
    # CPack puts the summary above this text.
    set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Brisko ist ein kleines Berechnungstool für Bastler, die Platinen mit
AVR-Mikrocontrollern bauen und in BASCOM-AVR programmieren.

Der Timer-Rechner bestimmt aus Quarzfrequenz und gewünschten Interrupts
pro Sekunde Prescaler und Timervorgabewert für Timer0 oder Timer1, zeigt
die erreichte Frequenz und den Abstand der Interrupts und erzeugt ein
fertiges BASCOM-AVR-Beispielprogramm. Der Spannungsteiler-Rechner
berechnet für bis zu sechs Widerstände in Reihe Gesamtwiderstand, Strom
und die Spannungen an allen Knoten.

Alle Zahlen werden mit Dezimalkomma geschrieben. Die erreichte Frequenz,
Strom, Spannungen und Abweichungen in mV und % sind gerundet: erst auf
vier, dann auf drei Nachkommastellen, beim zweiten Mal eine Hälfte
aufwärts. Die letzte Stelle kann darum um eins von einmaligem Runden
abweichen (0,116474 mA zeigt Brisko als 0,117).

Das Paket enthält das Fensterprogramm brisko und brisko-cli, das dieselben
Rechnungen in Terminal und Skripten ausführt.")

    # dpkg-shlibdeps finds the libraries the binaries link against.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    if(TARGET brisko)
        # What Qt loads at run time is invisible to dpkg-shlibdeps. The
        # platform plugins (xcb, offscreen) and the JPEG plugin come with
        # libqt6gui6, which shlibdeps finds through libQt6Gui; but
        # qt6-translations-l10n holds qtbase_de.qm, which the program loads
        # so that Qt's own buttons and menus speak German.
        # CPack appends the shlibdeps result to this list.
        set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
    endif()
endif()

include(CPack)
