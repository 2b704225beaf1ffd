# Run as a script (cmake -P) before the engine is compiled: its layers only
# include downwards. core/ includes no other engine folder, and no step
# folder includes the top one; a step may include another step's header.
include(${CMAKE_CURRENT_LIST_DIR}/EngineFolders.cmake)

function(includes_forbidden folder forbidden)
    list(JOIN forbidden "|" alternatives)
    file(GLOB_RECURSE sources "${ENGINE_DIR}/${folder}/*")
    foreach(source IN LISTS sources)
        file(STRINGS "${source}" hits REGEX "^[ \t]*#[ \t]*include[ \t]*\"(${alternatives})/")
        if(hits)
            message(FATAL_ERROR "${folder}/ must not include from a layer above it: ${source}: ${hits}")
        endif()
    endforeach()
endfunction()

includes_forbidden(${TARVELLO_ENGINE_STATE} "${TARVELLO_ENGINE_STEPS};${TARVELLO_ENGINE_TOP}")
foreach(folder IN LISTS TARVELLO_ENGINE_STEPS)
    includes_forbidden(${folder} "${TARVELLO_ENGINE_TOP}")
endforeach()
