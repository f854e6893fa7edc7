# The print stream's attribute lines, page slots and date pictures. The readers are compiled
# into the target so that they are instrumented.
add_executable(fuzz_printstream_attr ${CMAKE_CURRENT_LIST_DIR}/fuzz_printstream_attr.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../libs/qivprintstream/src/streamattr.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../libs/qivprintstream/src/slotdecode.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../libs/qivprintstream/src/datepicture.cpp)
target_include_directories(fuzz_printstream_attr PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/../libs/qivprintstream/src ${CMAKE_CURRENT_LIST_DIR}/../libs/qivprintstream/include)
target_compile_options(fuzz_printstream_attr PRIVATE ${QIV_FUZZ_FLAGS})
target_link_options(fuzz_printstream_attr PRIVATE ${QIV_FUZZ_FLAGS})
target_link_libraries(fuzz_printstream_attr PRIVATE qivplatform qivscript)
