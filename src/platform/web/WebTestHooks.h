// What the browser tests read of the running game, through Module.hexfillQuery
// and its companions (WebPage.js): the scene, frame counts, engine time, a
// float of the preferences store, and where an object is on the screen, found
// the way the headless runner's "@PATH" points are; and a fixed frame time, as
// the runner's, for pictures that must match the desktop's.
#pragma once

namespace hf {

class Engine;
class WebBackend;

void InstallWebTestHooks(Engine& engine, WebBackend& backend);

}  // namespace hf
