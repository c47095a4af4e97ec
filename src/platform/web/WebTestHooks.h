// What the browser tests read of the running game, through Module.hexfillQuery
// and its companions (WebTestHooks.js): the scene, frame counts, engine time, a
// float of the preferences store, and where an object is on the screen, found
// the way the headless runner's "@PATH" points are; and a fixed frame time, as
// the runner's, for pictures that must match the desktop's; the last line
// shared; and the answers the program gives to questions of its own.
#pragma once

#include <functional>
#include <string>

namespace hf {

class Engine;
class WebBackend;

void InstallWebTestHooks(Engine& engine, WebBackend& backend);
// Module.hexfillAsk(question) returns what `answer` says ("" for a question it does not know).
void SetWebTestAnswers(std::function<std::string(const std::string& question)> answer);

}  // namespace hf
