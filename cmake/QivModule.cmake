# Helpers shared by every module of the project.
#
# qiv_add_library(<name> SOURCES ... [LINKS ...] [RESOURCES <file.rc.txt> ...])
#   Builds lib<name>.so from the module folder's src/, exposes include/, and
#   compiles the module's resource files into it; the library is installed
#   with the others (see QivInstall.cmake).
#
# qiv_add_test(<name> SOURCES ... LINKS ...)
#   A GoogleTest program registered with CTest; it runs headless and with a
#   private registry, profile and temporary folder (see tests/testenv). Its
#   debug information is line tables only unless QIV_TEST_FULL_DEBUG is on.
#
# qiv_add_test_support(<name> SOURCES ... LINKS ...)
#   Helpers that several test programs of a folder share, compiled once with
#   the test programs' flags; a program takes them with LINKS <name>.
#
# qiv_add_script_test(<name> <script> [ARGS ...] [TIMEOUT <seconds>] [ENVIRONMENT ...])
#   A test run by a driver script that starts its own display (the real-window
#   runs); exit 77 counts as skipped, where the script's tools are missing.

# Precompiled headers. Most of a translation unit's time goes to the outside
# headers it reads (GoogleTest, Qt, the standard library), the same in every
# file. With QIV_PCH on they are compiled once for all the test programs, once
# for all the fuzz targets (fuzz/CMakeLists.txt) and once for each of the
# large libraries (the platform library, the engine), and every file of those
# targets starts from the result; the project's own headers are read as
# usual. A developer who edits and rebuilds single files may turn it off.
# A shared header may only be used by files compiled with the same options:
# the test programs' is built by a target of its own (qiv_pch_tests) that
# takes only what every test program has, the Qt modules of the platform
# library and the test framework of the test main. Definitions that a program
# adds (its data folders) are no part of the header.
# The Qt headers define slots, signals, emit, foreach and forever as macros:
# a file that does not use Qt still may not use those names.
# It is off by default under GCC before 13, which does not keep a header's
# "#pragma GCC diagnostic" in its precompiled form: the standard library's own
# silencing of GCC 12's false -Warray-bounds reports on std::string's
# operator+ is lost, and any file where the optimizer meets one would fail
# with warnings as errors.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    set(qiv_pch_default OFF)
else()
    set(qiv_pch_default ON)
endif()
option(QIV_PCH "Precompile the outside headers that the test programs and the large libraries share"
       ${qiv_pch_default})

set(QIV_PCH_STD_HEADERS
    <algorithm> <array> <atomic> <cerrno> <climits> <cmath> <cstddef> <cstdint> <cstdio>
    <cstdlib> <cstring> <filesystem> <fstream> <functional> <map> <memory> <mutex> <new>
    <optional> <set> <sstream> <string> <string_view> <unordered_map> <utility> <vector>)
set(QIV_PCH_HEADERS ${QIV_PCH_STD_HEADERS} <QApplication> <QImage> <QPainter> <QString> <QWidget>)

if(QIV_PCH)
    set(pch_source ${CMAKE_BINARY_DIR}/qiv_pch/pch.cpp)
    file(CONFIGURE OUTPUT ${pch_source} CONTENT "// Builds a precompiled header of the outside headers (QIV_PCH).\n")
    add_library(qiv_pch_tests OBJECT ${pch_source})
    target_link_libraries(qiv_pch_tests PRIVATE Qt6::Core Qt6::Gui Qt6::Widgets GTest::gtest)
    target_precompile_headers(qiv_pch_tests PRIVATE <gtest/gtest.h> ${QIV_PCH_HEADERS})
endif()

function(qiv_compile_resources target module)
    set(out_files)
    foreach(res ${ARGN})
        get_filename_component(abs ${res} ABSOLUTE)
        get_filename_component(base ${res} NAME_WE)
        set(out ${CMAKE_CURRENT_BINARY_DIR}/res_${module}_${base}.cpp)
        add_custom_command(OUTPUT ${out}
            COMMAND qivrc --module ${module} --output ${out} --depfile ${out}.d ${abs}
            DEPENDS qivrc ${abs}
            DEPFILE ${out}.d
            COMMENT "Compiling resources ${res} of ${module}"
            VERBATIM)
        list(APPEND out_files ${out})
    endforeach()
    # A resource file is a table of data that reads no header worth sharing.
    set_source_files_properties(${out_files} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    target_sources(${target} PRIVATE ${out_files})
endfunction()

function(qiv_add_library name)
    cmake_parse_arguments(ARG "" "MODULE" "SOURCES;LINKS;PRIVATE_LINKS;RESOURCES" ${ARGN})
    add_library(${name} SHARED ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include
                                       PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src)
    if(ARG_LINKS)
        target_link_libraries(${name} PUBLIC ${ARG_LINKS})
    endif()
    if(ARG_PRIVATE_LINKS)
        target_link_libraries(${name} PRIVATE ${ARG_PRIVATE_LINKS})
    endif()
    if(ARG_RESOURCES)
        if(NOT ARG_MODULE)
            set(ARG_MODULE ${name})
        endif()
        qiv_compile_resources(${name} ${ARG_MODULE} ${ARG_RESOURCES})
    endif()
    qiv_install_library(${name})
endfunction()

# A test program is built with line tables only for its debug information
# (-g1, where the build type asks for -g): the sanitizers' and the test
# framework's reports keep their files and lines, and the programs, most of
# them GoogleTest's templates, compile faster (GCC a third, Clang an eighth
# on a typical one) and link smaller.
# QIV_TEST_FULL_DEBUG=ON gives them the full information, for a debugger.
option(QIV_TEST_FULL_DEBUG "Build the test programs with full debug information" OFF)

if(QIV_PCH AND NOT QIV_TEST_FULL_DEBUG)
    target_compile_options(qiv_pch_tests PRIVATE $<$<CONFIG:RelWithDebInfo,Debug>:-g1>)
endif()

# What a test program and its shared helpers are compiled with.
function(_qiv_test_compile_settings name)
    if(NOT QIV_TEST_FULL_DEBUG)
        target_compile_options(${name} PRIVATE $<$<CONFIG:RelWithDebInfo,Debug>:-g1>)
    endif()
    if(QIV_PCH)
        set_target_properties(${name} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM qiv_pch_tests)
    endif()
endfunction()

function(qiv_add_test_support name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_library(${name} OBJECT ${ARG_SOURCES})
    _qiv_test_compile_settings(${name})
    target_link_libraries(${name} PUBLIC ${ARG_LINKS} qivtestmain GTest::gtest GTest::gmock)
endfunction()

# qiv_add_part_test_support(<out_var> <prefix> <part> <library>)
#   The files of <part>/tests/ that are not test_*.cpp are helpers of the
#   part's test programs: compiled once, as <prefix>_<part>_testsupport, when
#   the part has programs. <out_var> gets the target to link (empty: none).
function(qiv_add_part_test_support out prefix part library)
    set(dir ${CMAKE_CURRENT_SOURCE_DIR}/${part})
    file(GLOB tests CONFIGURE_DEPENDS ${dir}/tests/test_*.cpp)
    file(GLOB helpers CONFIGURE_DEPENDS ${dir}/tests/*.cpp)
    list(FILTER helpers EXCLUDE REGEX "/test_[^/]*\\.cpp$")
    set(${out} "" PARENT_SCOPE)
    if(tests AND helpers)
        qiv_add_test_support(${prefix}_${part}_testsupport SOURCES ${helpers} LINKS ${library})
        target_include_directories(${prefix}_${part}_testsupport PRIVATE ${dir}/tests ${dir}/src)
        set(${out} ${prefix}_${part}_testsupport PARENT_SCOPE)
    endif()
endfunction()

function(qiv_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    _qiv_test_compile_settings(${name})
    target_link_libraries(${name} PRIVATE ${ARG_LINKS} qivtestmain GTest::gtest GTest::gmock)
    # Test names carry their program's name, so `ctest -R <program>` selects
    # one module's tests.
    gtest_discover_tests(${name}
        TEST_PREFIX "${name}."
        DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" SKIP_RETURN_CODE 77)
endfunction()

# The programs a driver script starts are no test programs: under the
# sanitizers they take the allowed leaks of outside libraries from the
# environment.
# Test commands that start whole programs run through this script, which
# gives each run its own trace, logs, temporary and runtime folders.
set(QIV_ISOLATED_RUN ${CMAKE_SOURCE_DIR}/cmake/isolated_run.sh)

function(qiv_add_script_test name script)
    cmake_parse_arguments(ARG "" "TIMEOUT" "ARGS;ENVIRONMENT" ${ARGN})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 180)
    endif()
    # Its trace, logs, temporary and runtime folders are the run's own.
    add_test(NAME ${name} COMMAND sh ${QIV_ISOLATED_RUN} ${script} ${ARG_ARGS})
    # A script drives a whole program (most on their own X display, with
    # waits bounded in time): it counts as three of ctest's parallel slots,
    # so that a loaded machine runs few of them at once. The longest start
    # first (a fresh tree has no times of earlier runs to order by), so that
    # none is left to run alone at the end.
    set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT ${ARG_TIMEOUT} PROCESSORS 3
        COST ${ARG_TIMEOUT})
    # Every script carries the label "realwindow": under the sanitizers, where
    # each program is several times slower, scripts/test.sh runs them in a
    # ctest of their own, two at a time, beside the unit tests, so that they
    # do not starve each other of the processor.
    set_tests_properties(${name} PROPERTIES LABELS realwindow)
    set(env ${ARG_ENVIRONMENT})
    if(QIV_SANITIZE)
        list(APPEND env "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/sanitizers/lsan.supp:print_suppressions=0")
    endif()
    if(env)
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}")
    endif()
endfunction()
