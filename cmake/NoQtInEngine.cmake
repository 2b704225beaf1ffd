# Run as a script (cmake -P) before the engine is compiled: the engine is
# toolkit-free, so a Qt include in it fails the build.
include(${CMAKE_CURRENT_LIST_DIR}/EngineFolders.cmake)
foreach(folder IN LISTS TARVELLO_ENGINE_FOLDERS)
    file(GLOB_RECURSE sources "${ENGINE_DIR}/${folder}/*")
    foreach(source IN LISTS sources)
        file(STRINGS "${source}" hits REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q|qt)")
        if(hits)
            message(FATAL_ERROR "The engine must not use Qt: ${source}: ${hits}")
        endif()
    endforeach()
endforeach()
