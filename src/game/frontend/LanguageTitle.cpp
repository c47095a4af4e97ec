#include "game/frontend/LanguageTitle.h"

#include "game/frontend/StartScript.h"
#include "platform/Engine.h"
#include "platform/Error.h"
#include "platform/Object.h"

namespace game {

void LanguageTitle::Start() {
    const char* other = StartScript::Langauge == "Chinese" ? "TitleEn" : "TitleZh";
    hf::Object* title = GetObject().Find(other);
    if (!title) HF_FATAL("\"" + GetObject().Name() + "\" has no child \"" + other + "\"");
    title->SetActive(false);
}

}  // namespace game
