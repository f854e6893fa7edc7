# The kernel family's parsers of outside input: the command-line splitter, the
# path conversions and the expansion of environment variables, compiled into
# the target so that they are instrumented.
add_executable(fuzz_kernel_cmdline ${CMAKE_CURRENT_LIST_DIR}/fuzz_kernel_cmdline.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../platform/src/kernel/cmdline.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../platform/src/kernel/environment.cpp)
target_include_directories(fuzz_kernel_cmdline PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../platform/src)
target_compile_options(fuzz_kernel_cmdline PRIVATE ${QIV_FUZZ_FLAGS})
target_link_options(fuzz_kernel_cmdline PRIVATE ${QIV_FUZZ_FLAGS})
target_link_libraries(fuzz_kernel_cmdline PRIVATE qivplatform)
