// State of the message seam shared by the files of this folder.
#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "plat/msgseam.h"

namespace plat::msgseam::detail {

struct State {
    std::mutex lock;
    bool modeKnown = false;
    Mode mode = Mode::Show;
    Shower shower;
    std::deque<int> answers;
    std::vector<RecordedMessage> recorded;
    LogSink sink;
    bool logFileSet = false;
    std::string logFile;
    bool titleSet = false;
    std::string appTitle;
    std::map<UINT, DialogScript> scripts;
    std::vector<UINT> dialogs;
};

// Lives until the process ends: boxes may be shown from static destructors.
State& Get();

}  // namespace plat::msgseam::detail
