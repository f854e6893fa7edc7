# The form view's drawing-track limits. The limits are compiled into the
# target so that they are instrumented; the grid comes from the form model.
add_executable(fuzz_viewtrack ${CMAKE_CURRENT_LIST_DIR}/fuzz_viewtrack.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../design/view/src/tracklimits.cpp)
target_include_directories(fuzz_viewtrack PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../design/view/include)
target_compile_options(fuzz_viewtrack PRIVATE ${QIV_FUZZ_FLAGS})
target_link_options(fuzz_viewtrack PRIVATE ${QIV_FUZZ_FLAGS})
target_link_libraries(fuzz_viewtrack PRIVATE qivmodel)
