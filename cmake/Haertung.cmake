# The protections every build of ours carries, the ones Debian builds its
# packages with: a stack protector, fortified calls of the C library,
# stack-clash protection, control-flow protection (CET), format strings
# checked, and programs that are position-independent with their relocations
# read-only and bound at start (RELRO, BIND_NOW). Players open files from the
# web with these programs.
#
# The defaults go in front of CMAKE_<LANG>_FLAGS and the linker flags, so
# that what a packager passes (the package build passes dpkg-buildflags,
# Makefile `package`) comes after them and wins where the two differ.
# TARVELLO_HAERTUNG=OFF leaves them out.
#
# Windows (MinGW-w64): the stack protector on our own code; the toolchain
# already makes every program and DLL relocatable with high-entropy ASLR and
# DEP (tests/windows checks all three). Its libssp is linked statically, like
# the rest of the runtime. Qt for Windows keeps the flags it was built with.
option(TARVELLO_HAERTUNG "Compile and link with the hardening flags Debian uses" ON)

# Builds with a sanitizer (TARVELLO_SANITIZER) run tests only; fortified
# calls would go around the sanitizer's own checks of the same calls.
set(TARVELLO_SANITIZER "" CACHE STRING
    "Build everything with -fsanitize=<this> (address,undefined or thread), for the sanitizer tests")

# Puts `flags` in front of the variable `var`.
macro(tarvello_voranstellen var flags)
    string(STRIP "${flags} ${${var}}" ${var})
endmacro()

if(WIN32)
    # The Windows package is built from this build, not by a packager: the
    # folders' names stay out of the programs here (Linux: dpkg-buildflags
    # does it for the package).
    set(tarvello_windows_flags
        "-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=build")
    if(TARVELLO_HAERTUNG)
        # The driver links libssp along with the flag; -static
        # (cmake/MinGW-w64.cmake) makes it libssp.a.
        string(PREPEND tarvello_windows_flags "-fstack-protector-strong ")
    endif()
    foreach(sprache C CXX)
        tarvello_voranstellen(CMAKE_${sprache}_FLAGS "${tarvello_windows_flags}")
    endforeach()
elseif(TARVELLO_HAERTUNG)
    set(tarvello_haertung_compile
        -fPIE -fstack-protector-strong -fstack-clash-protection -fcf-protection
        -Wformat -Werror=format-security)
    # Fortified calls need an optimising build; in a debug build glibc would
    # only warn. A packager's own -D_FORTIFY_SOURCE is kept as it is.
    string(TOUPPER "${CMAKE_BUILD_TYPE}" tarvello_bauart)
    if(tarvello_bauart MATCHES "^(RELEASE|RELWITHDEBINFO|MINSIZEREL)$"
       AND NOT TARVELLO_SANITIZER
       AND NOT "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${tarvello_bauart}}" MATCHES "_FORTIFY_SOURCE")
        list(PREPEND tarvello_haertung_compile -D_FORTIFY_SOURCE=2)
    endif()
    list(JOIN tarvello_haertung_compile " " tarvello_haertung_compile)
    foreach(sprache C CXX)
        tarvello_voranstellen(CMAKE_${sprache}_FLAGS "${tarvello_haertung_compile}")
    endforeach()
    tarvello_voranstellen(CMAKE_EXE_LINKER_FLAGS "-pie -Wl,-z,relro,-z,now")
    tarvello_voranstellen(CMAKE_SHARED_LINKER_FLAGS "-Wl,-z,relro,-z,now")
    tarvello_voranstellen(CMAKE_MODULE_LINKER_FLAGS "-Wl,-z,relro,-z,now")
endif()

# The sanitizer build: every target, programs and module included, so that
# the tests that start a program run it instrumented too.
if(TARVELLO_SANITIZER)
    set(tarvello_san "-fsanitize=${TARVELLO_SANITIZER} -fno-sanitize-recover=all -fno-omit-frame-pointer")
    foreach(sprache C CXX)
        string(APPEND CMAKE_${sprache}_FLAGS " -U_FORTIFY_SOURCE ${tarvello_san}")
    endforeach()
    foreach(art EXE SHARED MODULE)
        string(APPEND CMAKE_${art}_LINKER_FLAGS " ${tarvello_san}")
    endforeach()
endif()
