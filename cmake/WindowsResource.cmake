# Version data and program icon of the Windows program (resources/brisko.rc.in).
# The resource script is configured on every platform, so that the tests can
# compile and read it with MinGW's windres; only Windows builds link it into
# brisko. Included from Packaging.cmake, after ui/ has defined the target.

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

# An absolute path: the configured script lives in the build tree, and the
# resource compilers do not agree on where they look for relative names.
set(BRISKO_RC_ICON ${PROJECT_SOURCE_DIR}/resources/clock.ico)
set(BRISKO_RC_FILE ${PROJECT_BINARY_DIR}/generated/brisko.rc)
configure_file(${PROJECT_SOURCE_DIR}/resources/brisko.rc.in ${BRISKO_RC_FILE} @ONLY)

if(WIN32 AND TARGET brisko)
    target_sources(brisko PRIVATE ${BRISKO_RC_FILE})
    # A new icon must rebuild the resource, not only a changed script.
    set_source_files_properties(${BRISKO_RC_FILE} TARGET_DIRECTORY brisko
        PROPERTIES OBJECT_DEPENDS ${BRISKO_RC_ICON})
endif()
