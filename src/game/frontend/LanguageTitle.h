// Shows the title of the display language among its object's children
// "TitleEn" and "TitleZh", as the menu does with its own: the boot screen
// carries the menu's title, at the menu's place, so that the menu arrives
// under a title that stays put.
#pragma once

#include "platform/core/Behaviour.h"

namespace game {

class LanguageTitle : public hf::Behaviour {
public:
    void Start() override;
    double SecondsUntilChange() const override { return kNoChange; }
};

}  // namespace game
