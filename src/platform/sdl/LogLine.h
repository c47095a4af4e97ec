// An information line for the engine log of the running engine (stderr if none).
#pragma once

#include <cstdio>
#include <string>

#include "platform/Log.h"

namespace hf {

inline void LogLine(const std::string& line) {
    if (Log* log = Log::Current())
        log->Write(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace hf
