# The record readers of the rectangle, bar-code, media, record and special
# items, the buttons, choice items and entry fields; their sources are
# compiled into the target so that the readers are instrumented, the rest of
# the item library is linked.
set(QIV_ITEMS_DIR ${CMAKE_CURRENT_LIST_DIR}/../items/itemmodel)
add_executable(fuzz_items_kinds ${CMAKE_CURRENT_LIST_DIR}/fuzz_items_kinds.cpp
    ${QIV_ITEMS_DIR}/src/medbarcode.cpp ${QIV_ITEMS_DIR}/src/medrect.cpp ${QIV_ITEMS_DIR}/src/medrecord.cpp
    ${QIV_ITEMS_DIR}/src/medspecial.cpp ${QIV_ITEMS_DIR}/src/medbutton.cpp ${QIV_ITEMS_DIR}/src/medchoice.cpp
    ${QIV_ITEMS_DIR}/src/medentry.cpp)
target_include_directories(fuzz_items_kinds PRIVATE ${QIV_ITEMS_DIR}/include ${QIV_ITEMS_DIR}/src)
target_compile_options(fuzz_items_kinds PRIVATE ${QIV_FUZZ_FLAGS})
target_link_options(fuzz_items_kinds PRIVATE ${QIV_FUZZ_FLAGS})
target_link_libraries(fuzz_items_kinds PRIVATE qivitems qivcommon qivplatform)
