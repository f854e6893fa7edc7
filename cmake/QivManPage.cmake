# Writes the manual page (section 1, gzip-compressed) of one program from
# what the program itself answers to --help and --version, so that the page
# says what the program does. The first lines of the help, "usage: ..." and
# the lines indented under it, are the synopsis; the rest, kept as it is laid
# out, the description.
#
#   cmake -DPROGRAM=<file> -DNAME=<name> -DSUMMARY=<text> -DOUT=<page.1.gz> -P QivManPage.cmake
foreach(var PROGRAM NAME SUMMARY OUT)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "QivManPage: ${var} is not set")
    endif()
endforeach()

foreach(option help version)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                            ASAN_OPTIONS=detect_leaks=0 ${PROGRAM} --${option}
        OUTPUT_VARIABLE ${option} RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0 OR "${${option}}" STREQUAL "")
        message(FATAL_ERROR "QivManPage: ${NAME} --${option} ended with ${rc}")
    endif()
endforeach()
string(STRIP "${version}" version)
string(REGEX REPLACE "^[^(]*\\(([^)]*)\\) (.*)$" "\\1 \\2" source "${version}")

# roff: a backslash is \e, a minus sign \-, and a line that starts with a
# dot or an apostrophe would be a request.
function(qiv_roff out text)
    string(REPLACE "\\" "\\e" text "${text}")
    string(REPLACE "-" "\\-" text "${text}")
    string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

string(REGEX MATCH "^usage: [^\n]*(\n       [^\n]*)*" synopsis "${help}")
string(LENGTH "${synopsis}" length)
string(SUBSTRING "${help}" ${length} -1 description)
string(REGEX REPLACE "^usage: " "" synopsis "${synopsis}")
string(REGEX REPLACE "\n       " "\n" synopsis "${synopsis}")
string(REGEX REPLACE "^\n+" "" description "${description}")
string(REGEX REPLACE "\n+$" "" description "${description}")
qiv_roff(synopsis "${synopsis}")
qiv_roff(description "${description}")
qiv_roff(summary "${SUMMARY}")
string(TOUPPER "${NAME}" title)
# An empty line of the help stays a paragraph break in the page.
string(REGEX REPLACE "\n\n+" "\n.sp\n" description "${description}")

set(page ".TH ${title} 1 \"\" \"${source}\" \"User Commands\"
.SH NAME
${NAME} \\- ${summary}
.SH SYNOPSIS
.nf
${synopsis}
.fi
.SH DESCRIPTION
.nf
${description}
.fi
.SH COMMON OPTIONS
When the first argument is one of these, the program answers it and ends
with exit code 0, before it reads its installation or the user's folders.
.TP
.B \\-\\-help
prints the usage above.
.TP
.B \\-\\-version
prints the program's name, its package and its version.
")
get_filename_component(dir "${OUT}" DIRECTORY)
get_filename_component(base "${OUT}" NAME_WLE)
file(WRITE "${dir}/${base}" "${page}")
# No name and no time in the compressed file: the same page gives the same bytes.
execute_process(COMMAND gzip -9nf "${dir}/${base}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "QivManPage: gzip failed on ${dir}/${base}")
endif()
