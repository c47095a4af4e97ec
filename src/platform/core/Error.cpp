/*
 * Ends the program on a build fault: Fatal() writes to the current log, if there is one, then
 * calls the handler that SetFatalHandler() installs.
 */
#include "platform/core/Error.h"

#include <cstdio>
#include <cstdlib>

#include "platform/core/Log.h"

namespace hf {

namespace {

void PrintAndExit(const std::string& message) {
    std::fprintf(stderr, "hexfill: fatal: %s\n", message.c_str());
    std::exit(kExitFatal);
}

FatalHandler& CurrentHandler() {
    // Built on first use, so a handler exists even for a Fatal() during static initialisation.
    static FatalHandler handler = &PrintAndExit;
    return handler;
}

}  // namespace

void Fatal(const std::string& message) {
    if (Log* log = Log::Current()) log->Write("[fatal] " + message);
    CurrentHandler()(message);
    std::abort();  // a handler that returned broke its contract
}

FatalHandler SetFatalHandler(FatalHandler handler) {
    FatalHandler previous = std::move(CurrentHandler());
    CurrentHandler() = handler ? std::move(handler) : FatalHandler(&PrintAndExit);
    return previous;
}

}  // namespace hf
