# The overlay file reader (and the writer on what it read), over the form
# model's instrumented objects.
include(${CMAKE_CURRENT_LIST_DIR}/modellib.cmake)
add_executable(fuzz_ovd_reader ${CMAKE_CURRENT_LIST_DIR}/fuzz_ovd_reader.cpp)
target_compile_options(fuzz_ovd_reader PRIVATE ${QIV_FUZZ_FLAGS})
target_link_options(fuzz_ovd_reader PRIVATE ${QIV_FUZZ_FLAGS})
target_link_libraries(fuzz_ovd_reader PRIVATE fuzz_qivmodel_objects fuzz_qivitems_objects)
