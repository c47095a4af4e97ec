#include <cstdio>

#include "Commands.h"

namespace levels {

int ListLevels() {
    for (const game::LevelEntry& level : game::BuiltInLevels()) {
        std::printf("%s %s\n", game::AddressText(level.address).c_str(), level.definition.c_str());
    }
    return 0;
}

}  // namespace levels
