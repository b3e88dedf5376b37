# SPDX-FileCopyrightText: 2026 Brisko-Projekt
# SPDX-License-Identifier: MIT

# What a cross build takes from the build machine's Debian packages, which
# install for the build machine only: GoogleTest is built from the sources
# Debian ships in /usr/src/googletest, and nlohmann-json, which is headers
# only, is used from a copy of its headers (the build machine's /usr/include
# must not be on the target compiler's include path).

if(BRISKO_BUILD_TESTS AND NOT TARGET GTest::gtest_main)
    set(BRISKO_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources")
    if(NOT EXISTS ${BRISKO_GOOGLETEST_SOURCE}/CMakeLists.txt)
        message(FATAL_ERROR "No GoogleTest sources in ${BRISKO_GOOGLETEST_SOURCE}: "
                            "bash scripts/install-deps.sh --windows installs them")
    endif()
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(${BRISKO_GOOGLETEST_SOURCE} ${PROJECT_BINARY_DIR}/googletest
        EXCLUDE_FROM_ALL SYSTEM)
    # GoogleTest is no code of ours: its warnings are not ours to fix.
    foreach(target gtest gtest_main)
        target_compile_options(${target} PRIVATE -w)
        target_link_options(${target} INTERFACE -static)
    endforeach()
endif()

if(NOT TARGET nlohmann_json::nlohmann_json)
    set(BRISKO_NLOHMANN_JSON_HEADERS /usr/include/nlohmann CACHE PATH "nlohmann-json's headers")
    if(NOT EXISTS ${BRISKO_NLOHMANN_JSON_HEADERS}/json.hpp)
        message(FATAL_ERROR "No nlohmann-json headers in ${BRISKO_NLOHMANN_JSON_HEADERS}")
    endif()
    set(copied ${PROJECT_BINARY_DIR}/cross-include)
    file(COPY ${BRISKO_NLOHMANN_JSON_HEADERS} DESTINATION ${copied})
    add_library(nlohmann_json INTERFACE)
    target_include_directories(nlohmann_json SYSTEM INTERFACE ${copied})
    add_library(nlohmann_json::nlohmann_json ALIAS nlohmann_json)
    set(nlohmann_json_FOUND TRUE)
endif()
