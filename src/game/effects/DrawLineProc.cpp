#include "game/effects/DrawLineProc.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Error.h"
#include "platform/scene/Object.h"

namespace game {

void DrawLineProc::Start() {
    PrepareLine(0, LineRenderGameObject0, lineRenderer0) &&
        PrepareLine(1, LineRenderGameObject1, lineRenderer1) &&
        PrepareLine(2, LineRenderGameObject2, lineRenderer2) &&
        PrepareLine(3, LineRenderGameObject3, lineRenderer3);
}

bool DrawLineProc::PrepareLine(int k, hf::Object*& object, hf::LineRenderer*& line) {
    std::string name = "DrawLine" + std::to_string(k);
    object = GetEngine().CurrentScene().FindByName(name);
    line = object ? object->GetLine() : nullptr;
    if (!line) {
        HF_WARN("lines", "no line object \"" + name + "\"; the later lines stay as they are");
        return false;
    }
    line->SetPointCount(lineLength);
    return true;
}

}  // namespace game
