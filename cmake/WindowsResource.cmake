# SPDX-FileCopyrightText: 2026 Brisko-Projekt
# SPDX-License-Identifier: MIT

# Version data, program icon and application manifest of the two Windows
# programs, Brisko.exe and brisko-cli.exe, from one resource script
# (resources/brisko.rc.in). The
# scripts and, with the tests, the icon are made on every platform, so that
# the tests can compile and read them with MinGW's windres; only Windows
# builds link them into brisko and brisko-cli. Included from Packaging.cmake, after ui/ and
# cli/ have defined the targets.

# FILEVERSION and PRODUCTVERSION take four numbers; the project version names
# fewer, and the missing ones are 0 (1.0 -> 1,0,0,0).
set(brisko_rc_numbers)
foreach(part IN ITEMS MAJOR MINOR PATCH TWEAK)
    set(number "${PROJECT_VERSION_${part}}")
    if(number STREQUAL "")
        set(number 0)
    endif()
    list(APPEND brisko_rc_numbers ${number})
endforeach()
list(JOIN brisko_rc_numbers "," BRISKO_RC_VERSION)

# The program icon, clock.ico, packed from the PNGs that resources/render.sh
# draws from the same SVGs as the Linux icons: the sizes Windows shows a
# program in (16 to 48 px in lists, menus and on the taskbar, 256 px in
# Explorer's large views), each with 32 bits per pixel, alpha included. The
# 256 px image is stored as a PNG, as Windows has read it since Vista.
# An absolute path: the resource compilers do not agree on where they look
# for relative names. Elsewhere than on Windows only the tests read the icon,
# so a build without them needs no icotool.
set(BRISKO_RC_ICON ${PROJECT_BINARY_DIR}/generated/clock.ico)
if(WIN32 OR BRISKO_BUILD_TESTS)
    find_program(BRISKO_ICOTOOL icotool REQUIRED)  # Debian package icoutils
    set(brisko_icon_images)
    foreach(size IN ITEMS 16 24 32 48)
        list(APPEND brisko_icon_images ${BRISKO_RESOURCES_DIR}/clock-${size}.png)
    endforeach()
    add_custom_command(
        OUTPUT ${BRISKO_RC_ICON}
        COMMAND ${BRISKO_ICOTOOL} --create --bit-depth=32 --output=${BRISKO_RC_ICON}
                ${brisko_icon_images} --raw=${BRISKO_RESOURCES_DIR}/clock-256.png
        DEPENDS ${brisko_icon_images} ${BRISKO_RESOURCES_DIR}/clock-256.png
        COMMENT "Packing the program icon clock.ico"
        VERBATIM)
    add_custom_target(brisko_program_icon ALL DEPENDS ${BRISKO_RC_ICON})
endif()

# The application manifest, the same for both programs (resources/brisko.manifest.xml
# says what it asks for). An absolute path, as for the icon.
set(BRISKO_RC_MANIFEST ${BRISKO_RESOURCES_DIR}/brisko.manifest.xml)

# brisko_resource_script(<variable> <program file> <internal name> <description>)
# writes the resource script of one program and names its path in <variable>.
function(brisko_resource_script variable file internal_name description)
    set(BRISKO_RC_ORIGINAL_FILENAME ${file})
    set(BRISKO_RC_INTERNAL_NAME ${internal_name})
    set(BRISKO_RC_DESCRIPTION ${description})
    string(TOLOWER ${internal_name} script_name)
    set(script ${PROJECT_BINARY_DIR}/generated/${script_name}.rc)
    configure_file(${PROJECT_SOURCE_DIR}/resources/brisko.rc.in ${script} @ONLY)
    set(${variable} ${script} PARENT_SCOPE)
endfunction()

brisko_resource_script(BRISKO_RC_FILE Brisko.exe Brisko "${PROJECT_DESCRIPTION}")
brisko_resource_script(BRISKO_CLI_RC_FILE brisko-cli.exe brisko-cli "${BRISKO_CLI_DESCRIPTION}")

# Links a resource script into a Windows program.
function(brisko_link_resource_script target script)
    if(NOT WIN32 OR NOT TARGET ${target})
        return()
    endif()
    target_sources(${target} PRIVATE ${script})
    # A new icon or manifest must rebuild the resource, not only a changed
    # script.
    set_source_files_properties(${script} TARGET_DIRECTORY ${target}
        PROPERTIES OBJECT_DEPENDS "${BRISKO_RC_ICON};${BRISKO_RC_MANIFEST}")
    add_dependencies(${target} brisko_program_icon)
endfunction()

brisko_link_resource_script(brisko ${BRISKO_RC_FILE})
brisko_link_resource_script(brisko-cli ${BRISKO_CLI_RC_FILE})
