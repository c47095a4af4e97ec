#include "platform/web/WebBackend.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/FingerSlots.h"
#include "platform/text/Language.h"
#include "platform/web/PackedAssets.h"
#include "platform/web/PageProtocol.h"
#include "platform/web/WebPage.h"
#include "platform/web/WebSafeArea.h"
#include "platform/web/WebTestHooks.h"

namespace hf {

namespace {

BrowserStorageFileSystem* storedFolder = nullptr;  // the one page's, for WebStore.js

int32_t Word(const int32_t* record, PageRecord word) { return record[static_cast<int>(word)]; }

float FloatWord(const int32_t* record, PageRecord word) {
    float value;
    std::memcpy(&value, record + static_cast<int>(word), sizeof value);
    return value;
}

InputEvent::Kind EventKindOf(PageEvent event) {
    switch (event) {
        case PageEvent::FingerDown:
            return InputEvent::Kind::FingerDown;
        case PageEvent::FingerMove:
            return InputEvent::Kind::FingerMove;
        case PageEvent::FingerUp:
            return InputEvent::Kind::FingerUp;
        case PageEvent::FingerCancel:
            return InputEvent::Kind::FingerCancel;
        case PageEvent::Escape:
            return InputEvent::Kind::EscapeDown;
    }
    return InputEvent::Kind::FingerCancel;
}

}  // namespace

WebBackend::WebBackend() : files_(memory_, kDataDir), renderer_(files_) {
    for (size_t i = 0; i < kPackedFileCount; ++i)
        memory_.Add(std::filesystem::path(kAssetDir) / kPackedFiles[i].path,
                    {kPackedFiles[i].bytes, kPackedFiles[i].size});
    hfPageStart();
    ReadPageSize();  // before the context, which then makes its buffers once
    webgl_ = hfGlStart() != 0;
    std::string why;
    if (!files_.Restore(why))
        storeProblem_ =
            "web: " + why + ": the progress is kept in memory only and nothing is saved";
    storedFolder = &files_;
}

bool WebBackend::RunLoop(Engine& engine) {
    engine_ = &engine;
    engine.AddSceneListener([this](const std::string& name) { ShowScene(name); });
    if (!storeProblem_.empty()) LogLine(storeProblem_);
    files_.OnStoredChange([&engine](const std::string& name, const std::string& before) {
        Prefs& prefs = engine.GetPrefs();
        if (name == prefs.StorePath().filename().string()) prefs.MergeStoredChange(before);
    });
    ShowScene(engine.CurrentScene().Name());
    InstallWebTestHooks(engine, *this);
    if (!webgl_) {
        LogLine("web: no WebGL in this browser");
        hfShowStatus("hexfill needs WebGL, which this browser does not offer.");
        return false;
    }
    LogLine("web: canvas " + std::to_string(screen_.width) + "x" + std::to_string(screen_.height) +
            " px");
    emscripten_set_main_loop_arg(&WebBackend::RunFrame, this, 0, false);
    Frame();  // the first at once: waiting for the next animation frame would only idle
    return false;
}

void WebBackend::RunFrame(void* backend) { static_cast<WebBackend*>(backend)->Frame(); }

void WebBackend::Frame() {
    if (Suspended()) return;  // the engine makes the first frame back a nominal one
    if (framesToRun_ == 0) {
        clock_.Restart();
        if (RedrawRequested()) Present(engine_->LastDrawList());
        return;
    }
    if (framesToRun_ > 0) --framesToRun_;
    float dt = clock_.Next(hfFrameTime() / 1000);
    ++framesRun_;
    engine_->Frame(fixedFrameTime_ > 0 ? fixedFrameTime_ : dt);
}

void WebBackend::ReadPageSize() {
    int size[2];
    hfSyncCanvas(size);
    screen_ = {size[0], size[1]};
    int insets[4];
    hfSafeInsets(insets);
    insets_ = {insets[0], insets[1], insets[2], insets[3]};
}

void WebBackend::PollEvents(Input& input) {
    ReadPageSize();
    constexpr int kWords = static_cast<int>(PageRecord::Words);
    int32_t records[kWords * kEventsPerRead];
    int count = kEventsPerRead;
    while (count == kEventsPerRead) {
        count = hfTakeEvents(records, kEventsPerRead);
        for (int i = 0; i < count; ++i) TakeRecord(records + kWords * i, input);
    }
}

void WebBackend::TakeRecord(const int32_t* record, Input& input) {
    const int kind = Word(record, PageRecord::Kind);
    if (kind < 0 || kind >= kPageEventKinds) return;  // no record the page writes
    const InputEvent::Kind event = EventKindOf(static_cast<PageEvent>(kind));
    if (event == InputEvent::Kind::EscapeDown) {
        input.Push({event, 0, {}});
        return;
    }
    const Pointer pointer = Word(record, PageRecord::Mouse) != 0
                                ? Pointer::Mouse()
                                : Pointer::Touch(Word(record, PageRecord::Pointer));
    input.Pointers().Report(event, pointer,
                            {FloatWord(record, PageRecord::X), FloatWord(record, PageRecord::Y)});
}

void WebBackend::Present(const DrawList& list) {
    if (!renderer_.Draw(list)) return;
    const double frame = static_cast<double>(presented_ + 1);
    if (!spriteShown_ && renderer_.DrewSprite()) {
        spriteShown_ = true;
        hfFirstSpritePresented(frame);
    }
    if (presented_++ > 0) return;
    hfFirstFramePresented(frame);
    LogLine("web: first frame presented");
}

bool WebBackend::Suspended() const { return hfPageHidden() != 0; }

long WebBackend::TimesSuspended() const { return hfHideCount(); }

std::string WebBackend::SystemLanguage() const {
    char list[1024];
    hfLanguages(list, sizeof list);
    std::string_view rest = list;
    std::string first;
    while (!rest.empty()) {
        std::string tag(rest.substr(0, rest.find(',')));
        rest.remove_prefix(std::min(rest.size(), tag.size() + 1));
        if (first.empty()) first = tag;
        if (std::string name = LanguageFromLocale(tag); name != "Unknown") return name;
    }
    return first.empty() ? "English" : LanguageFromLocale(first);
}

void WebBackend::ReportFatal(const std::string& message) {
    emscripten_cancel_main_loop();
    hfShowStatus(("hexfill cannot go on: " + message).c_str());
}

void WebBackend::ShareText(const std::string& text) { hfShareText(text.c_str()); }

void WebBackend::ShowScene(const std::string& name) {
    hfSetScene(name.c_str());
    hfSetBackTrap(engine_->Config().rootScenes.count(name) == 0);
}

std::unique_ptr<PlatformBackend> CreateWebBackend() { return std::make_unique<WebBackend>(); }

}  // namespace hf

// Called by WebStore.js.
extern "C" {

// Another tab stored `size` bytes as file `name` (`present` 0: it removed the
// file) over the `beforeSize` bytes this page last knew committed there; both
// buffers come from malloc and are freed here.
EMSCRIPTEN_KEEPALIVE void hfStoreChanged(const char* name, char* bytes, int size, int present,
                                         char* before, int beforeSize) {
    std::string now(bytes, static_cast<size_t>(size)), was(before, static_cast<size_t>(beforeSize));
    std::free(bytes);
    std::free(before);
    if (hf::storedFolder) hf::storedFolder->TakeStoredChange(name, now, present != 0, was);
}

EMSCRIPTEN_KEEPALIVE void hfStoreSays(const char* line) { hf::LogLine(line); }
}
