# SPDX-FileCopyrightText: 2026 Brisko-Projekt
# SPDX-License-Identifier: MIT

# Qt's own German texts (context menus, standard buttons) come from
# qtbase_de.qm. On Linux the program loads it from Qt's translations folder.
# A static Qt, as the Windows program has, knows only the build machine's
# folder, so there the file is compiled into each program that shows windows,
# and the program looks for it under :/i18n first.

if(CMAKE_CROSSCOMPILING)
    set(embed_default ON)
else()
    set(embed_default OFF)
endif()
option(BRISKO_EMBED_QT_TRANSLATIONS "Compile Qt's German translations into the programs"
    ${embed_default})
set(BRISKO_QT_TRANSLATIONS_DIR /usr/share/qt6/translations CACHE PATH
    "Where qtbase_de.qm is taken from when it is compiled in")

function(brisko_embed_qt_translations target)
    if(NOT BRISKO_EMBED_QT_TRANSLATIONS)
        return()
    endif()
    set(qm ${BRISKO_QT_TRANSLATIONS_DIR}/qtbase_de.qm)
    if(NOT EXISTS ${qm})
        message(FATAL_ERROR "${qm} is missing: qt6-translations-l10n installs it")
    endif()
    set_source_files_properties(${qm} PROPERTIES QT_RESOURCE_ALIAS qtbase_de.qm)
    qt_add_resources(${target} qt_translations PREFIX /i18n FILES ${qm})
endfunction()
