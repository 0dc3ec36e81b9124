# cmake -DSOURCE_DIR=<project> -P CheckFormatting.cmake
# Fails, naming the files, when clang-format with the project's .clang-format would change any
# C++ file that git tracks.
cmake_minimum_required(VERSION 3.25)
find_program(CLANG_FORMAT NAMES clang-format clang-format-14 REQUIRED)
find_program(GIT git)
if(GIT)
    execute_process(COMMAND ${GIT} -C ${SOURCE_DIR} ls-files -- "*.cpp" "*.h"
                    OUTPUT_VARIABLE tracked RESULT_VARIABLE result ERROR_QUIET
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()
# Sources unpacked from an archive: there is no change to judge (the test reports a skip).
if(NOT GIT OR NOT result EQUAL 0)
    message(STATUS "No git work tree at ${SOURCE_DIR}: formatting not checked")
    return()
endif()
if(tracked STREQUAL "")
    message(FATAL_ERROR "git lists no C++ files in ${SOURCE_DIR}")
endif()
string(REPLACE "\n" ";" tracked "${tracked}")
set(present)
foreach(file ${tracked})
    # A file deleted in the working tree but not yet in the index is not there to format.
    if(EXISTS ${SOURCE_DIR}/${file})
        list(APPEND present ${file})
    endif()
endforeach()
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${present}
                WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE result ERROR_VARIABLE said)
list(LENGTH present checked)
if(NOT result EQUAL 0)
    # Each difference is reported as "<file>:<line>:<column>: error: ..."; one name per file.
    string(REGEX MATCHALL "[^\n:]+:[0-9]+:[0-9]+: error" places "${said}")
    set(unformatted)
    foreach(place ${places})
        string(REGEX REPLACE ":[0-9]+:[0-9]+: error$" "" file "${place}")
        list(APPEND unformatted ${file})
    endforeach()
    list(REMOVE_DUPLICATES unformatted)
    if(NOT unformatted)
        message(FATAL_ERROR "clang-format failed:\n${said}")
    endif()
    list(JOIN unformatted "\n  " names)
    message(FATAL_ERROR "clang-format would change these files (run clang-format -i on them):\n"
                        "  ${names}")
endif()
message(STATUS "${checked} files formatted as .clang-format asks")
