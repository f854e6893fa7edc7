# What an install into a prefix put there, kept so that the build's
# uninstall target takes away exactly that (QivUninstall.cmake). Run in the
# install script: qiv_record_start() before the first file, qiv_record_end()
# after the last. A staged install (DESTDIR, the package's) is no install
# into its prefix and is not recorded.
#
# The record, <build>/installed/<prefix, / as _>.txt, holds "prefix <path>",
# then "file <path>" for each file and link, then "folder <path>" for each
# folder the install made, deepest first. A later install into the same
# prefix adds to it: its folders are those the first one made.

macro(qiv_record_start folders)
    set(_qiv_record_made "")
    if("$ENV{DESTDIR}" STREQUAL "")
        # The prefix and the folders above it that do not exist yet...
        set(dir "${CMAKE_INSTALL_PREFIX}")
        while(NOT IS_DIRECTORY "${dir}" AND NOT dir STREQUAL "/")
            list(APPEND _qiv_record_made "${dir}")
            get_filename_component(dir "${dir}" DIRECTORY)
        endwhile()
        # ...and the folders of the installation below it.
        foreach(rel ${folders})
            if(NOT IS_DIRECTORY "${CMAKE_INSTALL_PREFIX}/${rel}")
                list(APPEND _qiv_record_made "${CMAKE_INSTALL_PREFIX}/${rel}")
            endif()
        endforeach()
    endif()
endmacro()

function(qiv_record_end records)
    if(NOT "$ENV{DESTDIR}" STREQUAL "")
        return()
    endif()
    string(REPLACE "/" "_" key "${CMAKE_INSTALL_PREFIX}")
    set(record "${records}/${key}.txt")
    set(files ${CMAKE_INSTALL_MANIFEST_FILES})
    set(made ${_qiv_record_made})
    if(EXISTS "${record}")
        file(STRINGS "${record}" lines)
        foreach(line ${lines})
            if(line MATCHES "^file (.*)$")
                list(APPEND files "${CMAKE_MATCH_1}")
            elseif(line MATCHES "^folder (.*)$")
                list(APPEND made "${CMAKE_MATCH_1}")
            endif()
        endforeach()
    endif()
    list(REMOVE_DUPLICATES files)
    list(REMOVE_DUPLICATES made)
    # Deepest first: a folder is emptied before its parent is tried.
    list(SORT made ORDER DESCENDING)
    set(text "prefix ${CMAKE_INSTALL_PREFIX}\n")
    foreach(f ${files})
        string(APPEND text "file ${f}\n")
    endforeach()
    foreach(d ${made})
        string(APPEND text "folder ${d}\n")
    endforeach()
    file(WRITE "${record}" "${text}")
    message(STATUS "Recorded for the uninstall target: ${record}")
endfunction()
