# Run by cpack once the Debian packages are made (CPACK_POST_BUILD_SCRIPTS),
# to set right two things CPack gets wrong:
# - it gives a package with libraries anywhere under /usr/lib the
#   maintainer scripts that run ldconfig; the package's libraries lie in a
#   private folder no ldconfig reads (each program finds them by its run
#   path), so the package goes without those scripts;
# - the debug package's list of checksums names its files by where CPack
#   staged them, not by where they are installed: it is made anew; and the
#   debug package's documents are the package's it depends on, through a
#   link as Debian's debug packages have it.
foreach(package ${CPACK_PACKAGE_FILES})
    if(NOT package MATCHES "\\.d?deb$")
        continue()
    endif()
    set(tree "${package}.tree")
    file(REMOVE_RECURSE "${tree}")
    execute_process(COMMAND dpkg-deb -R "${package}" "${tree}" RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "QivDebFinish: ${package} does not unpack")
    endif()
    if(package MATCHES "\\.ddeb$")
        file(GLOB_RECURSE files RELATIVE "${tree}" "${tree}/usr/*")
        list(SORT files)
        execute_process(COMMAND md5sum ${files} WORKING_DIRECTORY "${tree}"
            OUTPUT_FILE "${tree}/DEBIAN/md5sums" RESULT_VARIABLE rc)
        if(NOT rc EQUAL 0)
            message(FATAL_ERROR "QivDebFinish: no checksums for ${package}")
        endif()
        file(MAKE_DIRECTORY "${tree}/usr/share/doc")
        file(CREATE_LINK "${CPACK_PACKAGE_NAME}" "${tree}/usr/share/doc/${CPACK_PACKAGE_NAME}-dbgsym" SYMBOLIC)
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
