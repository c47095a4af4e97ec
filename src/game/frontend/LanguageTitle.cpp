/*
 * Hides the title of the language not in use; a setting other than "Chinese" counts as English,
 * and a missing child is fatal.
 */
#include "game/frontend/LanguageTitle.h"

#include "game/frontend/StartScript.h"
#include "platform/core/Engine.h"
#include "platform/core/Error.h"
#include "platform/scene/Object.h"

namespace game {

void LanguageTitle::Start() {
    const char* other = StartScript::Langauge == "Chinese" ? "TitleEn" : "TitleZh";
    hf::Object* title = GetObject().Find(other);
    if (!title) HF_FATAL("\"" + GetObject().Name() + "\" has no child \"" + other + "\"");
    title->SetActive(false);
}

}  // namespace game
