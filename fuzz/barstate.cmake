# The reader of saved bar places (the docking site's profile entries). The
# reader is compiled into the target so that it is instrumented.
add_executable(fuzz_barstate ${CMAKE_CURRENT_LIST_DIR}/fuzz_barstate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../platform/src/framework/barstate.cpp)
target_include_directories(fuzz_barstate PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../platform/src)
target_compile_options(fuzz_barstate PRIVATE ${QIV_FUZZ_FLAGS})
target_link_options(fuzz_barstate PRIVATE ${QIV_FUZZ_FLAGS})
target_link_libraries(fuzz_barstate PRIVATE qivplatform)
