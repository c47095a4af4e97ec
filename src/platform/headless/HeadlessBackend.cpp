#include "platform/headless/HeadlessBackend.h"

#include "platform/core/Engine.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/PosixPlatform.h"

namespace hf {

bool HeadlessBackend::RunLoop(Engine& engine) {
    while (!engine.QuitRequested() && !suspended_) engine.Frame(kNominalFrameTime);
    return true;
}

FileSystem& HeadlessBackend::Files() { return PosixFiles(); }
std::filesystem::path HeadlessBackend::DefaultDataDir() const { return PosixDataDir(); }
std::filesystem::path HeadlessBackend::DefaultAssetDir() const { return PosixAssetDir(); }
std::string HeadlessBackend::SystemLanguage() const { return PosixSystemLanguage(); }

void HeadlessBackend::ShareText(const std::string& text) {
    lastShared_ = text;
    if (shareListener_) shareListener_(text);
}

}  // namespace hf
