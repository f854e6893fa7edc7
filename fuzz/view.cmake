# The form view's item tracker: rectangles and points through its
# adjustment. The tracker is compiled into the target so that it is
# instrumented; the rest comes from the designer's library.
add_executable(fuzz_itemtracker ${CMAKE_CURRENT_LIST_DIR}/fuzz_itemtracker.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../design/view/src/itemtracker.cpp)
target_include_directories(fuzz_itemtracker PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../design/view/include)
target_compile_options(fuzz_itemtracker PRIVATE ${QIV_FUZZ_FLAGS})
target_link_options(fuzz_itemtracker PRIVATE ${QIV_FUZZ_FLAGS})
target_link_libraries(fuzz_itemtracker PRIVATE qivdesigner)

# The form view's scaling of a selection resized on drop.
add_executable(fuzz_dropscale ${CMAKE_CURRENT_LIST_DIR}/fuzz_dropscale.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../design/view/src/dropscale.cpp)
target_include_directories(fuzz_dropscale PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../design/view/include)
target_compile_options(fuzz_dropscale PRIVATE ${QIV_FUZZ_FLAGS})
target_link_options(fuzz_dropscale PRIVATE ${QIV_FUZZ_FLAGS})
target_link_libraries(fuzz_dropscale PRIVATE qivdesigner)

# The in-place editor's shown and committed texts.
add_executable(fuzz_inplacetext ${CMAKE_CURRENT_LIST_DIR}/fuzz_inplacetext.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../design/view/src/inplacetext.cpp)
target_include_directories(fuzz_inplacetext PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../design/view/include)
target_compile_options(fuzz_inplacetext PRIVATE ${QIV_FUZZ_FLAGS})
target_link_options(fuzz_inplacetext PRIVATE ${QIV_FUZZ_FLAGS})
target_link_libraries(fuzz_inplacetext PRIVATE qivdesigner)
