# The rooms of the program and the order in which they may use each other. A room's libraries
# are <room>_core and <room>_ui; a room may link only rooms of its own rank or below:
#   platform (0) < printing (1) < forms (2) < workbench, volume, forming, reference (3) < app (4)
# Checked over each library's whole link closure (PUBLIC, PRIVATE and INTERFACE links, through
# any helper library and under both names of a Qt target), so that the link graph stays the
# design's picture:
# - a core library reaches neither widgets, nor printing to a printer, nor a ui library;
# - a library never reaches a room of a higher rank, nor itself (a cycle);
# - a subsystem's windows never reach another subsystem's windows: only the program joins them.
set(TOLVASTER_ROOM_RANKS platform=0 printing=1 forms=2 workbench=3 volume=3 forming=3 reference=3
                         app=4)
set(TOLVASTER_SUBSYSTEM_RANK 3)

# Sets <out> to every library that <libs> link, directly or through other libraries, each once.
# Generator expressions other than $<LINK_ONLY:x> (how a static library names its private
# dependencies) are not followed.
function(tolvaster_link_closure out)
    set(pending ${ARGN})
    set(seen)
    while(pending)
        list(POP_FRONT pending lib)
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" lib "${lib}")
        if(lib MATCHES "^\\$<" OR lib STREQUAL "" OR lib IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${lib})
        if(NOT TARGET ${lib})
            continue()
        endif()
        get_target_property(aliased ${lib} ALIASED_TARGET)
        if(aliased)
            list(APPEND pending ${aliased})
            continue()
        endif()
        get_target_property(deps ${lib} INTERFACE_LINK_LIBRARIES)
        if(deps)
            list(APPEND pending ${deps})
        endif()
        get_target_property(type ${lib} TYPE)
        get_target_property(imported ${lib} IMPORTED)
        if(NOT imported AND NOT type STREQUAL "INTERFACE_LIBRARY")
            get_target_property(deps ${lib} LINK_LIBRARIES)
            if(deps)
                list(APPEND pending ${deps})
            endif()
        endif()
    endwhile()
    set(${out} ${seen} PARENT_SCOPE)
endfunction()

# TRUE in <out> when <lib> is a library of windows: a *_ui library, or Qt's widgets under either
# of its names.
function(tolvaster_is_widget_library out lib)
    if(lib MATCHES "_ui$" OR lib MATCHES "^Qt6?::(Widgets|PrintSupport|SvgWidgets|OpenGLWidgets)$")
        set(${out} TRUE PARENT_SCOPE)
    else()
        set(${out} FALSE PARENT_SCOPE)
    endif()
endfunction()

# Sets <out> to the room of a library (platform_core -> platform, tolvaster -> app), or to ""
# when it belongs to none.
function(_tolvaster_room out lib)
    set(room "")
    if(lib STREQUAL "tolvaster")
        set(room app)
    elseif(lib MATCHES "^([a-z]+)_(core|ui)$")
        set(candidate ${CMAKE_MATCH_1})
        if("${TOLVASTER_ROOM_RANKS}" MATCHES "(^|;)${candidate}=")
            set(room ${candidate})
        endif()
    endif()
    set(${out} ${room} PARENT_SCOPE)
endfunction()

function(_tolvaster_rank out room)
    set(rank "")
    foreach(entry ${TOLVASTER_ROOM_RANKS})
        if(entry MATCHES "^${room}=([0-9]+)$")
            set(rank ${CMAKE_MATCH_1})
        endif()
    endforeach()
    set(${out} ${rank} PARENT_SCOPE)
endfunction()

# Stops the configure at the first link that breaks the rules above.
function(tolvaster_check_layers)
    set(libraries tolvaster)
    foreach(entry ${TOLVASTER_ROOM_RANKS})
        string(REGEX REPLACE "=.*" "" room ${entry})
        foreach(kind core ui)
            if(TARGET ${room}_${kind})
                list(APPEND libraries ${room}_${kind})
            endif()
        endforeach()
    endforeach()
    foreach(lib ${libraries})
        _tolvaster_room(room ${lib})
        _tolvaster_rank(rank "${room}")
        get_target_property(direct ${lib} LINK_LIBRARIES)
        get_target_property(interface ${lib} INTERFACE_LINK_LIBRARIES)
        set(links)
        foreach(l ${direct} ${interface})
            if(l AND NOT l MATCHES "-NOTFOUND$")
                list(APPEND links ${l})
            endif()
        endforeach()
        tolvaster_link_closure(closure ${links})
        foreach(reached ${closure})
            tolvaster_is_widget_library(widgets ${reached})
            if(lib MATCHES "_core$" AND widgets)
                message(FATAL_ERROR
                    "${lib} links ${reached}: a core library is free of widgets and printers")
            endif()
            _tolvaster_room(reached_room ${reached})
            if(reached_room STREQUAL "" OR reached_room STREQUAL room)
                continue()
            endif()
            _tolvaster_rank(reached_rank "${reached_room}")
            if(reached_rank GREATER rank)
                message(FATAL_ERROR "${lib} links ${reached}: the ${room} room (rank ${rank}) "
                                    "may not use the higher ${reached_room} room "
                                    "(rank ${reached_rank})")
            endif()
            if(rank EQUAL TOLVASTER_SUBSYSTEM_RANK AND reached_rank EQUAL TOLVASTER_SUBSYSTEM_RANK
               AND lib MATCHES "_ui$" AND reached MATCHES "_ui$")
                message(FATAL_ERROR
                    "${lib} links ${reached}: only the program joins subsystems' windows")
            endif()
        endforeach()
        if(lib IN_LIST closure)
            message(FATAL_ERROR "${lib} links itself through the libraries it links: a cycle")
        endif()
    endforeach()
endfunction()
