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

    set(brisko_man_pages brisko-cli)
    if(TARGET brisko)
        list(APPEND brisko_man_pages brisko)
    endif()
    foreach(page IN LISTS brisko_man_pages)
        configure_file(${BRISKO_RESOURCES_DIR}/${page}.1.in ${BRISKO_PACKAGING_DIR}/${page}.1 @ONLY)
        brisko_gzip(${BRISKO_PACKAGING_DIR}/${page}.1)
        install(FILES ${BRISKO_PACKAGING_DIR}/${page}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    endforeach()

    # Debian wants both in /usr/share/doc/<package>; GNUInstallDirs' DOCDIR
    # would use the project name, which is capitalised.
    set(brisko_doc_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/${BRISKO_PACKAGE_NAME})
    configure_file(${BRISKO_RESOURCES_DIR}/changelog ${BRISKO_PACKAGING_DIR}/changelog COPYONLY)
    brisko_gzip(${BRISKO_PACKAGING_DIR}/changelog)
    install(FILES ${BRISKO_RESOURCES_DIR}/copyright ${BRISKO_PACKAGING_DIR}/changelog.gz
        DESTINATION ${brisko_doc_dir})

    add_custom_target(brisko_packaging_files ALL DEPENDS ${brisko_gzipped})

    # The menu entry, the software-centre data and the icon belong to the
    # windowed program.
    if(TARGET brisko)
        install(FILES ${BRISKO_RESOURCES_DIR}/${BRISKO_APP_ID}.desktop
            DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
        install(FILES ${BRISKO_RESOURCES_DIR}/${BRISKO_APP_ID}.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
        set(brisko_icon_dir ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor)
        foreach(size IN ITEMS 16 32 48 256)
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
set(CPACK_PACKAGE_VENDOR Kalmora)
set(CPACK_PACKAGE_VERSION ${BRISKO_VERSION_TEXT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
set(CPACK_PACKAGE_HOMEPAGE_URL https://www.kalmora.example)
set(CPACK_PACKAGE_CONTACT "Brisko-Entwickler <brisko@kalmora.example>")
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

Alle Zahlen werden mit Dezimalkomma geschrieben und sind bis zur letzten
angezeigten Stelle exakt. Das Paket enthält das Fensterprogramm brisko und
brisko-cli, das dieselben Rechnungen in Terminal und Skripten ausführt.")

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
