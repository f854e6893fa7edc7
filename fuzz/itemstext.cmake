# The text items' record readers, with the item library compiled into the
# target so that the readers are instrumented.
include(${CMAKE_CURRENT_LIST_DIR}/itemslib.cmake)
add_executable(fuzz_items_text ${CMAKE_CURRENT_LIST_DIR}/fuzz_items_text.cpp)
target_compile_options(fuzz_items_text PRIVATE ${QIV_FUZZ_FLAGS})
target_link_options(fuzz_items_text PRIVATE ${QIV_FUZZ_FLAGS})
target_link_libraries(fuzz_items_text PRIVATE fuzz_qivitems_objects)
