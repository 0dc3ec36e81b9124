# tolvaster_add_test(<name> SOURCES ... LIBS ...)
# Every test runs headless, with its own data folder and settings inside the build tree.
# Each gets the label `ui` when it links widgets (a *_ui library, directly or through another
# library) and `core` otherwise, so that `ctest -L core` runs the quick tests of the logic alone.

function(tolvaster_add_test name)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
    add_test(NAME ${name} COMMAND ${name})
    set(home ${CMAKE_BINARY_DIR}/testenv/${name})
    file(MAKE_DIRECTORY ${home}/data ${home}/config ${home}/runtime)
    file(CHMOD ${home}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    tolvaster_link_closure(closure ${T_LIBS})
    set(label core)
    foreach(lib ${closure})
        tolvaster_is_widget_library(widgets ${lib})
        if(widgets)
            set(label ui)
        endif()
    endforeach()
    set_tests_properties(${name} PROPERTIES
        TIMEOUT 300
        LABELS ${label}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TOLVASTER_HOME=${home}/data;XDG_CONFIG_HOME=${home}/config;XDG_RUNTIME_DIR=${home}/runtime;XDG_DATA_HOME=${home}/xdgdata")
endfunction()

# tolvaster_add_unprivileged_run(<test>)
# Runs the test <test> once more as a user whom file modes bind, so that its cases about files
# that cannot be read or written run even where the tests run as the superuser (CI does):
# tests/support/as-unprivileged-user.sh.
function(tolvaster_add_unprivileged_run name)
    get_test_property(${name} LABELS label)
    get_test_property(${name} ENVIRONMENT environment)
    add_test(NAME ${name}_unprivileged
             COMMAND ${PROJECT_SOURCE_DIR}/tests/support/as-unprivileged-user.sh
                     $<TARGET_FILE:${name}>)
    set_tests_properties(${name}_unprivileged PROPERTIES TIMEOUT 300 LABELS ${label}
                                                         ENVIRONMENT "${environment}")
endfunction()
