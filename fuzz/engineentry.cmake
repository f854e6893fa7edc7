# Engine: the entry's option values (logged vector, value checks, report
# attributes), on the engine's modules of engine.cmake.
include(${CMAKE_CURRENT_SOURCE_DIR}/engine.cmake)
qiv_add_engine_fuzz_target(fuzz_engine_entry)
