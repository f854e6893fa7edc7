# The ".pmd" reader of the definition converter and the slot readers of the
# form model's work area, compiled into the target so that they are
# instrumented.
set(QIV_CODECONV_DIR ${CMAKE_CURRENT_LIST_DIR}/../libs/qivcodeconv)
set(QIV_FORMFILE_DIR ${CMAKE_CURRENT_LIST_DIR}/../model/formfile)
file(GLOB QIV_FORMFILE_CNV_SOURCES CONFIGURE_DEPENDS ${QIV_FORMFILE_DIR}/src/smdconverter*.cpp)
add_executable(fuzz_pmd_reader ${CMAKE_CURRENT_LIST_DIR}/fuzz_pmd_reader.cpp
    ${QIV_CODECONV_DIR}/src/codeconv.cpp ${QIV_CODECONV_DIR}/src/pmdformat.cpp ${QIV_FORMFILE_CNV_SOURCES}
    ${CMAKE_CURRENT_LIST_DIR}/../model/formmng/src/blockinfo.cpp)
target_include_directories(fuzz_pmd_reader PRIVATE ${QIV_CODECONV_DIR}/include ${QIV_CODECONV_DIR}/src
    ${QIV_FORMFILE_DIR}/include ${CMAKE_CURRENT_LIST_DIR}/../model/formmng/include
    ${CMAKE_CURRENT_LIST_DIR}/../items/itemmodel/include)
target_compile_options(fuzz_pmd_reader PRIVATE ${QIV_FUZZ_FLAGS})
target_link_options(fuzz_pmd_reader PRIVATE ${QIV_FUZZ_FLAGS})
target_link_libraries(fuzz_pmd_reader PRIVATE qivplatform)
