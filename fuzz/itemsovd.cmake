# The overlay clipboard block reader of the item library, with the item
# library compiled into the target so that the reader and the record
# conversions it calls are instrumented.
include(${CMAKE_CURRENT_LIST_DIR}/itemslib.cmake)
add_executable(fuzz_items_ovd ${CMAKE_CURRENT_LIST_DIR}/fuzz_items_ovd.cpp)
target_compile_options(fuzz_items_ovd PRIVATE ${QIV_FUZZ_FLAGS})
target_link_options(fuzz_items_ovd PRIVATE ${QIV_FUZZ_FLAGS})
target_link_libraries(fuzz_items_ovd PRIVATE fuzz_qivitems_objects)
