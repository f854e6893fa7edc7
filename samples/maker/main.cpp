// qivsamplemaker DIR: writes the bundled sample forms, overlay, print
// scripts and data into DIR. The build runs it, so the samples are always
// in the format the form model of the same build saves.
#include <cstdio>
#include <cstring>

#include "samplemaker.h"

int main(int argc, char** argv) {
    if (argc != 2 || std::strcmp(argv[1], "--help") == 0) {
        std::fputs("usage: qivsamplemaker DIR\nWrites the sample forms, overlay, scripts and data into DIR.\n",
                   argc == 2 ? stdout : stderr);
        return argc == 2 ? 0 : 2;
    }
    return samples::WriteAll(argv[1]) ? 0 : 1;
}
