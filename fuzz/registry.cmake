# The registry and profile files: the registry family's parsers and file code
# are compiled into each target so that they are instrumented.
set(QIV_REGISTRY_FUZZ_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/../platform/src/registry/filestore.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../platform/src/registry/inifile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../platform/src/registry/registry.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../platform/src/registry/regstore.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../platform/src/registry/regtext.cpp)
# They are compiled once, with the targets' flags, for the three targets.
add_library(qivfuzz_registry_sources OBJECT ${QIV_REGISTRY_FUZZ_SOURCES})
target_include_directories(qivfuzz_registry_sources PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../platform/src)
target_compile_options(qivfuzz_registry_sources PRIVATE ${QIV_FUZZ_FLAGS})
target_link_libraries(qivfuzz_registry_sources PRIVATE qivplatform)
foreach(target fuzz_registry_file fuzz_profile_file fuzz_profile_numbers)
    add_executable(${target} ${CMAKE_CURRENT_LIST_DIR}/${target}.cpp)
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../platform/src)
    target_compile_options(${target} PRIVATE ${QIV_FUZZ_FLAGS})
    target_link_options(${target} PRIVATE ${QIV_FUZZ_FLAGS})
    target_link_libraries(${target} PRIVATE qivfuzz_registry_sources qivplatform)
endforeach()
# fuzz_profile_numbers also reaches CWinApp's profile calls; they come from the
# platform library, since profile.cpp defines the application's runtime class,
# which may exist only once in a process.
