# Engine: the installation configuration reader and the input line reader.
# The engine's modules are compiled into each target so that they are
# instrumented along with the harness.
file(GLOB QIV_FUZZ_ENGINE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/engine/src/*.cpp)
foreach(target fuzz_engine_config fuzz_engine_lines)
    add_executable(${target} ${target}.cpp ${QIV_FUZZ_ENGINE_SOURCES})
    target_include_directories(${target} PRIVATE
        ${CMAKE_SOURCE_DIR}/engine/include ${CMAKE_SOURCE_DIR}/engine/src ${CMAKE_SOURCE_DIR}/engine/res)
    target_compile_options(${target} PRIVATE ${QIV_FUZZ_FLAGS})
    target_link_options(${target} PRIVATE ${QIV_FUZZ_FLAGS})
    target_link_libraries(${target} PRIVATE qivplatform qivlog qivcmnutil qivfolder qivcharconv qivdecimal qivdatabase Qt6::Widgets)
endforeach()
