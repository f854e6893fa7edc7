# The strings family's conversions and the formatting of texts.
#
# fuzz_charconv: every pair of the platform's character conversions and of
# qivcharconv's converters; both are compiled into the target so that they
# are instrumented (the library's own shared object is not linked).
set(QIV_STRINGS_DIR ${CMAKE_CURRENT_LIST_DIR}/../platform/src/strings)
add_executable(fuzz_charconv ${CMAKE_CURRENT_LIST_DIR}/fuzz_charconv.cpp
    ${QIV_STRINGS_DIR}/sjis.cpp ${QIV_STRINGS_DIR}/sjisconv.cpp ${QIV_STRINGS_DIR}/sjisapi.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../libs/qivcharconv/src/qivcharconv.cpp)
target_include_directories(fuzz_charconv PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../platform/src
    ${CMAKE_CURRENT_LIST_DIR}/../libs/qivcharconv/include)
target_link_libraries(fuzz_charconv PRIVATE qivplatform Iconv::Iconv)

# fuzz_format: the message layer's typed printf formatting against
# CString::Format.
add_executable(fuzz_format ${CMAKE_CURRENT_LIST_DIR}/fuzz_format.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../platform/src/messages/format.cpp ${QIV_STRINGS_DIR}/cstring.cpp)
target_include_directories(fuzz_format PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../platform/src)
target_link_libraries(fuzz_format PRIVATE qivplatform)

foreach(target fuzz_charconv fuzz_format)
    target_compile_options(${target} PRIVATE ${QIV_FUZZ_FLAGS})
    target_link_options(${target} PRIVATE ${QIV_FUZZ_FLAGS})
endforeach()
