# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (posix threads,
# so that std::thread and std::mutex work).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(BRISKO_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${BRISKO_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${BRISKO_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${BRISKO_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${BRISKO_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Windows programs are started through Wine when CTest or a build step runs
# them here.
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
    find_program(BRISKO_WINE NAMES wine wine64 REQUIRED)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${BRISKO_WINE})
endif()
