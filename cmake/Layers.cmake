# Run as a script (cmake -P, SRC_DIR set to src/) before anything of src/ is
# compiled: every folder includes only from the folders its row below
# names, so that the layers point down, only the windows and the chart use
# Qt, and only the platform layer includes an operating system's own
# headers. A broken rule fails the build with a message that names it.
#
# One row per folder of src/: its kind, then the folders it may include
# from besides itself ("engine" stands for all engine folders). The kinds:
#   engine   the game, without any toolkit: core/ at the bottom, the step
#            folders above it (a step may include another step's header),
#            sitzung/ on top
#   shared   the libraries the programs share, bottom first
#   chart    the chart drawing (Qt) and its plain-C module
#   program  a command-line program: a main over its library
#   window   a window program (Qt Widgets)
#   web      the faces of the libraries for WebAssembly (make web): the
#            programs' own main programs for Node.js; later the session
#            and the analyses for the page
cmake_minimum_required(VERSION 3.25)

macro(folder name kind)
    set(kind_${name} ${kind})
    set(allowed_${name} ${ARGN})
endmacro()

set(engine_folders core coup permanence games bankroll sitzung)
folder(core              engine)
folder(coup              engine  core permanence games bankroll)
folder(permanence        engine  core coup games bankroll)
folder(games             engine  core coup permanence bankroll)
folder(bankroll          engine  core coup permanence games)
folder(sitzung           engine  core coup permanence games bankroll)
folder(rahmen            shared  zeichnung diagramm)
folder(zufall            shared)
folder(permanenzdatei    shared  rahmen)
folder(backtest          shared  engine rahmen permanenzdatei zeichnung)
folder(simulation        shared  engine rahmen permanenzdatei zufall backtest zeichnung)
folder(bericht           shared  engine rahmen permanenzdatei backtest simulation)
folder(zeichnung         chart)
folder(diagramm          chart   zeichnung)
folder(replay            program engine rahmen permanenzdatei backtest bericht zeichnung diagramm)
folder(sim               program engine rahmen permanenzdatei backtest simulation bericht zeichnung diagramm)
folder(beispielpermanenz program rahmen zufall)
folder(ui                window  engine)
folder(auswertung        window  engine rahmen permanenzdatei zufall backtest simulation bericht zeichnung)
folder(web               web     engine rahmen permanenzdatei zufall backtest simulation bericht replay sim)

# The chart's headers that need no Qt: all that a folder outside the chart
# and the windows may include from it.
set(plain_c_chart_headers zeichnung/diagrammdaten.h diagramm/tarvello_diagramm.h)

# The platform layer: the only files that include a system's own headers,
# each call into POSIX with its Windows side in the file beside it, so that
# a call made elsewhere cannot leave the other system's build behind.
set(platform_files rahmen/dateisystem_posix.cpp rahmen/dateisystem_windows.cpp
                   rahmen/prozess_posix.cpp rahmen/prozess_windows.cpp rahmen/windowsfehler.h)
# POSIX's and Windows' headers (the C and C++ standard's own are everyone's).
set(posix_headers "sys/[^>\"]*|unistd|fcntl|dlfcn|c?signal|termios|dirent|poll|pthread|spawn|sched|pwd|grp|syslog"
                  "|netdb|netinet/[^>\"]*|arpa/[^>\"]*|linux/[^>\"]*|semaphore|fnmatch|glob|libgen|utime|wordexp|ftw")
set(windows_headers "[Ww]in[A-Za-z0-9_]*|[A-Za-z0-9_]*api|io|direct|process|conio|tchar|shlobj|shlwapi|objbase|ws2tcpip")
string(CONCAT system_include_regex "^[ \t]*#[ \t]*include[ \t]*[<\"]("
              ${posix_headers} "|" ${windows_headers} ")(\\.h)?[>\"]")

if(NOT SRC_DIR)
    message(FATAL_ERROR "Layers.cmake: run with -DSRC_DIR=<the src/ folder>")
endif()

# The folders a row allows, "engine" spelt out, and the folder itself.
function(allowed_folders folder out)
    set(allowed ${allowed_${folder}})
    list(TRANSFORM allowed REPLACE "^engine$" "${engine_folders}")
    set(${out} ${folder} ${allowed} PARENT_SCOPE)
endfunction()

function(kind_of folder out)
    set(${out} "${kind_${folder}}" PARENT_SCOPE)
endfunction()

# The message for an include from `folder` into `target` that its row does
# not allow, by the rule it breaks.
function(violation folder target where)
    kind_of(${folder} kind)
    kind_of(${target} target_kind)
    if(kind STREQUAL "engine" AND target_kind STREQUAL "engine")
        set(rule "${folder}/ must not include from a layer above it")
    elseif(kind STREQUAL "engine")
        set(rule "The engine must not include from ${target}/")
    elseif(kind STREQUAL "chart")
        set(rule "The chart drawing and module include nothing outside themselves, ${folder}/ includes from ${target}/")
    elseif(kind STREQUAL "shared" AND target_kind MATCHES "^(program|window|web)$")
        set(rule "A shared library must not include a program folder, ${folder}/ includes from ${target}/")
    elseif(kind STREQUAL "program" AND target_kind MATCHES "^(program|window|web)$")
        set(rule "A program folder must not include another program's headers, ${folder}/ includes from ${target}/")
    else()
        set(rule "${folder}/ must not include from ${target}/ (its row in cmake/Layers.cmake)")
    endif()
    message(FATAL_ERROR "${rule}: ${where}")
endfunction()

file(GLOB entries LIST_DIRECTORIES true RELATIVE ${SRC_DIR} ${SRC_DIR}/*)
set(folders "")
foreach(entry IN LISTS entries)
    if(IS_DIRECTORY ${SRC_DIR}/${entry})
        list(APPEND folders ${entry})
        if(NOT DEFINED kind_${entry})
            message(FATAL_ERROR "src/${entry}/ has no row in cmake/Layers.cmake: give it its kind and what it may include")
        endif()
    endif()
endforeach()

foreach(folder IN LISTS folders)
    kind_of(${folder} kind)
    allowed_folders(${folder} allowed)
    file(GLOB_RECURSE sources ${SRC_DIR}/${folder}/*.h ${SRC_DIR}/${folder}/*.cpp)
    foreach(source IN LISTS sources)
        if(NOT kind MATCHES "^(chart|window)$")
            file(STRINGS ${source} qt REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q|qt)")
            if(qt)
                message(FATAL_ERROR "${folder}/ must not use Qt, only the windows and the chart do: ${source}: ${qt}")
            endif()
        endif()
        file(RELATIVE_PATH relative ${SRC_DIR} ${source})
        if(NOT relative IN_LIST platform_files)
            file(STRINGS ${source} system REGEX "${system_include_regex}")
            if(system)
                message(FATAL_ERROR "Only the platform layer (rahmen/dateisystem_*.cpp, rahmen/prozess_*.cpp) "
                                    "includes a system's own headers: ${source}: ${system}")
            endif()
        endif()
        file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^/\"]+/")
        foreach(include IN LISTS includes)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${include}")
            string(REGEX REPLACE "/.*" "" target "${header}")
            if(NOT target IN_LIST folders)
                continue()  # a header from outside src/
            endif()
            if(NOT target IN_LIST allowed)
                violation(${folder} ${target} "${source}: ${include}")
            endif()
            kind_of(${target} target_kind)
            if(target_kind STREQUAL "chart" AND NOT kind MATCHES "^(chart|window)$" AND NOT header IN_LIST plain_c_chart_headers)
                list(JOIN plain_c_chart_headers ", " headers)
                message(FATAL_ERROR "${folder}/ may include from the chart only its plain-C headers "
                                    "(${headers}): ${source}: ${include}")
            endif()
        endforeach()
    endforeach()
endforeach()
