cmake_minimum_required(VERSION 3.22)
# Fails when a file of the sources holds its own copy of the program's version: the version is written
# once, in project(VERSION ...) of the top CMakeLists.txt, and everything else takes it from the build.
#   cmake -DSOURCE_DIR=... -DVERSION=x.y.z -P VersionSingleSource.cmake
string(REPLACE "." "\\." version_pattern "${VERSION}")
file(GLOB_RECURSE files LIST_DIRECTORIES false
     ${SOURCE_DIR}/src/* ${SOURCE_DIR}/tests/* ${SOURCE_DIR}/tools/* ${SOURCE_DIR}/data/*
     ${SOURCE_DIR}/packaging/* ${SOURCE_DIR}/docs/* ${SOURCE_DIR}/scripts/* ${SOURCE_DIR}/bench/*
     ${SOURCE_DIR}/fuzz/* ${SOURCE_DIR}/cmake/*)
list(APPEND files ${SOURCE_DIR}/README.md)
list(FILTER files EXCLUDE REGEX "\\.(png|daa|pdf|gz)$")
set(copies)
foreach(file IN LISTS files)
    file(STRINGS ${file} lines REGEX "(^|[^0-9.])${version_pattern}([^0-9]|$)")
    if(lines)
        list(APPEND copies "${file}: ${lines}")
    endif()
endforeach()
file(STRINGS ${SOURCE_DIR}/CMakeLists.txt top REGEX "(^|[^0-9.])${version_pattern}([^0-9]|$)")
list(LENGTH top top_count)
if(NOT top_count EQUAL 1)
    list(APPEND copies "${SOURCE_DIR}/CMakeLists.txt: ${top_count} lines name ${VERSION}, one expected")
endif()
if(copies)
    list(JOIN copies "\n  " text)
    message(FATAL_ERROR "The version ${VERSION} is written outside project(VERSION ...):\n  ${text}")
endif()
message(STATUS "The version ${VERSION} is written once")
