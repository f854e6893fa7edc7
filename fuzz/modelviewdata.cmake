# The reader of the page layout's side data, over the form model's
# instrumented objects.
include(${CMAKE_CURRENT_LIST_DIR}/modellib.cmake)
add_executable(fuzz_model_viewdata ${CMAKE_CURRENT_LIST_DIR}/fuzz_model_viewdata.cpp)
target_include_directories(fuzz_model_viewdata PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../model/formmng/tests)
target_compile_options(fuzz_model_viewdata PRIVATE ${QIV_FUZZ_FLAGS})
target_link_options(fuzz_model_viewdata PRIVATE ${QIV_FUZZ_FLAGS})
target_link_libraries(fuzz_model_viewdata PRIVATE fuzz_qivmodel_objects fuzz_qivitems_objects)
