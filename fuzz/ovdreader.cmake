# The overlay file reader (and the writer on what it read), compiled into the
# target with the overlay manager, the WKC text conversion and the item
# library so that they are instrumented.
include(${CMAKE_CURRENT_LIST_DIR}/itemslib.cmake)
set(QIV_FORMMNG_DIR ${CMAKE_CURRENT_LIST_DIR}/../model/formmng)
set(QIV_OVDFILE_DIR ${CMAKE_CURRENT_LIST_DIR}/../model/ovdfile)
file(GLOB QIV_OVDFILE_SOURCES CONFIGURE_DEPENDS ${QIV_OVDFILE_DIR}/src/*.cpp)
file(GLOB QIV_OVDMNG_SOURCES CONFIGURE_DEPENDS ${QIV_FORMMNG_DIR}/src/manageovditm*.cpp
    ${QIV_FORMMNG_DIR}/src/mnggroupitem*.cpp)
add_executable(fuzz_ovd_reader ${CMAKE_CURRENT_LIST_DIR}/fuzz_ovd_reader.cpp ${QIV_OVDFILE_SOURCES}
    ${QIV_OVDMNG_SOURCES} ${QIV_FORMMNG_DIR}/src/psflist.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../libs/qivcodeconv/src/wkcconv.cpp)
target_include_directories(fuzz_ovd_reader PRIVATE ${QIV_FORMMNG_DIR}/include ${QIV_OVDFILE_DIR}/include
    ${QIV_OVDFILE_DIR}/src ${CMAKE_CURRENT_LIST_DIR}/../libs/qivcodeconv/include)
target_compile_options(fuzz_ovd_reader PRIVATE ${QIV_FUZZ_FLAGS})
target_link_options(fuzz_ovd_reader PRIVATE ${QIV_FUZZ_FLAGS})
target_link_libraries(fuzz_ovd_reader PRIVATE fuzz_qivitems_objects qivpsfio)
