# Cross-compiling for 64-bit Windows with Debian's MinGW-w64, POSIX-thread
# variant (std::thread and Qt 6 need it; the win32 variant has no
# std::mutex in GCC 12).
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/MinGW-w64.cmake …
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TARVELLO_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TARVELLO_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TARVELLO_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${TARVELLO_MINGW}-windres)

# Headers and libraries from the MinGW tree, programs from the host; Qt for
# Windows comes in through CMAKE_PREFIX_PATH.
set(CMAKE_FIND_ROOT_PATH /usr/${TARVELLO_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# Every program stands alone: without -static it imports libgcc_s_seh-1.dll,
# libstdc++-6.dll and libwinpthread-1.dll, and under Wine it then dies at
# start without a word.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

