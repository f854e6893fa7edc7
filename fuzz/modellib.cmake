# The whole form model (managers, page layout, definition and overlay files)
# and the definition converter compiled once with the fuzz flags, for the
# targets whose readers walk into many of its classes. Like the item
# library's objects, this keeps every class defined once in a target. A
# target links both object libraries: the objects of an object library reach
# only the targets that link it themselves.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/itemslib.cmake)
set(QIV_MODEL_LIB_DIR ${CMAKE_CURRENT_LIST_DIR}/../model)
set(QIV_CODECONV_LIB_DIR ${CMAKE_CURRENT_LIST_DIR}/../libs/qivcodeconv)
file(GLOB QIV_MODEL_LIB_SOURCES CONFIGURE_DEPENDS ${QIV_MODEL_LIB_DIR}/formmng/src/*.cpp
    ${QIV_MODEL_LIB_DIR}/formfile/src/*.cpp ${QIV_MODEL_LIB_DIR}/ovdfile/src/*.cpp
    ${QIV_CODECONV_LIB_DIR}/src/*.cpp)
add_library(fuzz_qivmodel_objects OBJECT ${QIV_MODEL_LIB_SOURCES})
set(QIV_MODEL_LIB_INCLUDES ${QIV_CODECONV_LIB_DIR}/include ${QIV_CODECONV_LIB_DIR}/src)
foreach(part formmng formfile ovdfile)
    list(APPEND QIV_MODEL_LIB_INCLUDES ${QIV_MODEL_LIB_DIR}/${part}/include ${QIV_MODEL_LIB_DIR}/${part}/src)
endforeach()
target_include_directories(fuzz_qivmodel_objects PUBLIC ${QIV_MODEL_LIB_INCLUDES})
target_compile_options(fuzz_qivmodel_objects PRIVATE ${QIV_FUZZ_FLAGS})
find_package(Boost 1.74 REQUIRED)
target_link_libraries(fuzz_qivmodel_objects PUBLIC fuzz_qivitems_objects qivscript Boost::headers)
