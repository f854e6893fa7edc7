# The text items' record readers: the text item sources are compiled into
# the target so that the readers are instrumented, the rest of the item
# library is linked.
set(QIV_ITEMS_DIR ${CMAKE_CURRENT_LIST_DIR}/../items/itemmodel)
add_executable(fuzz_items_text ${CMAKE_CURRENT_LIST_DIR}/fuzz_items_text.cpp
    ${QIV_ITEMS_DIR}/src/medtext.cpp ${QIV_ITEMS_DIR}/src/medtextkinds.cpp ${QIV_ITEMS_DIR}/src/medtextnum.cpp)
target_include_directories(fuzz_items_text PRIVATE ${QIV_ITEMS_DIR}/include ${QIV_ITEMS_DIR}/src)
target_compile_options(fuzz_items_text PRIVATE ${QIV_FUZZ_FLAGS})
target_link_options(fuzz_items_text PRIVATE ${QIV_FUZZ_FLAGS})
target_link_libraries(fuzz_items_text PRIVATE qivitems qivcommon qivplatform)
