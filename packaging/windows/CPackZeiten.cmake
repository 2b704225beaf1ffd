# Run by cpack after it has installed the files into its staging folder and
# before it makes the zip and the setup program from them: with
# SOURCE_DATE_EPOCH set, every file and folder gets that time. The zip takes
# it from SOURCE_DATE_EPOCH by itself, but NSIS stores each file's own time
# in the setup program, and that is the time of the build
# (make reproduzierbar-windows).
if(DEFINED ENV{SOURCE_DATE_EPOCH} AND CPACK_TEMPORARY_INSTALL_DIRECTORY)
    file(GLOB_RECURSE eintraege LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
    if(eintraege)
        execute_process(COMMAND touch -h -d @$ENV{SOURCE_DATE_EPOCH} ${eintraege} COMMAND_ERROR_IS_FATAL ANY)
    endif()
endif()
