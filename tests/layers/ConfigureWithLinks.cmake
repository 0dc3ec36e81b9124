# cmake -DSOURCE_DIR=<project> -DWORK_DIR=<scratch> -P ConfigureWithLinks.cmake
# Copies the project's build description and sources to WORK_DIR and configures the copy (no
# build) once as it is, which must succeed, then once for each case of LayerCases.cmake with the
# case's link added at the end of src/CMakeLists.txt, which must stop with the case's words.
# The copy is configured again in the same build folder, so only the first configure pays for
# finding the compiler and Qt.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/LayerCases.cmake)
set(copy ${WORK_DIR}/source)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${copy}/tests)
file(COPY ${SOURCE_DIR}/CMakeLists.txt ${SOURCE_DIR}/cmake ${SOURCE_DIR}/src ${SOURCE_DIR}/docs
     DESTINATION ${copy})
# The tests' own targets play no part in the rooms' links; leaving them out keeps this quick.
file(WRITE ${copy}/tests/CMakeLists.txt "")
file(READ ${copy}/src/CMakeLists.txt rooms)

set(failures)
foreach(case ${layer_cases})
    file(WRITE ${copy}/src/CMakeLists.txt "${rooms}\n${${case}_link}\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${copy} -B ${WORK_DIR}/build -G Ninja
                            -DCMAKE_BUILD_TYPE=Debug
                    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    # The configure's own line breaks in long messages are not part of the words.
    string(REGEX REPLACE "[ \n]+" " " said "${out} ${err}")
    set(refusal "${${case}_refusal}")
    if(refusal STREQUAL "")
        if(result EQUAL 0)
            message(STATUS "${case}: configures")
        else()
            list(APPEND failures "${case}: the project without an added link does not configure")
            message(STATUS "${case}: does not configure\n${err}")
        endif()
        continue()
    endif()
    string(FIND "${said}" "${refusal}" at)
    if(result EQUAL 0)
        list(APPEND failures "${case}: configured although it adds ${${case}_link}")
    elseif(at EQUAL -1)
        list(APPEND failures "${case}: stopped, but not with \"${refusal}\"")
        message(STATUS "${case}: stopped with\n${err}")
    else()
        message(STATUS "${case}: refused with \"${refusal}\"")
    endif()
endforeach()
if(failures)
    list(JOIN failures "\n" text)
    message(FATAL_ERROR "${text}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
