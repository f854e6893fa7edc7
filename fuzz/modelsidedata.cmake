# The group side-data reader and the form's side-file read of the form
# model, with the whole form model's managers compiled into the target (and
# the item library beside them) so that they are instrumented.
include(${CMAKE_CURRENT_LIST_DIR}/itemslib.cmake)
set(QIV_FORMMNG_DIR ${CMAKE_CURRENT_LIST_DIR}/../model/formmng)
file(GLOB QIV_SIDEDATA_SOURCES CONFIGURE_DEPENDS ${QIV_FORMMNG_DIR}/src/*.cpp)
add_executable(fuzz_model_sidedata ${CMAKE_CURRENT_LIST_DIR}/fuzz_model_sidedata.cpp ${QIV_SIDEDATA_SOURCES})
target_include_directories(fuzz_model_sidedata PRIVATE ${QIV_FORMMNG_DIR}/include ${QIV_FORMMNG_DIR}/src)
target_compile_options(fuzz_model_sidedata PRIVATE ${QIV_FUZZ_FLAGS})
target_link_options(fuzz_model_sidedata PRIVATE ${QIV_FUZZ_FLAGS})
target_link_libraries(fuzz_model_sidedata PRIVATE fuzz_qivitems_objects qivscript qivcodeconv)
