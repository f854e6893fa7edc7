# The form wizard's two readers of outside files: the item catalogue and the
# item-information file, compiled in to be instrumented.
set(WIZARD_FUZZ_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/../wizard/src/mngwizitem.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../wizard/src/iteminfo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../wizard/src/wizstrings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../wizard/src/wizitem.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../wizard/src/wizitemdlg.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../wizard/src/dlgsetitemrec.cpp)
# They are compiled once, with the targets' flags, for both targets.
add_library(qivfuzz_wizard_sources OBJECT ${WIZARD_FUZZ_SOURCES})
target_include_directories(qivfuzz_wizard_sources PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../wizard/include
    ${CMAKE_CURRENT_LIST_DIR}/../wizard/src)
target_compile_options(qivfuzz_wizard_sources PRIVATE ${QIV_FUZZ_FLAGS})
target_link_libraries(qivfuzz_wizard_sources PRIVATE qivcommon qivscript qivplatform)
foreach(target fuzz_wizard_catalogue fuzz_wizard_iteminfo)
    add_executable(${target} ${CMAKE_CURRENT_LIST_DIR}/${target}.cpp)
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../wizard/include
        ${CMAKE_CURRENT_LIST_DIR}/../wizard/src)
    target_compile_options(${target} PRIVATE ${QIV_FUZZ_FLAGS})
    target_link_options(${target} PRIVATE ${QIV_FUZZ_FLAGS})
    target_link_libraries(${target} PRIVATE qivfuzz_wizard_sources qivcommon qivscript qivplatform)
endforeach()
