# The form document's readers of the three clipboard blocks (and their
# writers, which write back what was read), compiled into the target so that
# they are instrumented; the rest of the document from its library.
add_executable(fuzz_clipboard_blocks ${CMAKE_CURRENT_LIST_DIR}/fuzz_clipboard_blocks.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../design/document/src/clipread.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../design/document/src/clipblocks.cpp)
target_compile_options(fuzz_clipboard_blocks PRIVATE ${QIV_FUZZ_FLAGS})
target_link_options(fuzz_clipboard_blocks PRIVATE ${QIV_FUZZ_FLAGS})
target_link_libraries(fuzz_clipboard_blocks PRIVATE qivdocument)
