# The underlay image's readers of outside data: picture files read by the
# common library's image loader, and the picture prepared for the
# recognition library with the library's own detection over it. Each target
# compiles the sources it fuzzes into itself.
add_executable(fuzz_hibitmap ${CMAKE_CURRENT_LIST_DIR}/fuzz_hibitmap.cpp
    ${CMAKE_SOURCE_DIR}/libs/qivcommon/src/picturereader.cpp)
target_include_directories(fuzz_hibitmap PRIVATE ${CMAKE_SOURCE_DIR}/libs/qivcommon/include)
target_compile_options(fuzz_hibitmap PRIVATE ${QIV_FUZZ_FLAGS})
target_link_options(fuzz_hibitmap PRIVATE ${QIV_FUZZ_FLAGS})
target_link_libraries(fuzz_hibitmap PRIVATE qivplatform Qt6::Gui)

add_executable(fuzz_ocr_picture ${CMAKE_CURRENT_LIST_DIR}/fuzz_ocr_picture.cpp
    ${CMAKE_SOURCE_DIR}/items/sheets/src/ovlprep.cpp ${CMAKE_SOURCE_DIR}/libs/qivocr/src/detect.cpp
    ${CMAKE_SOURCE_DIR}/libs/qivocr/src/textregions.cpp ${CMAKE_SOURCE_DIR}/libs/qivocr/src/page.cpp)
target_include_directories(fuzz_ocr_picture PRIVATE ${CMAKE_SOURCE_DIR}/items/sheets/src
    ${CMAKE_SOURCE_DIR}/libs/qivocr/src ${CMAKE_SOURCE_DIR}/libs/qivocr/include)
target_compile_options(fuzz_ocr_picture PRIVATE ${QIV_FUZZ_FLAGS})
target_link_options(fuzz_ocr_picture PRIVATE ${QIV_FUZZ_FLAGS})
find_package(PkgConfig QUIET)
pkg_check_modules(QIV_FUZZ_LEPTONICA QUIET IMPORTED_TARGET lept)
target_link_libraries(fuzz_ocr_picture PRIVATE qivplatform)
if(QIV_FUZZ_LEPTONICA_FOUND)
    target_compile_definitions(fuzz_ocr_picture PRIVATE QIVOCR_HAVE_LEPTONICA=1)
    target_link_libraries(fuzz_ocr_picture PRIVATE PkgConfig::QIV_FUZZ_LEPTONICA)
endif()
