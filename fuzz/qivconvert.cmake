# The converter's synchronisation of a print script with a form definition,
# its sources compiled with the fuzz flags over the engine's instrumented
# modules (the engine's reader of the definition and its messages).
include(${CMAKE_CURRENT_LIST_DIR}/engine.cmake)
file(GLOB QIV_FUZZ_CONVERT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/qivconvert/src/*.cpp)
list(FILTER QIV_FUZZ_CONVERT_SOURCES EXCLUDE REGEX "main\\.cpp$")
add_executable(fuzz_qivconvert ${CMAKE_CURRENT_LIST_DIR}/fuzz_qivconvert.cpp ${QIV_FUZZ_CONVERT_SOURCES})
target_include_directories(fuzz_qivconvert PRIVATE ${CMAKE_SOURCE_DIR}/tools/qivconvert/include)
target_compile_options(fuzz_qivconvert PRIVATE ${QIV_FUZZ_FLAGS})
target_link_options(fuzz_qivconvert PRIVATE ${QIV_FUZZ_FLAGS})
target_link_libraries(fuzz_qivconvert PRIVATE fuzz_qivengine_objects qivmedia qivscript)
