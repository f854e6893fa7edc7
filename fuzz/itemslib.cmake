# The whole item library (items and their property sheets) compiled once
# with the fuzz flags, for the targets whose readers call into many of its
# kinds. Compiling some of its sources
# into a target and linking the shared library beside them would define
# every class of those sources twice in one process.
include_guard(GLOBAL)
set(QIV_ITEMS_LIB_DIR ${CMAKE_CURRENT_LIST_DIR}/../items/itemmodel)
set(QIV_SHEETS_LIB_DIR ${CMAKE_CURRENT_LIST_DIR}/../items/sheets)
file(GLOB QIV_ITEMS_LIB_SOURCES CONFIGURE_DEPENDS ${QIV_ITEMS_LIB_DIR}/src/*.cpp ${QIV_SHEETS_LIB_DIR}/src/*.cpp)
add_library(fuzz_qivitems_objects OBJECT ${QIV_ITEMS_LIB_SOURCES})
target_include_directories(fuzz_qivitems_objects PUBLIC ${QIV_ITEMS_LIB_DIR}/include ${QIV_ITEMS_LIB_DIR}/src
    ${QIV_SHEETS_LIB_DIR}/include ${QIV_SHEETS_LIB_DIR}/src ${CMAKE_CURRENT_LIST_DIR}/../libs/qivocr/include)
target_compile_options(fuzz_qivitems_objects PRIVATE ${QIV_FUZZ_FLAGS})
target_link_libraries(fuzz_qivitems_objects PUBLIC qivcommon qivvector qivpsfio qivplatform ${QIV_ZINT_LIB})
