# Engine: the input records cut into item values over the fixture forms of
# the engine's tests (the form reader's provider seam, and forms saved by the
# form model), on the engine's modules of engine.cmake.
include(${CMAKE_CURRENT_SOURCE_DIR}/engine.cmake)
qiv_add_engine_fuzz_target(fuzz_engine_dataread)
target_include_directories(fuzz_engine_dataread PRIVATE ${CMAKE_SOURCE_DIR}/engine/tests)  # the fixture forms
# The forms saved by the form model, read by the real reader.
target_sources(fuzz_engine_dataread PRIVATE ${CMAKE_SOURCE_DIR}/engine/tests/savedforms.cpp)
target_include_directories(fuzz_engine_dataread PRIVATE ${CMAKE_SOURCE_DIR}/items/itemmodel/include)
target_link_libraries(fuzz_engine_dataread PRIVATE qivmodel qivitems)
