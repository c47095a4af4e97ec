#include "platform/web/WebTestHooks.h"

#include <emscripten.h>

#include <algorithm>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/scene/Object.h"
#include "platform/store/Prefs.h"
#include "platform/web/WebBackend.h"
#include "platform/web/WebPage.h"

namespace hf {

namespace {

Engine* hookedEngine = nullptr;
WebBackend* hookedBackend = nullptr;
std::function<std::string(const std::string&)> testAnswers;

// The first camera by depth that draws the object's layer, as the runner takes it.
const Object* CameraDrawing(const Object& object) {
    std::vector<Object*> cameras;
    hookedEngine->CurrentScene().CollectActive(cameras);
    std::erase_if(cameras, [](const Object* o) { return o->GetCamera() == nullptr; });
    std::stable_sort(cameras.begin(), cameras.end(), [](const Object* a, const Object* b) {
        return a->GetCamera()->depth < b->GetCamera()->depth;
    });
    unsigned layerBit = object.Layer() >= 0 && object.Layer() < 32 ? 1u << object.Layer() : 0u;
    for (const Object* camera : cameras)
        if (camera->GetCamera()->cullingMask & layerBit) return camera;
    return nullptr;
}

}  // namespace

void InstallWebTestHooks(Engine& engine, WebBackend& backend) {
    hookedEngine = &engine;
    hookedBackend = &backend;
    hfInstallTestHooks();
}

void SetWebTestAnswers(std::function<std::string(const std::string& question)> answer) {
    testAnswers = std::move(answer);
}

}  // namespace hf

using hf::hookedBackend;
using hf::hookedEngine;
using hf::testAnswers;

extern "C" {

// The answer stays valid until the next question.
EMSCRIPTEN_KEEPALIVE const char* hfTestAsk(const char* question) {
    static std::string answer;
    answer = testAnswers ? testAnswers(question) : "";
    return answer.c_str();
}

// The frames the game ran, input sampled in each, a full-screen ad's too (its scene stands still).
EMSCRIPTEN_KEEPALIVE double hfTestFrames() {
    return static_cast<double>(hookedBackend->FramesRun());
}

EMSCRIPTEN_KEEPALIVE double hfTestPresented() {
    return static_cast<double>(hookedBackend->FramesPresented());
}

EMSCRIPTEN_KEEPALIVE int hfTestDrawnWhole() { return hookedBackend->DrawnWhole(); }

// 1 while a full-screen ad pauses the game.
EMSCRIPTEN_KEEPALIVE int hfTestPaused() { return hookedEngine->Paused(); }

EMSCRIPTEN_KEEPALIVE double hfTestTime() { return hookedEngine->Time(); }

EMSCRIPTEN_KEEPALIVE float hfTestPrefFloat(const char* key) {
    return hookedEngine->GetPrefs().GetFloat(key);
}

EMSCRIPTEN_KEEPALIVE void hfTestSetFrameTime(float seconds) {
    hookedBackend->SetFixedFrameTime(seconds);
}

EMSCRIPTEN_KEEPALIVE void hfTestRunFrames(double frames) {
    hookedBackend->RunFrames(static_cast<long>(frames));
}

EMSCRIPTEN_KEEPALIVE double hfTestFramesToRun() {
    return static_cast<double>(hookedBackend->FramesToRun());
}

// An object by slash path from a scene root, else by name anywhere; null when none.
EMSCRIPTEN_KEEPALIVE const hf::Object* hfTestFind(const char* path) {
    const hf::Scene& scene = hookedEngine->CurrentScene();
    const hf::Object* found = scene.Find(path);
    return found ? found : scene.FindByName(path);
}

EMSCRIPTEN_KEEPALIVE const char* hfTestName(const hf::Object* o) { return o->Name().c_str(); }

EMSCRIPTEN_KEEPALIVE int hfTestActive(const hf::Object* o) { return o->ActiveInHierarchy(); }

EMSCRIPTEN_KEEPALIVE const char* hfTestText(const hf::Object* o) {
    if (o->GetText()) return o->GetText()->text.c_str();
    if (o->GetText3D()) return o->GetText3D()->text.c_str();
    return nullptr;
}

EMSCRIPTEN_KEEPALIVE int hfTestChildCount(const hf::Object* o) { return o->ChildCount(); }

EMSCRIPTEN_KEEPALIVE const hf::Object* hfTestChild(const hf::Object* o, int i) {
    return o->Child(i);
}

// Writes the object's point on the canvas (pixels, origin bottom left, the
// game's area placed on it as the draw list is); 0 when no camera draws it.
EMSCRIPTEN_KEEPALIVE int hfTestScreenPoint(const hf::Object* o, float* xy) {
    hf::Vec3 p = o->WorldPosition();
    if (!o->EnclosingCanvas()) {
        const hf::Object* camera = hf::CameraDrawing(*o);
        if (!camera) return 0;
        p = hf::WorldToScreenPoint(*camera, hookedEngine->Screen(), p);
    }
    const hf::DrawList& list = hookedEngine->LastDrawList();
    xy[0] = p.x + static_cast<float>(list.originX);
    xy[1] = p.y + static_cast<float>(list.originY);
    return 1;
}
}
