// What the browser tests read of the running game, through Module.hexfillQuery
// and its companions (WebPage.js): the scene, frame counts, engine time, and
// where an object is on the screen, found the way the headless runner's
// "@PATH" points are.
#pragma once

namespace hf {

class Engine;
class WebBackend;

void InstallWebTestHooks(Engine& engine, const WebBackend& backend);

}  // namespace hf
