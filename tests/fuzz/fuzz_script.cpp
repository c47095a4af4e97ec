// Fuzzes the scenario script reader: any text either reads into commands whose
// arguments fit their command, or is refused with "FILE:LINE: message".
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runner/ScriptReader.h"

namespace {

size_t PointsOf(hf::ScriptOp op) {
    switch (op) {
        case hf::ScriptOp::Touch:
        case hf::ScriptOp::Touch2:
        case hf::ScriptOp::Click:
        case hf::ScriptOp::Tap:
            return 1;
        case hf::ScriptOp::Drag:
            return 2;
        default:
            return 0;
    }
}

void Check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const hf::GameCommandTable kGame = {{"level", {2, 2}}, {"note", {0, 3}}};
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<hf::ScriptCommand> commands;
    std::string error;
    if (!hf::ParseScript(text, "fuzz", kGame, commands, error)) {
        Check(error.rfind("fuzz:", 0) == 0);
        return 0;
    }
    int lastLine = 0;
    for (const hf::ScriptCommand& c : commands) {
        Check(c.line > lastLine);
        lastLine = c.line;
        Check(c.points.size() == PointsOf(c.op));
        for (const hf::ScriptPoint& p : c.points)
            Check(p.path.find_first_of(" \t\n") == p.path.npos);
        if (c.op == hf::ScriptOp::Dt) Check(c.numbers.size() == 1 && c.numbers[0] > 0);
        if (c.op == hf::ScriptOp::Screen)
            Check(c.numbers.size() == 2 && c.numbers[0] >= 1 && c.numbers[1] >= 1);
        if (c.op == hf::ScriptOp::Game) Check(kGame.count(c.name) == 1);
    }
    return 0;
}
