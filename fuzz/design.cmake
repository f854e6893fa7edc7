# The designer's command line and start requests. The parser is compiled
# into the target so that it is instrumented.
add_executable(fuzz_startreq ${CMAKE_CURRENT_LIST_DIR}/fuzz_startreq.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../design/shell/src/startreq.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../design/document/src/startname.cpp)
target_include_directories(fuzz_startreq PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../design/shell/include
    ${CMAKE_CURRENT_LIST_DIR}/../design/document/include)
target_compile_options(fuzz_startreq PRIVATE ${QIV_FUZZ_FLAGS})
target_link_options(fuzz_startreq PRIVATE ${QIV_FUZZ_FLAGS})
# The rest of the shell and the form document the request names from their libraries.
target_link_libraries(fuzz_startreq PRIVATE qivdesigner)
