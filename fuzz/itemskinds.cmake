# The record readers of the rectangle, bar-code, media, record and special
# items, the buttons, choice items and entry fields, with the item library
# compiled into the target so that the readers are instrumented.
include(${CMAKE_CURRENT_LIST_DIR}/itemslib.cmake)
add_executable(fuzz_items_kinds ${CMAKE_CURRENT_LIST_DIR}/fuzz_items_kinds.cpp)
target_compile_options(fuzz_items_kinds PRIVATE ${QIV_FUZZ_FLAGS})
target_link_options(fuzz_items_kinds PRIVATE ${QIV_FUZZ_FLAGS})
target_link_libraries(fuzz_items_kinds PRIVATE fuzz_qivitems_objects)
