# Runs one fuzz target briefly: ZIEL the program, SAAT the committed seeds
# (only read), ARBEIT a scratch corpus that starts empty each time, LAEUFE the
# number of inputs to try. Fails when the target finds anything.
file(REMOVE_RECURSE ${ARBEIT})
file(MAKE_DIRECTORY ${ARBEIT}/corpus)
execute_process(
    COMMAND ${ZIEL} -runs=${LAEUFE} -seed=1 -artifact_prefix=${ARBEIT}/ ${ARBEIT}/corpus ${SAAT}
    RESULT_VARIABLE ergebnis)
if(NOT ergebnis EQUAL 0)
    message(FATAL_ERROR "${ZIEL} found a problem (${ergebnis}); the input is in ${ARBEIT}")
endif()
