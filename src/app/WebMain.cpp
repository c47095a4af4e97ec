// hexfill in a browser: the game on the web backend. main() returns once the
// game is running; the page calls its frames from then on.
#include <memory>

#include "app/Game.h"
#include "game/GameBehaviours.h"
#include "platform/web/WebBackend.h"

int main() {
    // From the menu (and the boot screen before it) the browser's back leaves
    // the page; in level selection and a level it is the game's Escape.
    auto backend =
        std::make_unique<hf::WebBackend>(std::set<std::string>{game::kBootScene, "Menu"});
    return app::PlayGame(std::move(backend), {});
}
