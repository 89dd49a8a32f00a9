cmake_minimum_required(VERSION 3.22)
# Writes a manual page from its template and the usage text of the built program, so that the page and
# `PROGRAM --help` cannot differ. Run as
#   cmake -DPROGRAM=... -DTEMPLATE=....1.in -DOUTPUT=....1 -DVERSION=... -DRELEASE_MONTH=MM/YYYY -P ManPage.cmake
# The usage text's first paragraph (the "Usage:" lines) becomes @SYNOPSIS@, the rest @USAGE@; both are set
# as preformatted roff. @VERSION@ and @DATE@ come from the build.
foreach(variable PROGRAM TEMPLATE OUTPUT VERSION RELEASE_MONTH)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "ManPage.cmake: ${variable} is not set")
    endif()
endforeach()

execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE usage RESULT_VARIABLE status
                ENCODING UTF-8)
if(NOT status EQUAL 0 OR usage STREQUAL "")
    message(FATAL_ERROR "ManPage.cmake: '${PROGRAM} --help' failed (${status})")
endif()

# Text as roff shows it literally: backslashes, minus signs, and a control character at a line's start.
function(roff_literal text out)
    string(REPLACE "\\" "\\e" text "${text}")
    string(REPLACE "-" "\\-" text "${text}")
    string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

string(FIND "${usage}" "\n\n" paragraph_end)
if(paragraph_end LESS 0)
    set(synopsis "${usage}")
    set(body "")
else()
    string(SUBSTRING "${usage}" 0 ${paragraph_end} synopsis)
    math(EXPR body_start "${paragraph_end} + 2")
    string(SUBSTRING "${usage}" ${body_start} -1 body)
endif()
# "Usage: prog ..." and its continuation lines, without the label and its indentation.
string(REGEX REPLACE "^Usage: " "" synopsis "${synopsis}")
string(REGEX REPLACE "\n       " "\n" synopsis "${synopsis}")
string(STRIP "${body}" body)
roff_literal("${synopsis}" SYNOPSIS)
roff_literal("${body}" USAGE)

string(REGEX MATCH "^([0-9][0-9])/([0-9][0-9][0-9][0-9])$" month_match "${RELEASE_MONTH}")
if(NOT month_match)
    message(FATAL_ERROR "ManPage.cmake: RELEASE_MONTH '${RELEASE_MONTH}' is not MM/YYYY")
endif()
set(DATE "${CMAKE_MATCH_2}-${CMAKE_MATCH_1}")
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
