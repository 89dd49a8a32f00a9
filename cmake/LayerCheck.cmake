# Fails when a file of a core layer includes a header of a layer above it or of a shell, a header by a path
# that climbs out of its folder ("../"), or a Qt header in any spelling (<QString>, "QtCore/qstring.h",
# <qglobal.h>).
# -DSOURCE_DIR=<src> -DLAYERS=<lowest;...;highest> -DSTAMP=<file written on success>
cmake_minimum_required(VERSION 3.22)
set(all_layers ${LAYERS})
set(shells ui cli project charts output)
set(failures "")
set(allowed "")
foreach(layer IN LISTS all_layers)
    list(APPEND allowed ${layer})
    set(forbidden ${all_layers} ${shells})
    list(REMOVE_ITEM forbidden ${allowed})
    file(GLOB_RECURSE files ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp)
    foreach(file IN LISTS files)
        file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^/\">]+)/.*" "\\1" top "${line}")
            if(top IN_LIST forbidden OR line MATCHES "[<\"/]Q[A-Za-z]" OR line MATCHES "[<\"/]q[a-z0-9_]*\\.h"
               OR line MATCHES "\\.\\./")
                file(RELATIVE_PATH shown ${SOURCE_DIR} ${file})
                string(STRIP "${line}" line)
                string(APPEND failures "  src/${shown}: ${line}\n")
            endif()
        endforeach()
    endforeach()
endforeach()
if(failures)
    message(FATAL_ERROR "Core layers include upwards, by a relative path or Qt (each layer may use only the "
                        "layers below it: base <- sections <- corrosion <- verification <- design <- project "
                        "<- program):\n${failures}")
endif()
file(TOUCH ${STAMP})
