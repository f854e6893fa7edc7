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

# Items made from arbitrary catalogue entry values.
add_executable(fuzz_entryitem ${CMAKE_CURRENT_LIST_DIR}/fuzz_entryitem.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../design/view/src/entryitem.cpp)
target_include_directories(fuzz_entryitem PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../design/view/include)
target_compile_options(fuzz_entryitem PRIVATE ${QIV_FUZZ_FLAGS})
target_link_options(fuzz_entryitem PRIVATE ${QIV_FUZZ_FLAGS})
target_link_libraries(fuzz_entryitem PRIVATE qivdesigner)

# The clipboard picture reader with the image tool's preparation of a
# mainframe overlay's image.
add_executable(fuzz_clipimage ${CMAKE_CURRENT_LIST_DIR}/fuzz_clipimage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../design/view/src/viewclip.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../libs/qivcommon/src/dibitmap.cpp)
target_include_directories(fuzz_clipimage PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../design/view/include)
target_compile_options(fuzz_clipimage PRIVATE ${QIV_FUZZ_FLAGS})
target_link_options(fuzz_clipimage PRIVATE ${QIV_FUZZ_FLAGS})
target_link_libraries(fuzz_clipimage PRIVATE qivdesigner)
# The group tree's label edits ended with arbitrary bytes. The tree is
# compiled into the target so that it is instrumented.
add_executable(fuzz_grouptree_labels ${CMAKE_CURRENT_LIST_DIR}/fuzz_grouptree_labels.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../design/view/src/grouptree.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../design/view/src/grouptreeedit.cpp)
target_compile_options(fuzz_grouptree_labels PRIVATE ${QIV_FUZZ_FLAGS})
target_link_options(fuzz_grouptree_labels PRIVATE ${QIV_FUZZ_FLAGS})
target_link_libraries(fuzz_grouptree_labels PRIVATE qivdesigner)
# The in-place editor's shown and committed texts.
add_executable(fuzz_inplacetext ${CMAKE_CURRENT_LIST_DIR}/fuzz_inplacetext.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../design/view/src/inplacetext.cpp)
target_include_directories(fuzz_inplacetext PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../design/view/include)
target_compile_options(fuzz_inplacetext PRIVATE ${QIV_FUZZ_FLAGS})
target_link_options(fuzz_inplacetext PRIVATE ${QIV_FUZZ_FLAGS})
target_link_libraries(fuzz_inplacetext PRIVATE qivdesigner)
# The record tree's label edits ended with arbitrary bytes. The tree's
# commands are compiled into the target so that they are instrumented.
add_executable(fuzz_recordtree_labels ${CMAKE_CURRENT_LIST_DIR}/fuzz_recordtree_labels.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../design/view/src/recordtreecmd.cpp)
target_compile_options(fuzz_recordtree_labels PRIVATE ${QIV_FUZZ_FLAGS})
target_link_options(fuzz_recordtree_labels PRIVATE ${QIV_FUZZ_FLAGS})
target_link_libraries(fuzz_recordtree_labels PRIVATE qivdesigner)
