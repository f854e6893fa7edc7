# The publishing journal of a form's work files: its reader is compiled into
# the target so that it is instrumented.
add_executable(fuzz_publish_journal ${CMAKE_CURRENT_LIST_DIR}/fuzz_publish_journal.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../libs/qivcmnutil/src/publish.cpp)
target_include_directories(fuzz_publish_journal PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../libs/qivcmnutil/include)
target_compile_options(fuzz_publish_journal PRIVATE ${QIV_FUZZ_FLAGS})
target_link_options(fuzz_publish_journal PRIVATE ${QIV_FUZZ_FLAGS})
target_link_libraries(fuzz_publish_journal PRIVATE qivplatform)
