# The window layer's readers of other programs' clipboard content: text in
# the encoding its type names, pictures as image files, numbered formats. The
# readers are compiled into the target so that they are instrumented.
add_executable(fuzz_wnd_clipboard ${CMAKE_CURRENT_LIST_DIR}/fuzz_wnd_clipboard.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../platform/src/windows/clipboard_foreign.cpp)
target_include_directories(fuzz_wnd_clipboard PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../platform/src)
target_compile_options(fuzz_wnd_clipboard PRIVATE ${QIV_FUZZ_FLAGS})
target_link_options(fuzz_wnd_clipboard PRIVATE ${QIV_FUZZ_FLAGS})
target_link_libraries(fuzz_wnd_clipboard PRIVATE qivplatform Qt6::Gui)
