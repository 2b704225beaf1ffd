# Run as a script (cmake -P) before the engine is compiled: the engine is
# toolkit-free, so a Qt include in it fails the build.
file(GLOB_RECURSE sources
    "${ENGINE_DIR}/core/*" "${ENGINE_DIR}/permanence/*"
    "${ENGINE_DIR}/games/*" "${ENGINE_DIR}/bankroll/*")
foreach(source IN LISTS sources)
    file(STRINGS "${source}" hits REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q|qt)")
    if(hits)
        message(FATAL_ERROR "The engine must not use Qt: ${source}: ${hits}")
    endif()
endforeach()
