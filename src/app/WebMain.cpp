// hexfill in a browser: the game on the web backend. main() returns once the
// game is running; the page calls its frames from then on.
#include <emscripten/html5.h>

#include <memory>

#include "app/Game.h"
#include "game/GameBehaviours.h"
#include "game/daily/DailyLevel.h"
#include "platform/Backend.h"
#include "platform/web/WebTestHooks.h"

namespace {

// "daily YYYY-MM-DD": that day's puzzle as this program makes it, for the
// browser tests to hold to the native table.
std::string AnswerTestQuestion(const std::string& question) {
    const std::string daily = "daily ";
    if (question.rfind(daily, 0) != 0) return {};
    const std::optional<game::CalendarDate> day = game::ParseDate(question.substr(daily.size()));
    return day ? game::DailyDefinition(*day) : std::string();
}

}  // namespace

int main() {
    hf::SetWebTestAnswers(AnswerTestQuestion);
    // A fingertip's slack beside small targets: about 4 mm, 22 CSS pixels.
    hf::EngineConfig config;
    config.fingerReachPixels = 22 * static_cast<float>(emscripten_get_device_pixel_ratio());
    return app::PlayGame(hf::CreatePlayBackend(), std::move(config));
}
