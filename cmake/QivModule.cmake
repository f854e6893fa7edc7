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
# qiv_add_script_test(<name> <script> [ARGS ...] [TIMEOUT <seconds>] [ENVIRONMENT ...])
#   A test run by a driver script that starts its own display (the real-window
#   runs); exit 77 counts as skipped, where the script's tools are missing.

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

function(qiv_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    if(NOT QIV_TEST_FULL_DEBUG)
        target_compile_options(${name} PRIVATE $<$<CONFIG:RelWithDebInfo,Debug>:-g1>)
    endif()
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
function(qiv_add_script_test name script)
    cmake_parse_arguments(ARG "" "TIMEOUT" "ARGS;ENVIRONMENT" ${ARGN})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 180)
    endif()
    add_test(NAME ${name} COMMAND ${script} ${ARG_ARGS})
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
