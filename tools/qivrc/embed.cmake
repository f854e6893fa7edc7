# Writes the text of IN as a C++ string constant into OUT (run by the build,
# so that a change to the header rebuilds qivrc).
file(READ "${IN}" text)
string(FIND "${text}" ")qivrc\"" clash)
if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${IN} holds the raw string delimiter")
endif()
file(WRITE "${OUT}.tmp" "// Generated from ${NAME}: edit that header instead.\n#include \"builtin_header.h\"\nnamespace qivrc {\nconst char* const kBuiltinHeaderName = \"<${NAME}>\";\nconst char* const kBuiltinHeader = R\"qivrc(${text})qivrc\";\n}  // namespace qivrc\n")
file(RENAME "${OUT}.tmp" "${OUT}")
