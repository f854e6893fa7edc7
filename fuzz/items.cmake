# The form item record and clipboard readers of the item library: the form
# item sources they use are compiled into the target so that the readers and
# the record conversions they call are instrumented.
set(QIV_ITEMS_DIR ${CMAKE_CURRENT_LIST_DIR}/../items/itemmodel)
add_executable(fuzz_items_records ${CMAKE_CURRENT_LIST_DIR}/fuzz_items_records.cpp
    ${QIV_ITEMS_DIR}/src/medrecords.cpp ${QIV_ITEMS_DIR}/src/itembase.cpp ${QIV_ITEMS_DIR}/src/itemed.cpp
    ${QIV_ITEMS_DIR}/src/meditem.cpp ${QIV_ITEMS_DIR}/src/propertydata.cpp ${QIV_ITEMS_DIR}/src/itemsheet.cpp)
target_include_directories(fuzz_items_records PRIVATE ${QIV_ITEMS_DIR}/include ${QIV_ITEMS_DIR}/src)
target_compile_options(fuzz_items_records PRIVATE ${QIV_FUZZ_FLAGS})
target_link_options(fuzz_items_records PRIVATE ${QIV_FUZZ_FLAGS})
target_link_libraries(fuzz_items_records PRIVATE qivcommon qivplatform)
