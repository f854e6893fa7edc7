# The partition record reader and the form header checks of the form model,
# compiled into the target with the item library so that they are
# instrumented.
include(${CMAKE_CURRENT_LIST_DIR}/itemslib.cmake)
set(QIV_FORMMNG_DIR ${CMAKE_CURRENT_LIST_DIR}/../model/formmng)
add_executable(fuzz_model_partitions ${CMAKE_CURRENT_LIST_DIR}/fuzz_model_partitions.cpp
    ${QIV_FORMMNG_DIR}/src/medgroup.cpp ${QIV_FORMMNG_DIR}/src/medconst.cpp ${QIV_FORMMNG_DIR}/src/grid.cpp)
target_include_directories(fuzz_model_partitions PRIVATE ${QIV_FORMMNG_DIR}/include)
target_compile_options(fuzz_model_partitions PRIVATE ${QIV_FUZZ_FLAGS})
target_link_options(fuzz_model_partitions PRIVATE ${QIV_FUZZ_FLAGS})
target_link_libraries(fuzz_model_partitions PRIVATE fuzz_qivitems_objects)
