# Engine: the form names at the head of the records of a multi-form run, on
# the engine's modules of engine.cmake.
include(${CMAKE_CURRENT_SOURCE_DIR}/engine.cmake)
qiv_add_engine_fuzz_target(fuzz_engine_mform)
