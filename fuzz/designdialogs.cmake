# The designer dialogs' initial-value store and form-definition property
# data over a damaged profile; their sources are compiled into the target so
# that they are instrumented.
add_executable(fuzz_initvalue ${CMAKE_CURRENT_LIST_DIR}/fuzz_initvalue.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../design/dialogs/src/initvalue.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../design/dialogs/src/meddesinfo.cpp)
target_include_directories(fuzz_initvalue PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../design/dialogs/include)
target_compile_options(fuzz_initvalue PRIVATE ${QIV_FUZZ_FLAGS})
target_link_options(fuzz_initvalue PRIVATE ${QIV_FUZZ_FLAGS})
target_link_libraries(fuzz_initvalue PRIVATE qivmodel)
