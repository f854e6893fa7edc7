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
#
# The programs find their libraries through their run path and the default
# installation as share/qiv beside their bin folder. Test programs, fuzzers,
# benchmarks and the build's own tools are not installed.
#
# qiv_install_library(<target>)   a library of the installation (called by
#                                 qiv_add_library)
# qiv_install_finish()            the programs, the default installation and
#                                 the package; called once every module is in
include(GNUInstallDirs)

set(QIV_INSTALL_LIBDIR ${CMAKE_INSTALL_LIBDIR}/qiv)
set(QIV_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/qiv)

function(qiv_install_library target)
    # The libraries sit together: each finds the others beside itself.
    set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN")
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
        file(CREATE_LINK \"${to}\" \"\${link}\" SYMBOLIC)")
endfunction()

function(qiv_install_finish)
    set(programs qivdesign qivprint qivctrl-run qivconvert)
    foreach(program qivwebdir_cli qivstartup_cli qivacl_cli qivdocaccess_cli qivfontcollect_cli)
        if(TARGET ${program})
            list(APPEND programs ${program})
        endif()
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

    qiv_package()
endfunction()

# cpack -G DEB: one package of the whole installation; its dependencies are
# the Debian packages of the libraries the programs link (dpkg-shlibdeps).
macro(qiv_package)
    set(CPACK_PACKAGE_NAME qiv)
    set(CPACK_PACKAGE_VERSION 1.0.0)
    set(CPACK_PACKAGE_CONTACT "QIV maintainers <qiv@localhost>")
    set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "business forms: designer, print engine and print control")
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SECTION misc)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    # Loaded by name, so no link names them: the driver manager of the data
    # base input; the SQLite driver and the faces the forms are drawn in.
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "libodbc2")
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libsqliteodbc, fonts-ipafont, fonts-ocr-b")
    set(CPACK_STRIP_FILES OFF)
    include(CPack)
endmacro()
