# The base-info file reader of the form access library. The catalogue and
# its reader are compiled into the target so that they are instrumented.
add_executable(fuzz_baseinfo ${CMAKE_CURRENT_LIST_DIR}/fuzz_baseinfo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../access/qivdocaccess/src/baseinfo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../access/qivdocaccess/src/basetable.cpp)
target_include_directories(fuzz_baseinfo PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/../access/qivdocaccess/include ${CMAKE_CURRENT_LIST_DIR}/../access/qivdocaccess/src)
target_compile_options(fuzz_baseinfo PRIVATE ${QIV_FUZZ_FLAGS})
target_link_options(fuzz_baseinfo PRIVATE ${QIV_FUZZ_FLAGS})
target_link_libraries(fuzz_baseinfo PRIVATE qivcommon qivplatform)
