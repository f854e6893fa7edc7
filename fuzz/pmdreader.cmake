# The ".pmd" reader of the definition converter, the slot readers of the
# form model's work area and the form loader behind them, compiled into the
# target (with the form model and the item library) so that they are
# instrumented.
include(${CMAKE_CURRENT_LIST_DIR}/itemslib.cmake)
set(QIV_CODECONV_DIR ${CMAKE_CURRENT_LIST_DIR}/../libs/qivcodeconv)
set(QIV_FORMFILE_DIR ${CMAKE_CURRENT_LIST_DIR}/../model/formfile)
set(QIV_PMD_FORMMNG_DIR ${CMAKE_CURRENT_LIST_DIR}/../model/formmng)
file(GLOB QIV_FORMFILE_SOURCES CONFIGURE_DEPENDS ${QIV_FORMFILE_DIR}/src/*.cpp)
file(GLOB QIV_PMD_FORMMNG_SOURCES CONFIGURE_DEPENDS ${QIV_PMD_FORMMNG_DIR}/src/*.cpp)
add_executable(fuzz_pmd_reader ${CMAKE_CURRENT_LIST_DIR}/fuzz_pmd_reader.cpp
    ${QIV_CODECONV_DIR}/src/codeconv.cpp ${QIV_CODECONV_DIR}/src/pmdformat.cpp ${QIV_FORMFILE_SOURCES}
    ${QIV_PMD_FORMMNG_SOURCES})
target_include_directories(fuzz_pmd_reader PRIVATE ${QIV_CODECONV_DIR}/include ${QIV_CODECONV_DIR}/src
    ${QIV_FORMFILE_DIR}/include ${QIV_FORMFILE_DIR}/src ${QIV_PMD_FORMMNG_DIR}/include
    ${QIV_PMD_FORMMNG_DIR}/src)
target_compile_options(fuzz_pmd_reader PRIVATE ${QIV_FUZZ_FLAGS})
target_link_options(fuzz_pmd_reader PRIVATE ${QIV_FUZZ_FLAGS})
target_link_libraries(fuzz_pmd_reader PRIVATE fuzz_qivitems_objects qivscript qivplatform)
