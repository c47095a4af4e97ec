// The engine's two tiers of errors.
//
// Recoverable faults (bad input: a damaged store, a malformed script, a touch
// storm) are logged with a tag through HF_WARN and the caller returns a safe
// value; the game goes on.
//
// Build faults (a missing asset, a scene file that does not parse, a binding to
// an unknown handler) throw BuildFault through HF_FATAL. They are found by the
// test that loads every scene; at run time main() prints the message and exits.
#pragma once

#include <stdexcept>
#include <string>

namespace hf {

class BuildFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes "[tag] message" to the engine log of the running engine (stderr if none).
void Warn(const char* tag, const std::string& message);

[[noreturn]] inline void Fatal(const std::string& message) { throw BuildFault(message); }

}  // namespace hf

#define HF_WARN(tag, message) ::hf::Warn(tag, message)
#define HF_FATAL(message) ::hf::Fatal(message)
