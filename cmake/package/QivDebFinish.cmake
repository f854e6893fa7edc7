# Run by cpack once the Debian package is made (CPACK_POST_BUILD_SCRIPTS).
# CPack gives a package with libraries anywhere under /usr/lib the
# maintainer scripts that run ldconfig; the package's libraries lie in a
# private folder no ldconfig reads (each program finds them by its run
# path), so the package is rebuilt without those scripts.
foreach(package ${CPACK_PACKAGE_FILES})
    if(NOT package MATCHES "\\.deb$")
        continue()
    endif()
    set(tree "${package}.tree")
    file(REMOVE_RECURSE "${tree}")
    execute_process(COMMAND dpkg-deb -R "${package}" "${tree}" RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "QivDebFinish: ${package} does not unpack")
    endif()
    foreach(script postinst postrm)
        # Only the scripts that do nothing else go.
        if(EXISTS "${tree}/DEBIAN/${script}")
            file(READ "${tree}/DEBIAN/${script}" text)
            string(REGEX REPLACE "#[^\n]*|set -e|ldconfig|if \\[ \"\\$1\" = \"(configure|remove)\" \\]; then|fi|[ \t\n]" "" rest "${text}")
            if(rest STREQUAL "")
                file(REMOVE "${tree}/DEBIAN/${script}")
            else()
                message(FATAL_ERROR "QivDebFinish: ${script} does more than ldconfig:\n${text}")
            endif()
        endif()
    endforeach()
    execute_process(COMMAND dpkg-deb --root-owner-group -b "${tree}" "${package}" OUTPUT_QUIET RESULT_VARIABLE rc)
    file(REMOVE_RECURSE "${tree}")
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "QivDebFinish: ${package} is not rebuilt")
    endif()
endforeach()
