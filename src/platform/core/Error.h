// The engine's two tiers of errors.
//
// Recoverable faults (bad input: a damaged store, a malformed script, a touch
// storm) are logged with a tag through HF_WARN and the caller returns a safe
// value; the game goes on.
//
// Build faults (a missing asset, a scene file that does not parse, a binding to
// an unknown handler) stop the program through HF_FATAL: the message goes to
// the log as "[fatal] MESSAGE", then to the fatal handler, which never
// returns. The default handler prints "hexfill: fatal: MESSAGE" on stderr and
// exits with kExitFatal; a program sets the one its platform shows (the
// backend's ReportFatal), and tests set one that throws, so that a test can
// check the message. Build faults are found by the test that loads every scene.
#pragma once

#include <functional>
#include <string>

namespace hf {

inline constexpr int kExitFatal = 70;

// Must not return: it stops the program or unwinds out of the engine.
using FatalHandler = std::function<void(const std::string& message)>;

// Writes "[tag] message" to the engine log of the running engine (stderr if none).
void Warn(const char* tag, const std::string& message);

[[noreturn]] void Fatal(const std::string& message);
// Installs `handler` (empty: the default) and returns the one it replaces.
FatalHandler SetFatalHandler(FatalHandler handler);

}  // namespace hf

#define HF_WARN(tag, message) ::hf::Warn(tag, message)
#define HF_FATAL(message) ::hf::Fatal(message)
