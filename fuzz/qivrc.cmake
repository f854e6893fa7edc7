# The resource compiler: its lexer, parser and checks over resource text,
# compiled into the target so that they are instrumented. The header of
# window styles that qivrc knows built in is embedded here as in the tool.
set(QIVRC_DIR ${CMAKE_CURRENT_LIST_DIR}/../tools/qivrc)
set(QIVRC_FUZZ_BUILTIN ${CMAKE_CURRENT_BINARY_DIR}/fuzz_qivrc_builtin_header.cpp)
add_custom_command(OUTPUT ${QIVRC_FUZZ_BUILTIN}
    COMMAND ${CMAKE_COMMAND} -DIN=${CMAKE_SOURCE_DIR}/platform/include/plat/winstyles.h -DOUT=${QIVRC_FUZZ_BUILTIN}
            -DNAME=plat/winstyles.h -P ${QIVRC_DIR}/embed.cmake
    DEPENDS ${CMAKE_SOURCE_DIR}/platform/include/plat/winstyles.h ${QIVRC_DIR}/embed.cmake
    VERBATIM)
add_executable(fuzz_qivrc ${CMAKE_CURRENT_LIST_DIR}/fuzz_qivrc.cpp
    ${QIVRC_DIR}/src/diag.cpp ${QIVRC_DIR}/src/lexer.cpp ${QIVRC_DIR}/src/expr.cpp ${QIVRC_DIR}/src/parser.cpp
    ${QIVRC_DIR}/src/encoding.cpp ${QIVRC_DIR}/src/compiler.cpp ${QIVRC_DIR}/src/windows.cpp
    ${QIVRC_DIR}/src/emitter.cpp ${QIVRC_FUZZ_BUILTIN})
target_include_directories(fuzz_qivrc PRIVATE ${QIVRC_DIR}/src)
# The seeds include headers and name files beside the resources they come
# from; those folders are where the target looks them up.
target_compile_definitions(fuzz_qivrc PRIVATE
    QIVRC_FUZZ_BASE="${QIVRC_DIR}/tests/sample"
    QIVRC_FUZZ_INCLUDES="${CMAKE_SOURCE_DIR}/platform/tests/res:${CMAKE_SOURCE_DIR}/platform/res")
target_compile_options(fuzz_qivrc PRIVATE ${QIV_FUZZ_FLAGS})
target_link_options(fuzz_qivrc PRIVATE ${QIV_FUZZ_FLAGS})
target_link_libraries(fuzz_qivrc PRIVATE Iconv::Iconv)
