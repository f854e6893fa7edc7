// qivrc: compiles a module's resource file (res/*.rsc) into a C++ source that
// registers the module's tables when the module is loaded.
//
//   qivrc --module <name> --output <file.cpp> [--depfile <file.d>] [-I <dir>]... <input.rsc>
//
// Errors are reported as "file:line:column: error: ..."; on any error no
// output is written and the exit status is 1.
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "compiler.h"
#include "emitter.h"

namespace {

void Usage() {
    std::cerr << "usage: qivrc --module <name> --output <file.cpp> [--depfile <file.d>] [-I <dir>]... "
                 "<input.rsc>\n";
}

// Writes beside the target, then renames, so that a build never sees half a file.
bool WriteAtomically(const std::string& path, const std::string& content) {
    // The temporary file lies in the target's own folder, because a rename across file systems
    // fails. The process id keeps parallel runs with the same output from writing to one temporary
    // file.
    std::string tmp = path + ".tmp." + std::to_string(getpid());
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) {
            std::cerr << "qivrc: error: cannot write '" << tmp << "': " << std::strerror(errno) << "\n";
            return false;
        }
        out << content;
        // Flushing here makes a late write error, such as a full disk, show in the stream state
        // tested next. Left to the destructor, it would go unnoticed.
        out.flush();
        if (!out) {
            std::cerr << "qivrc: error: cannot write '" << tmp << "'\n";
            out.close();
            std::remove(tmp.c_str());
            return false;
        }
    }
    // The block above has ended, so the stream is closed and its content handed over before the
    // rename. On POSIX the rename replaces an existing target in one step.
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::cerr << "qivrc: error: cannot replace '" << path << "': " << std::strerror(errno) << "\n";
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

bool ValidModuleName(const std::string& m) {
    if (m.empty()) return false;
    // isalnum is undefined for negative values, which a plain char can hold for the bytes of UTF-8
    // text, hence the cast.
    for (char c : m)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.')) return false;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    qivrc::Options options;
    std::string output;
    std::string depfile;
    std::string input;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument as the option's value and moves i past it, so that the loop does
        // not read it again. It is taken even if it begins with '-'. At the last argument the
        // result is false and the target stays unchanged.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        bool ok = true;
        if (a == "--module") {
            ok = value(options.module);
        } else if (a == "--output" || a == "-o") {
            ok = value(output);
        } else if (a == "--depfile") {
            ok = value(depfile);
        } else if (a == "-I") {
            std::string dir;
            ok = value(dir);
            options.includeDirs.push_back(dir);
        } else if (a.rfind("-I", 0) == 0 && a.size() > 2) {
            // The joined form: "-Iinc" adds "inc". A bare "-I" was handled by the branch above.
            options.includeDirs.push_back(a.substr(2));
        } else if (a == "--help" || a == "-h") {
            Usage();
            return 0;
        } else if (!a.empty() && a[0] == '-') {
            std::cerr << "qivrc: error: unknown option '" << a << "'\n";
            ok = false;
        } else if (input.empty()) {
            input = a;
        } else {
            std::cerr << "qivrc: error: only one input file is compiled at a time\n";
            ok = false;
        }
        if (!ok) {
            Usage();
            // Status 2 marks a wrong command line; errors in compiling or writing give 1.
            return 2;
        }
    }
    if (input.empty() || output.empty() || !ValidModuleName(options.module)) {
        // A missing module name gets just the usage text. The message is for a name that was given
        // but holds other characters.
        if (!options.module.empty() && !ValidModuleName(options.module))
            std::cerr << "qivrc: error: the module name may hold only letters, digits, '_', '-' and '.'\n";
        Usage();
        return 2;
    }

    qivrc::Diagnostics diag;
    qivrc::ResourceSet set;
    bool ok = qivrc::CompileFile(input, options, set, diag);
    for (const std::string& m : diag.Messages()) std::cerr << m << "\n";
    if (!ok) return 1;
    if (!WriteAtomically(output, qivrc::EmitCpp(set))) return 1;
    if (!depfile.empty() && !WriteAtomically(depfile, qivrc::EmitDepfile(output, set))) return 1;
    return 0;
}
