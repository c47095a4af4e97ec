#include "support/BuildFault.h"

#include "platform/core/Error.h"

namespace hf::test {
namespace {

[[maybe_unused]] const FatalHandler kPrevious =
    SetFatalHandler([](const std::string& message) { throw BuildFault(message); });

}  // namespace
}  // namespace hf::test
