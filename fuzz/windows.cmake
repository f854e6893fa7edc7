# The window layer's readers of compiled resources: dialog templates, menus
# and accelerator tables as the resource compiler writes them. The readers are
# compiled into the target so that they are instrumented.
add_executable(fuzz_wnd_templates ${CMAKE_CURRENT_LIST_DIR}/fuzz_wnd_templates.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../platform/src/windows/templates.cpp)
target_include_directories(fuzz_wnd_templates PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../platform/src)
target_compile_options(fuzz_wnd_templates PRIVATE ${QIV_FUZZ_FLAGS})
target_link_options(fuzz_wnd_templates PRIVATE ${QIV_FUZZ_FLAGS})
target_link_libraries(fuzz_wnd_templates PRIVATE qivplatform)
