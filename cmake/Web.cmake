# The build for WebAssembly (`make web`, emcmake with Debian's emscripten):
# the engine and the companion libraries without Qt, and the tools' main
# programs for Node.js (src/web/). No chart module: --diagramm is refused
# (rahmen/diagrammmodul.cpp); no threads: a simulation runs its sessions on
# the calling thread (simulation/sitzungslauf.cpp).

# Boost.Math's headers, without the rest of /usr/include.
include(${CMAKE_CURRENT_LIST_DIR}/BoostKoepfe.cmake)

# The engine throws on every typo: C++ exceptions as WebAssembly's own,
# which Node.js 20 and Chromium run (the default could not catch them).
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
