// qivwebdir: makes an installed folder reachable through the web server that
// the machine runs, as an alias in the server's drop-in configuration folders
// ("conf-available" holds qiv-<name>.conf, "conf-enabled" a link to it), and
// takes it away again. After each change the server is told to reload.
//
// Settings (environment):
//   QIV_APACHE_DIR     the server's configuration folder (default /etc/apache2)
//   QIV_APACHE_RELOAD  the reload command, split at blanks into an argument
//                      vector and run without a shell (default
//                      "apache2ctl graceful"); a non-zero exit is a failure
//
// Results are 0 or an errno value; on failure the error text buffer (at least
// QIVWEBDIR_ERROR_TEXT bytes) gets a message, never longer than the buffer.
// One call at a time per process.
#pragma once

#include <string>

#define QIVWEBDIR_ERROR_TEXT 44

extern "C" {
// executeFlag 0 serves the files as they are, any other value runs them as
// CGI programs.
int CreateVirtualPath(const char* name, const char* physicalPath, int executeFlag, char* errorText);
int DeleteVirtualPath(const char* name, char* errorText);
// There are no editions of the system to tell apart: always 0.
int HomeEditionCheck();
}

namespace qivwebdir {

// Operations of the argument list: 1 create, 2 remove.
enum { kCreate = 1, kRemove = 2 };

struct Parms {
    int operation = 0;
    const char* folder = nullptr;  // create only
    const char* name = nullptr;
    unsigned long permission = 1;  // 1 serve, 4 run as CGI
    int site = 1;
};

// Reads a command-line style list: argv[1] "CD" folder name [permission
// [site]] or "RD" name [site]. False for anything else.
bool ParseParms(int argc, const char* const* argv, Parms& parms);
// Runs a parsed list; the result and message as the exports give them.
int VirtualPathProc(int argc, const char* const* argv, char* errorText);

// True when the text may be used as an alias name: 1 to 64 bytes, not ".",
// "..", and without slashes, quotes or control characters.
bool IsValidName(const std::string& name);
// True when the text may be used as the aliased folder: absolute, no ".."
// component, no quotes or control characters.
bool IsValidFolder(const std::string& folder);
// The configuration text written for an alias.
std::string ConfigText(const std::string& name, const std::string& folder, unsigned long permission);

}  // namespace qivwebdir
