# The partition record reader and the form header checks of the form model,
# over the form model's instrumented objects.
include(${CMAKE_CURRENT_LIST_DIR}/modellib.cmake)
add_executable(fuzz_model_partitions ${CMAKE_CURRENT_LIST_DIR}/fuzz_model_partitions.cpp)
target_compile_options(fuzz_model_partitions PRIVATE ${QIV_FUZZ_FLAGS})
target_link_options(fuzz_model_partitions PRIVATE ${QIV_FUZZ_FLAGS})
target_link_libraries(fuzz_model_partitions PRIVATE fuzz_qivmodel_objects fuzz_qivitems_objects)
