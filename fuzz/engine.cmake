# Engine: the engine's modules compiled once with the fuzz flags, so that they
# are instrumented along with each harness, and the targets built on them.
include_guard(GLOBAL)
file(GLOB QIV_FUZZ_ENGINE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/engine/src/*.cpp)
add_library(fuzz_qivengine_objects OBJECT ${QIV_FUZZ_ENGINE_SOURCES})
target_include_directories(fuzz_qivengine_objects PUBLIC
    ${CMAKE_SOURCE_DIR}/engine/include ${CMAKE_SOURCE_DIR}/engine/src ${CMAKE_SOURCE_DIR}/engine/res)
target_compile_options(fuzz_qivengine_objects PRIVATE ${QIV_FUZZ_FLAGS})
target_link_libraries(fuzz_qivengine_objects PUBLIC qivplatform qivlog qivcmnutil qivfolder qivcharconv
    qivdecimal qivdatabase qivmedia qivdivide Qt6::Widgets)
if(TARGET qivscript)
    target_link_libraries(fuzz_qivengine_objects PUBLIC qivscript)
endif()

# qiv_add_engine_fuzz_target(<name>): fuzz/<name>.cpp over the engine.
function(qiv_add_engine_fuzz_target name)
    add_executable(${name} ${name}.cpp)
    target_compile_options(${name} PRIVATE ${QIV_FUZZ_FLAGS})
    target_link_options(${name} PRIVATE ${QIV_FUZZ_FLAGS})
    target_link_libraries(${name} PRIVATE fuzz_qivengine_objects)
endfunction()

# The installation configuration reader and the input line reader.
qiv_add_engine_fuzz_target(fuzz_engine_config)
qiv_add_engine_fuzz_target(fuzz_engine_lines)
