# Engine: the print-script parser and the CAL expression evaluator, with the
# engine's modules compiled into each target (QIV_FUZZ_ENGINE_SOURCES comes
# from engine.cmake).
foreach(target fuzz_engine_script fuzz_engine_cal)
    add_executable(${target} ${target}.cpp ${QIV_FUZZ_ENGINE_SOURCES})
    target_include_directories(${target} PRIVATE
        ${CMAKE_SOURCE_DIR}/engine/include ${CMAKE_SOURCE_DIR}/engine/src ${CMAKE_SOURCE_DIR}/engine/res)
    target_compile_options(${target} PRIVATE ${QIV_FUZZ_FLAGS})
    target_link_options(${target} PRIVATE ${QIV_FUZZ_FLAGS})
    target_link_libraries(${target} PRIVATE qivplatform qivlog qivcmnutil qivfolder qivcharconv qivdecimal
        qivdatabase Qt6::Widgets)
    if(TARGET qivscript)
        target_link_libraries(${target} PRIVATE qivscript)
    endif()
endforeach()
