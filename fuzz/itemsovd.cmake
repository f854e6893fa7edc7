# The overlay clipboard block reader of the item library: the overlay object
# sources are compiled into the target so that the reader and the record
# conversions it calls are instrumented.
set(QIV_ITEMS_OVD_DIR ${CMAKE_CURRENT_LIST_DIR}/../items/itemmodel)
file(GLOB QIV_ITEMS_OVD_SOURCES
    ${QIV_ITEMS_OVD_DIR}/src/itembaseovd.cpp
    ${QIV_ITEMS_OVD_DIR}/src/ovd*.cpp
    ${QIV_ITEMS_OVD_DIR}/src/propertydataovd.cpp
    ${QIV_ITEMS_OVD_DIR}/src/itemlimits.cpp)
add_executable(fuzz_items_ovd ${CMAKE_CURRENT_LIST_DIR}/fuzz_items_ovd.cpp ${QIV_ITEMS_OVD_SOURCES})
target_include_directories(fuzz_items_ovd PRIVATE ${QIV_ITEMS_OVD_DIR}/include ${QIV_ITEMS_OVD_DIR}/src)
target_compile_options(fuzz_items_ovd PRIVATE ${QIV_FUZZ_FLAGS})
target_link_options(fuzz_items_ovd PRIVATE ${QIV_FUZZ_FLAGS})
target_link_libraries(fuzz_items_ovd PRIVATE qivplatform)
# The colour codes and the rest of the form-item side come from the item
# library itself; the overlay sources compiled here take precedence over it.
if(TARGET qivitems)
    target_link_libraries(fuzz_items_ovd PRIVATE qivitems)
endif()
# The limit tables use the common library's units.
if(TARGET qivcommon)
    target_link_libraries(fuzz_items_ovd PRIVATE qivcommon)
endif()
