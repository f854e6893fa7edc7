# The installed layout and the Debian package.
#
#   bin/                      the programs
#   <libdir>/qiv/             the libraries, also those loaded by name
#   share/qiv/                the default installation: config.qiv (with the
#                             engine's message setting), the wizard's item
#                             catalogue, the sample forms with their print
#                             scripts and data (forms/), and links to what the
#                             designer starts from its installation folder
#   share/applications/, share/icons/hicolor/   the designer's menu entry
#   share/man/man1/           a manual page for each program, made from its
#                             --help (QivManPage.cmake)
#   share/doc/<package>/      the copyright and the changelog
#
# The programs find their libraries through their run path and the default
# installation as share/qiv beside their bin folder. Test programs, fuzzers,
# benchmarks and the build's own tools are not installed.
#
# qiv_install_library(<target>)   a library of the installation (called by
#                                 qiv_add_library)
# qiv_install_finish()            the programs, the default installation and
#                                 the package; called once every module is in
#
# An install into a prefix (no DESTDIR) is recorded in <build>/installed, and
# the target uninstall takes away exactly what it put there
# (QivInstallRecord.cmake, QivUninstall.cmake).
include(GNUInstallDirs)

# The package's name: "qiv" is another program's in Debian's archive.
set(QIV_PACKAGE_NAME qiv-forms)
set(QIV_INSTALL_LIBDIR ${CMAKE_INSTALL_LIBDIR}/qiv)
set(QIV_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/qiv)
set(QIV_INSTALL_MANDIR ${CMAKE_INSTALL_MANDIR}/man1)
set(QIV_INSTALL_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/${QIV_PACKAGE_NAME})

# Before the first file of the install: which of its folders are still to be
# made (qiv_install_finish writes the list of them).
install(CODE "
    include(\"${CMAKE_CURRENT_LIST_DIR}/QivInstallRecord.cmake\")
    include(\"${CMAKE_BINARY_DIR}/qiv_install_folders.cmake\")
    qiv_record_start(\"\${QIV_INSTALL_FOLDERS}\")")

function(qiv_install_library target)
    # The libraries sit together: each finds the others beside itself.
    set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN")
    # Each names the C library it is built for, also one whose calls the
    # compiler turned into inline code (the linker drops unused libraries).
    target_link_options(${target} PRIVATE "LINKER:--push-state,--no-as-needed,-lc,--pop-state")
    install(TARGETS ${target} LIBRARY DESTINATION ${QIV_INSTALL_LIBDIR})
endfunction()

# A link from the default installation to an installed file: the designer
# starts the converter and loads the data-definition editor and the viewer
# from its installation folder only.
function(qiv_install_link name target_dir)
    file(RELATIVE_PATH to /${QIV_INSTALL_DATADIR} /${target_dir}/${name})
    install(CODE "
        set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${QIV_INSTALL_DATADIR}/${name}\")
        message(STATUS \"Installing: \${link} -> ${to}\")
        file(CREATE_LINK \"${to}\" \"\${link}\" SYMBOLIC)
        list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${link}\")")
endfunction()

function(qiv_install_finish)
    set(programs qivdesign qivprint qivctrl-run qivconvert)
    foreach(program qivwebdir_cli qivstartup_cli qivacl_cli qivdocaccess_cli qivfontcollect_cli)
        if(TARGET ${program})
            list(APPEND programs ${program})
        endif()
    endforeach()
    # Each answers --version and --help first thing in its main.
    foreach(program ${programs})
        target_link_libraries(${program} PRIVATE qivprogopts)
    endforeach()
    file(RELATIVE_PATH to_libs /${CMAKE_INSTALL_BINDIR} /${QIV_INSTALL_LIBDIR})
    set_target_properties(${programs} PROPERTIES INSTALL_RPATH "$ORIGIN/${to_libs}")
    install(TARGETS ${programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    # The print system's module, opened by the platform library beside itself.
    install(TARGETS qivcupsqueue LIBRARY DESTINATION ${QIV_INSTALL_LIBDIR})

    install(FILES ${CMAKE_SOURCE_DIR}/tools/qivprint/config.qiv ${CMAKE_SOURCE_DIR}/design/sample/Rvlnwiz.ini
        DESTINATION ${QIV_INSTALL_DATADIR})
    # The forms a user's own folder starts with: the three samples and the
    # designer's print script for a new form (SAMPLE, and NSAMPLE to start
    # the designer on).
    install(DIRECTORY ${CMAKE_BINARY_DIR}/samples/files/ DESTINATION ${QIV_INSTALL_DATADIR}/forms)
    install(FILES ${CMAKE_SOURCE_DIR}/design/sample/forms/SAMPLE.qiv DESTINATION ${QIV_INSTALL_DATADIR}/forms)
    install(FILES ${CMAKE_SOURCE_DIR}/design/sample/forms/SAMPLE.qiv DESTINATION ${QIV_INSTALL_DATADIR}/forms
        RENAME NSAMPLE.qiv)
    qiv_install_link(qivconvert ${CMAKE_INSTALL_BINDIR})
    qiv_install_link(libqivdatadef.so ${QIV_INSTALL_LIBDIR})
    qiv_install_link(libqivviewer.so ${QIV_INSTALL_LIBDIR})

    set(desktop ${CMAKE_SOURCE_DIR}/design/shell/res/desktop)
    install(FILES ${desktop}/qivdesign.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    foreach(size 16 32)
        install(FILES ${desktop}/qivdesign-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME qivdesign.png)
    endforeach()

    qiv_install_manpages(${programs})
    install(FILES ${CMAKE_SOURCE_DIR}/cmake/package/copyright DESTINATION ${QIV_INSTALL_DOCDIR})
    install(FILES ${CMAKE_SOURCE_DIR}/cmake/package/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME ${QIV_PACKAGE_NAME})
    # The package's history, compressed without name or time as Debian keeps it.
    set(changelog ${CMAKE_BINARY_DIR}/package/changelog.gz)
    add_custom_command(OUTPUT ${changelog}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/package
        COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/cmake/package/changelog ${CMAKE_BINARY_DIR}/package/changelog
        COMMAND gzip -9nf ${CMAKE_BINARY_DIR}/package/changelog
        DEPENDS ${CMAKE_SOURCE_DIR}/cmake/package/changelog
        VERBATIM)
    add_custom_target(qiv_changelog ALL DEPENDS ${changelog})
    install(FILES ${changelog} DESTINATION ${QIV_INSTALL_DOCDIR})

    qiv_install_record()
    qiv_package()

    # The programs' common options in the build tree (label "package").
    set(tests ${CMAKE_SOURCE_DIR}/cmake/package/tests)
    add_test(NAME programs_common_options COMMAND ${tests}/check_programs.sh $<TARGET_FILE_DIR:qivprint>
        ${QIV_PACKAGE_NAME} ${PROJECT_VERSION})
    set_tests_properties(programs_common_options PROPERTIES LABELS package)
    if(QIV_SANITIZE)
        set_tests_properties(programs_common_options PROPERTIES ENVIRONMENT
            "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/sanitizers/lsan.supp:print_suppressions=0")
    endif()
    add_test(NAME install_uninstall COMMAND ${tests}/check_uninstall.sh ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR}
        ${CMAKE_BINARY_DIR}/package/uninstall)
    set_tests_properties(install_uninstall PROPERTIES LABELS package TIMEOUT 300)
    # The package itself, made and checked as a packager would; it is the
    # release tree's (the sanitizer tree's programs are no package's).
    if(NOT QIV_SANITIZE)
        add_test(NAME package_lintian COMMAND ${tests}/check_package.sh ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR}
            ${CMAKE_BINARY_DIR}/package/check)
        set_tests_properties(package_lintian PROPERTIES LABELS package TIMEOUT 600 PROCESSORS 2)
    endif()
endfunction()

# A manual page for each program, made from its own --help and --version.
function(qiv_install_manpages)
    set(summary_qivdesign "form designer")
    set(summary_qivprint "print a form with its data through a printer or into a PDF file")
    set(summary_qivctrl-run "drive a print control from lines on standard input")
    set(summary_qivconvert "bring the data sections of a print script in line with a form definition")
    set(summary_qivwebdir "make or remove the web folder of an installed program")
    set(summary_qivstartup "put an installed folder on the login shells' PATH or take it off")
    set(summary_qivacl "set the access list of an installed file or folder")
    set(summary_qivdocaccess "print the attributes of a saved form")
    set(summary_qivfontcollect "list the font faces a form uses")
    set(pages)
    foreach(target ${ARGN})
        get_target_property(name ${target} OUTPUT_NAME)
        if(NOT name)
            set(name ${target})
        endif()
        set(page ${CMAKE_BINARY_DIR}/man/${name}.1.gz)
        add_custom_command(OUTPUT ${page}
            COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${target}> -DNAME=${name}
                    "-DSUMMARY=${summary_${name}}" -DOUT=${page} -P ${CMAKE_SOURCE_DIR}/cmake/QivManPage.cmake
            DEPENDS ${target} ${CMAKE_SOURCE_DIR}/cmake/QivManPage.cmake
            COMMENT "Writing the manual page of ${name}"
            VERBATIM)
        list(APPEND pages ${page})
    endforeach()
    add_custom_target(qiv_manpages ALL DEPENDS ${pages})
    install(FILES ${pages} DESTINATION ${QIV_INSTALL_MANDIR})
endfunction()

# The folders an install may make, each with the folders above it up to the
# prefix, for the record of what it made; the last install rule writes the
# record. The target uninstall takes it away again.
function(qiv_install_record)
    set(folders)
    foreach(dir ${CMAKE_INSTALL_BINDIR} ${QIV_INSTALL_LIBDIR} ${QIV_INSTALL_DATADIR}/forms ${QIV_INSTALL_MANDIR}
                ${QIV_INSTALL_DOCDIR} ${CMAKE_INSTALL_DATADIR}/lintian/overrides ${CMAKE_INSTALL_DATADIR}/applications
                ${CMAKE_INSTALL_DATADIR}/icons/hicolor/16x16/apps ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)
        while(NOT dir STREQUAL "" AND NOT dir STREQUAL ".")
            list(APPEND folders ${dir})
            get_filename_component(dir ${dir} DIRECTORY)
        endwhile()
    endforeach()
    list(REMOVE_DUPLICATES folders)
    file(WRITE ${CMAKE_BINARY_DIR}/qiv_install_folders.cmake "set(QIV_INSTALL_FOLDERS \"${folders}\")\n")
    # The records' folder is the build's owner's, also where an install as
    # root records first.
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/installed)
    install(CODE "qiv_record_end(\"${CMAKE_BINARY_DIR}/installed\")")
    add_custom_target(uninstall
        COMMAND ${CMAKE_COMMAND} -DRECORDS=${CMAKE_BINARY_DIR}/installed -P ${CMAKE_SOURCE_DIR}/cmake/QivUninstall.cmake
        COMMENT "Removing what the installs from this build put into their prefixes"
        VERBATIM)
endfunction()

# cpack -G DEB: one package of the whole installation, stripped, with its
# debug information in a package of its own (<name>-dbgsym, .ddeb). Its
# dependencies are the Debian packages of the libraries the programs link
# (dpkg-shlibdeps) and those named here.
macro(qiv_package)
    set(CPACK_PACKAGE_NAME ${QIV_PACKAGE_NAME})
    set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
    set(CPACK_PACKAGE_CONTACT "qiv-forms maintainers <maintainers@qiv-forms.example.org>")
    set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "business forms: designer, print engine and print control")
    set(CPACK_PACKAGE_DESCRIPTION "A system for business forms: a form designer with a form wizard, a print
engine (qivprint) that prints a form with its data to a print queue or into
a PDF file, an embeddable print control with its preview (qivctrl-run), the
converter of data definitions (qivconvert), the installer's utilities and
three sample forms with their print scripts and data.")
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SECTION misc)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    # Loaded by name, so no link names them: the driver manager of the data
    # base input and the faces the forms are drawn in (without them every
    # Japanese character prints as a blank box); the SQLite driver, the OCR-B
    # face and the languages of the recognition of a scanned underlay;
    # qivwebdir makes its folders for Apache.
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "libodbc2, fonts-ipafont")
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libsqliteodbc, fonts-ocr-b, tesseract-ocr-jpn, tesseract-ocr-eng")
    set(CPACK_DEBIAN_PACKAGE_SUGGESTS "apache2")
    set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/package/QivDebFinish.cmake)
    # CPack strips the files itself as it moves their debug information
    # into the debug package; stripped by the install they would leave it none.
    set(CPACK_STRIP_FILES OFF)
    set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
    include(CPack)
endmacro()
