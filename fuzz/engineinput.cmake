# Engine: the option handling and the operators over data values, over the
# engine's modules of engine.cmake. The stand-ins' readers of outside input:
# decimals, connection strings and the script library behind its handles,
# their sources compiled in.
qiv_add_engine_fuzz_target(fuzz_engine_options)
qiv_add_engine_fuzz_target(fuzz_engine_operators)
target_include_directories(fuzz_engine_operators PRIVATE ${CMAKE_SOURCE_DIR}/engine/tests)  # the item table

find_package(Boost 1.74 REQUIRED)
set(QIV_DECIMAL_DIR ${CMAKE_SOURCE_DIR}/libs/qivdecimal)
add_executable(fuzz_decimal fuzz_decimal.cpp ${QIV_DECIMAL_DIR}/src/decimal.cpp ${QIV_DECIMAL_DIR}/src/packed.cpp)
target_include_directories(fuzz_decimal PRIVATE ${QIV_DECIMAL_DIR}/include)
target_compile_options(fuzz_decimal PRIVATE ${QIV_FUZZ_FLAGS})
target_link_options(fuzz_decimal PRIVATE ${QIV_FUZZ_FLAGS})
target_link_libraries(fuzz_decimal PRIVATE qivplatform Boost::headers)

set(QIV_DATABASE_DIR ${CMAKE_SOURCE_DIR}/libs/qivdatabase)
add_executable(fuzz_dbconnect fuzz_dbconnect.cpp ${QIV_DATABASE_DIR}/src/session.cpp
    ${QIV_DATABASE_DIR}/src/textconv.cpp ${QIV_DATABASE_DIR}/src/odbcapi.cpp)
target_include_directories(fuzz_dbconnect PRIVATE ${QIV_DATABASE_DIR}/include ${QIV_DATABASE_DIR}/src
    ${ODBC_INCLUDE_DIR})
target_compile_definitions(fuzz_dbconnect PRIVATE QIVDB_SQLITE_DRIVER="${QIVDB_SQLITE_DRIVER}"
    QIVDB_ODBC_LIBRARY="${QIVDB_ODBC_SONAME}")
target_compile_options(fuzz_dbconnect PRIVATE ${QIV_FUZZ_FLAGS})
target_link_options(fuzz_dbconnect PRIVATE ${QIV_FUZZ_FLAGS})
target_link_libraries(fuzz_dbconnect PRIVATE qivplatform qivlog ${ODBC_LIBRARY} ${CMAKE_DL_LIBS})

set(QIV_SCRIPT_DIR ${CMAKE_SOURCE_DIR}/libs/qivscript)
file(GLOB QIV_FUZZ_SCRIPT_SOURCES CONFIGURE_DEPENDS ${QIV_SCRIPT_DIR}/src/*.cpp)
add_executable(fuzz_qivscript_api fuzz_qivscript_api.cpp ${QIV_FUZZ_SCRIPT_SOURCES})
target_include_directories(fuzz_qivscript_api PRIVATE ${QIV_SCRIPT_DIR}/include ${QIV_SCRIPT_DIR}/src)
target_compile_options(fuzz_qivscript_api PRIVATE ${QIV_FUZZ_FLAGS})
target_link_options(fuzz_qivscript_api PRIVATE ${QIV_FUZZ_FLAGS})
target_link_libraries(fuzz_qivscript_api PRIVATE qivplatform)
