# tolvaster_add_test(<name> SOURCES ... LIBS ...)
# Every test runs headless, with its own data folder and settings inside the build tree.
# Each gets the label `ui` when it links widgets (a *_ui library, directly or through another
# library) and `core` otherwise, so that `ctest -L core` runs the quick tests of the logic alone.

# Sets <out> to TRUE when one of the libraries, or a library they link, is a *_ui library or
# Qt's widgets. Libraries not defined yet are judged by their name alone.
function(_tolvaster_links_widgets out)
    set(pending ${ARGN})
    set(seen)
    while(pending)
        list(POP_FRONT pending lib)
        # $<LINK_ONLY:x> is how a static library names its private dependencies.
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" lib "${lib}")
        if(lib IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${lib})
        if(lib MATCHES "_ui$" OR lib STREQUAL "Qt6::Widgets")
            set(${out} TRUE PARENT_SCOPE)
            return()
        endif()
        if(TARGET ${lib})
            get_target_property(aliased ${lib} ALIASED_TARGET)
            if(aliased)
                list(APPEND pending ${aliased})
                continue()
            endif()
            get_target_property(deps ${lib} INTERFACE_LINK_LIBRARIES)
            if(deps)
                list(APPEND pending ${deps})
            endif()
        endif()
    endwhile()
    set(${out} FALSE PARENT_SCOPE)
endfunction()

function(tolvaster_add_test name)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
    add_test(NAME ${name} COMMAND ${name})
    set(home ${CMAKE_BINARY_DIR}/testenv/${name})
    file(MAKE_DIRECTORY ${home}/data ${home}/config ${home}/runtime)
    file(CHMOD ${home}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    _tolvaster_links_widgets(widgets ${T_LIBS})
    if(widgets)
        set(label ui)
    else()
        set(label core)
    endif()
    set_tests_properties(${name} PROPERTIES
        TIMEOUT 300
        LABELS ${label}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TOLVASTER_HOME=${home}/data;XDG_CONFIG_HOME=${home}/config;XDG_RUNTIME_DIR=${home}/runtime;XDG_DATA_HOME=${home}/xdgdata")
endfunction()
