# What differs when the project is built for Windows (cross-compiled with
# cmake/MinGW-w64.cmake).

# A Windows program folder is flat: the programs, and beside them their
# licences (packaging/windows/).
set(CMAKE_INSTALL_BINDIR . CACHE PATH "Where the programs are installed")

# The tests run under Wine, in a prefix of the build folder and without a
# display (tests/windows/wine.sh).
if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
    set(CMAKE_CROSSCOMPILING_EMULATOR bash ${PROJECT_SOURCE_DIR}/tests/windows/wine.sh)
endif()

# The programs' icon and version information (packaging/windows/).
enable_language(RC)

# Boost.Math's headers, without the rest of /usr/include.
include(${CMAKE_CURRENT_LIST_DIR}/BoostKoepfe.cmake)
