# How the project installs. A program or a module is installed with one call
# next to its target; the lists these calls keep decide which manual pages are
# installed and what the package checks look for (packaging/, tests/paket/).
include(GNUInstallDirs)

# Directories that `install` creates get the usual 755, whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The application ID names the desktop entry, the icon and the AppStream
# metainfo alike, so that the desktop finds one from the other.
set(TARVELLO_APP_ID de.quillmar.Tarvello)
set(TARVELLO_ICON_SVG ${PROJECT_SOURCE_DIR}/packaging/${TARVELLO_APP_ID}.svg)
set(TARVELLO_ICON_SIZES 48 128 256)

# Installs the program `target` into the program folder. Its German manual
# page packaging/man/<target>.1 is installed along with it.
function(tarvello_install_program target)
    install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    set_property(GLOBAL APPEND PROPERTY TARVELLO_PROGRAMS ${target})
endfunction()

# Where the modules go that the programs load at run time: the project's own
# folder below the library folder, one level down, because CPack's package
# calls ldconfig for every library directly in a folder of /usr/lib, which a
# plugin that nothing links against does not need.
# A Windows program folder is flat: the module lies beside the programs.
if(WIN32)
    set(TARVELLO_MODULE_DIR ${CMAKE_INSTALL_BINDIR})
else()
    set(TARVELLO_MODULE_DIR ${CMAKE_INSTALL_LIBDIR}/tarvello/plugins)
endif()

# Installs a module that the programs load at run time.
function(tarvello_install_module target)
    install(TARGETS ${target} LIBRARY DESTINATION ${TARVELLO_MODULE_DIR} RUNTIME DESTINATION ${TARVELLO_MODULE_DIR})
    set_property(GLOBAL APPEND PROPERTY TARVELLO_MODULES ${target})
endfunction()

# The evaluation window (tarvello-auswertung) has a menu entry and an icon of
# its own, named below Tarvello's application ID.
set(TARVELLO_AUSWERTUNG_ID ${TARVELLO_APP_ID}.Auswertung)
set(TARVELLO_AUSWERTUNG_SVG ${PROJECT_SOURCE_DIR}/packaging/${TARVELLO_AUSWERTUNG_ID}.svg)

# Renders the icon `svg` named `id` as a square PNG of `size` pixels into the
# current build folder, at build time; `out_var` receives the file's path.
function(tarvello_symbol_png svg id size out_var)
    find_program(TARVELLO_RSVG_CONVERT rsvg-convert)
    if(NOT TARVELLO_RSVG_CONVERT)
        message(FATAL_ERROR "rsvg-convert renders the icon: install librsvg2-bin (make deps does)")
    endif()
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/apps)
    set(png ${dir}/${id}.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
        COMMAND ${TARVELLO_RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${svg}
        DEPENDS ${svg}
        COMMENT "Rendering the icon ${id} at ${size} pixels"
        VERBATIM)
    set(${out_var} ${png} PARENT_SCOPE)
endfunction()

# Tarvello's icon at `size` pixels.
function(tarvello_icon_png size out_var)
    tarvello_symbol_png(${TARVELLO_ICON_SVG} ${TARVELLO_APP_ID} ${size} png)
    set(${out_var} ${png} PARENT_SCOPE)
endfunction()
