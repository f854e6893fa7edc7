# The installer's utilities: the login shells' drop-in line editor and the web
# folder's argument list and name checks, compiled in to be instrumented.
add_executable(fuzz_setup_pathlines ${CMAKE_CURRENT_LIST_DIR}/fuzz_setup_pathlines.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../setup/qivstartup/src/pathlines.cpp)
target_include_directories(fuzz_setup_pathlines PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../setup/qivstartup/include)

add_executable(fuzz_setup_webparms ${CMAKE_CURRENT_LIST_DIR}/fuzz_setup_webparms.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../setup/qivwebdir/src/webdir.cpp)
target_include_directories(fuzz_setup_webparms PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../setup/qivwebdir/include)
target_link_libraries(fuzz_setup_webparms PRIVATE qivplatform)

foreach(target fuzz_setup_pathlines fuzz_setup_webparms)
    target_compile_options(${target} PRIVATE ${QIV_FUZZ_FLAGS})
    target_link_options(${target} PRIVATE ${QIV_FUZZ_FLAGS})
endforeach()
