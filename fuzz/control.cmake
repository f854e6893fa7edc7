# The control's block decoder; its source is compiled into the target so that
# it is instrumented.
add_executable(fuzz_trnz4 ${CMAKE_CURRENT_LIST_DIR}/fuzz_trnz4.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../control/src/trnz4.cpp)
target_include_directories(fuzz_trnz4 PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../control/include)
target_compile_options(fuzz_trnz4 PRIVATE ${QIV_FUZZ_FLAGS})
target_link_options(fuzz_trnz4 PRIVATE ${QIV_FUZZ_FLAGS})

# The control's property-bag reader, with the property table it reads into.
add_executable(fuzz_ctrl_propbag ${CMAKE_CURRENT_LIST_DIR}/fuzz_ctrl_propbag.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../control/src/propbag.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../control/src/qivctrlprops.cpp)
target_include_directories(fuzz_ctrl_propbag PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../control/include)
target_compile_options(fuzz_ctrl_propbag PRIVATE ${QIV_FUZZ_FLAGS})
target_link_options(fuzz_ctrl_propbag PRIVATE ${QIV_FUZZ_FLAGS})
target_link_libraries(fuzz_ctrl_propbag PRIVATE qivplatform)
