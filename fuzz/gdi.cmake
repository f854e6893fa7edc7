# The drawing layer's readers of outside data: metafile files, packed bitmaps
# (bitmap resources and clipboard blocks), the printer list and font
# substitution files, Shift-JIS text as it is measured and drawn, and the
# PDF parts of a print run that the join reads. The
# whole drawing family is compiled once with the fuzz flags, so that it is
# instrumented, and linked into each target.
find_package(Cups REQUIRED)
file(GLOB QIV_GDI_FUZZ_SOURCES ${CMAKE_CURRENT_LIST_DIR}/../platform/src/gdi/*.cpp)
add_library(fuzz_gdi_objects OBJECT ${QIV_GDI_FUZZ_SOURCES})
target_include_directories(fuzz_gdi_objects PUBLIC ${CMAKE_CURRENT_LIST_DIR}/../platform/src)
target_compile_options(fuzz_gdi_objects PRIVATE ${QIV_FUZZ_FLAGS})
target_link_libraries(fuzz_gdi_objects PUBLIC qivplatform Qt6::Gui Qt6::PrintSupport Cups::Cups)
foreach(target fuzz_gdi_metafile fuzz_gdi_dib fuzz_gdi_settings fuzz_gdi_text fuzz_gdi_pdfjoin)
    add_executable(${target} ${CMAKE_CURRENT_LIST_DIR}/${target}.cpp)
    target_compile_options(${target} PRIVATE ${QIV_FUZZ_FLAGS})
    target_link_options(${target} PRIVATE ${QIV_FUZZ_FLAGS})
    target_link_libraries(${target} PRIVATE fuzz_gdi_objects)
endforeach()

