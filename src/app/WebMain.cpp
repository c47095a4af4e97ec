// hexfill in a browser: the game on the web backend. main() returns once the
// game is running; the page calls its frames from then on.
#include <emscripten/html5.h>

#include <memory>

#include "app/Game.h"
#include "game/GameBehaviours.h"
#include "platform/web/WebBackend.h"

int main() {
    // From the menu (and the boot screen before it) the browser's back leaves
    // the page; in level selection and a level it is the game's Escape.
    auto backend =
        std::make_unique<hf::WebBackend>(std::set<std::string>{game::kBootScene, "Menu"});
    // A fingertip's slack beside small targets: about 4 mm, 22 CSS pixels.
    hf::EngineConfig config;
    config.fingerReachPixels = 22 * static_cast<float>(emscripten_get_device_pixel_ratio());
    return app::PlayGame(std::move(backend), std::move(config));
}
