# The build's uninstall target: takes away what each recorded install
# (QivInstallRecord.cmake) put into its prefix, its files and links, then
# the folders it made, each only if nothing else is left in it. Files that
# others put there since stay, and so do their folders.
#
#   cmake -DRECORDS=<build>/installed [-DPREFIX=<prefix>] -P QivUninstall.cmake
if(DEFINED PREFIX AND NOT PREFIX STREQUAL "")
    string(REPLACE "/" "_" key "${PREFIX}")
    set(records "${RECORDS}/${key}.txt")
    if(NOT EXISTS "${records}")
        message(FATAL_ERROR "uninstall: nothing is recorded as installed into ${PREFIX}")
    endif()
else()
    file(GLOB records "${RECORDS}/*.txt")
    if(NOT records)
        message(STATUS "uninstall: nothing is recorded as installed")
    endif()
endif()

foreach(record ${records})
    file(STRINGS "${record}" lines)
    foreach(line ${lines})
        if(line MATCHES "^prefix (.*)$")
            message(STATUS "Uninstalling from ${CMAKE_MATCH_1}")
        elseif(line MATCHES "^file (.*)$")
            if(EXISTS "${CMAKE_MATCH_1}" OR IS_SYMLINK "${CMAKE_MATCH_1}")
                file(REMOVE "${CMAKE_MATCH_1}")
            endif()
        elseif(line MATCHES "^folder (.*)$")
            # rmdir takes a folder only when nothing is left in it.
            if(IS_DIRECTORY "${CMAKE_MATCH_1}")
                execute_process(COMMAND rmdir "${CMAKE_MATCH_1}" OUTPUT_QUIET ERROR_QUIET)
            endif()
        endif()
    endforeach()
    file(REMOVE "${record}")
endforeach()
