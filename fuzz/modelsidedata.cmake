# The group side-data reader of the form model, with the grouping and the
# identity lists compiled into the target (and the item library beside them)
# so that they are instrumented.
include(${CMAKE_CURRENT_LIST_DIR}/itemslib.cmake)
set(QIV_FORMMNG_DIR ${CMAKE_CURRENT_LIST_DIR}/../model/formmng)
add_executable(fuzz_model_sidedata ${CMAKE_CURRENT_LIST_DIR}/fuzz_model_sidedata.cpp
    ${QIV_FORMMNG_DIR}/src/mnggroupitem.cpp ${QIV_FORMMNG_DIR}/src/mnggroupitem_edit.cpp
    ${QIV_FORMMNG_DIR}/src/mnggroupitem_psf.cpp ${QIV_FORMMNG_DIR}/src/psflist.cpp)
target_include_directories(fuzz_model_sidedata PRIVATE ${QIV_FORMMNG_DIR}/include ${QIV_FORMMNG_DIR}/src)
target_compile_options(fuzz_model_sidedata PRIVATE ${QIV_FUZZ_FLAGS})
target_link_options(fuzz_model_sidedata PRIVATE ${QIV_FUZZ_FLAGS})
target_link_libraries(fuzz_model_sidedata PRIVATE fuzz_qivitems_objects)
