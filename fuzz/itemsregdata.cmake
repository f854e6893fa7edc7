# The point, size and byte-string readers of the initial-value store: the
# store's source is compiled into the target so that the readers are
# instrumented; it needs only the platform layer.
set(QIV_ITEMS_REGDATA_DIR ${CMAKE_CURRENT_LIST_DIR}/../items/itemmodel)
add_executable(fuzz_items_regdata ${CMAKE_CURRENT_LIST_DIR}/fuzz_items_regdata.cpp
    ${QIV_ITEMS_REGDATA_DIR}/src/registrydata.cpp)
target_include_directories(fuzz_items_regdata PRIVATE ${QIV_ITEMS_REGDATA_DIR}/include ${QIV_ITEMS_REGDATA_DIR}/src)
target_compile_options(fuzz_items_regdata PRIVATE ${QIV_FUZZ_FLAGS})
target_link_options(fuzz_items_regdata PRIVATE ${QIV_FUZZ_FLAGS})
target_link_libraries(fuzz_items_regdata PRIVATE qivplatform)
