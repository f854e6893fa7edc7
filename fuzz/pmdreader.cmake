# The ".pmd" reader of the definition converter, the slot readers of the
# form model's work area and the form loader behind them, over the form
# model's instrumented objects.
include(${CMAKE_CURRENT_LIST_DIR}/modellib.cmake)
add_executable(fuzz_pmd_reader ${CMAKE_CURRENT_LIST_DIR}/fuzz_pmd_reader.cpp)
target_compile_options(fuzz_pmd_reader PRIVATE ${QIV_FUZZ_FLAGS})
target_link_options(fuzz_pmd_reader PRIVATE ${QIV_FUZZ_FLAGS})
target_link_libraries(fuzz_pmd_reader PRIVATE fuzz_qivmodel_objects fuzz_qivitems_objects)
