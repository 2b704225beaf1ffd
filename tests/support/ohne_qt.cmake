# A command-line program must not load Qt's libraries: a plain replay or
# simulation would pay their start-up time and memory. Only the chart
# module, loaded when a chart is asked for, uses Qt. PROGRAMM is the program.
execute_process(COMMAND ldd ${PROGRAMM} OUTPUT_VARIABLE bibliotheken RESULT_VARIABLE ergebnis)
if(NOT ergebnis EQUAL 0)
    message(FATAL_ERROR "ldd ${PROGRAMM} failed")
endif()
if(bibliotheken MATCHES "libQt")
    message(FATAL_ERROR "${PROGRAMM} links Qt:\n${bibliotheken}")
endif()
