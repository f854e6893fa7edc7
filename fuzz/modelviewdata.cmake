# The reader of the page layout's side data, compiled into the target with
# the layout and the partitions so that they are instrumented.
include(${CMAKE_CURRENT_LIST_DIR}/itemslib.cmake)
set(QIV_VIEWDATA_DIR ${CMAKE_CURRENT_LIST_DIR}/../model/formmng)
file(GLOB QIV_VIEWDATA_POS_SOURCES CONFIGURE_DEPENDS ${QIV_VIEWDATA_DIR}/src/pos*.cpp)
add_executable(fuzz_model_viewdata ${CMAKE_CURRENT_LIST_DIR}/fuzz_model_viewdata.cpp ${QIV_VIEWDATA_POS_SOURCES}
    ${QIV_VIEWDATA_DIR}/src/medgroup.cpp ${QIV_VIEWDATA_DIR}/src/medconst.cpp ${QIV_VIEWDATA_DIR}/src/grid.cpp
    ${QIV_VIEWDATA_DIR}/src/blockinfo.cpp)
target_include_directories(fuzz_model_viewdata PRIVATE ${QIV_VIEWDATA_DIR}/include ${QIV_VIEWDATA_DIR}/tests)
target_compile_options(fuzz_model_viewdata PRIVATE ${QIV_FUZZ_FLAGS})
target_link_options(fuzz_model_viewdata PRIVATE ${QIV_FUZZ_FLAGS})
target_link_libraries(fuzz_model_viewdata PRIVATE fuzz_qivitems_objects)
