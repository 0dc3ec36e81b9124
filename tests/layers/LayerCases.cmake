# Links that break the rooms' order, each added on its own to a scratch copy of the project,
# with the words the configure must stop with. `sound` adds nothing: the copy must configure.
set(layer_cases
    sound
    core_links_widgets
    core_links_versionless_widgets
    core_links_print_support
    core_links_widgets_through_interface
    core_links_widgets_through_helper
    core_links_ui
    shared_room_links_subsystem_windows
    printing_windows_link_volume_windows
    printing_links_volume
    printing_links_forming
    subsystem_windows_link_each_other
    subsystems_link_in_a_circle)

set(sound_link "")
set(sound_refusal "")
set(core_links_widgets_link "target_link_libraries(forming_core PUBLIC Qt6::Widgets)")
set(core_links_widgets_refusal "forming_core links Qt6::Widgets: a core library")
set(core_links_versionless_widgets_link "target_link_libraries(forming_core PUBLIC Qt::Widgets)")
set(core_links_versionless_widgets_refusal "forming_core links Qt::Widgets: a core library")
set(core_links_print_support_link "target_link_libraries(forming_core PUBLIC Qt6::PrintSupport)")
set(core_links_print_support_refusal "forming_core links Qt6::PrintSupport: a core library")
set(core_links_widgets_through_interface_link
    "target_link_libraries(volume_core INTERFACE Qt6::Widgets)")
set(core_links_widgets_through_interface_refusal "volume_core links Qt6::Widgets: a core library")
set(core_links_widgets_through_helper_link
    "add_library(plot_helper INTERFACE)
target_link_libraries(plot_helper INTERFACE Qt6::Widgets)
target_link_libraries(volume_core PRIVATE plot_helper)")
set(core_links_widgets_through_helper_refusal "volume_core links Qt6::Widgets: a core library")
set(core_links_ui_link "target_link_libraries(volume_core PUBLIC volume_ui)")
set(core_links_ui_refusal "volume_core links volume_ui: a core library")
set(shared_room_links_subsystem_windows_link "target_link_libraries(forms_ui PUBLIC forming_ui)")
set(shared_room_links_subsystem_windows_refusal "forms_ui links forming_ui: the forms room")
set(printing_windows_link_volume_windows_link "target_link_libraries(printing_ui PUBLIC volume_ui)")
set(printing_windows_link_volume_windows_refusal "printing_ui links volume_ui: the printing room")
set(printing_links_volume_link "target_link_libraries(printing_core PUBLIC volume_core)")
set(printing_links_volume_refusal "printing_core links volume_core: the printing room")
set(printing_links_forming_link "target_link_libraries(printing_core PUBLIC forming_core)")
set(printing_links_forming_refusal "printing_core links forming_core: the printing room")
set(subsystem_windows_link_each_other_link "target_link_libraries(volume_ui PUBLIC forming_ui)")
set(subsystem_windows_link_each_other_refusal
    "volume_ui links forming_ui: only the program joins subsystems' windows")
set(subsystems_link_in_a_circle_link "target_link_libraries(workbench_core PUBLIC forming_core)
target_link_libraries(forming_core PUBLIC workbench_core)")
set(subsystems_link_in_a_circle_refusal "workbench_core links itself through the libraries it links")
