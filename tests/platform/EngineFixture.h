// A fresh engine per test on the headless backend, over a temporary asset
// folder that the test fills with scene files, templates and sprites.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "support/ScratchFolder.h"

namespace hf::test {

// Writes a 1x1 PNG header good enough for the engine's size probe.
inline void WritePng(const std::filesystem::path& file, int w = 200, int h = 200) {
    std::filesystem::create_directories(file.parent_path());
    unsigned char png[33] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                             0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = static_cast<unsigned char>(w >> (24 - 8 * i));
        png[20 + i] = static_cast<unsigned char>(h >> (24 - 8 * i));
    }
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<char*>(png), sizeof png);
}

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::make_unique<ScratchFolder>("hexfill-test");
        root_ = folder_->Path();
        std::filesystem::create_directories(root_ / "assets/scenes");
        WritePng(root_ / "assets/Ui/white.png");
    }
    void TearDown() override {
        engine_.reset();
        folder_.reset();
    }

    void WriteAsset(const std::string& relative, const std::string& text) {
        std::filesystem::path file = root_ / "assets" / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    void WriteScene(const std::string& name, const std::string& text) {
        WriteAsset("scenes/" + name + ".scene", text);
    }

    Engine& Start(const std::string& bootScene, int guiPasses = 2) {
        EngineConfig config;
        config.bootScene = bootScene;
        config.assetDir = root_ / "assets";
        config.dataDir = root_ / "data";
        config.seed = 1;
        config.guiPasses = guiPasses;
        config.logToStderr = false;
        config.fingerReachPixels = fingerReachPixels_;
        engine_ = std::make_unique<Engine>(backend_, config);
        engine_->GetLog().AddListener([this](const std::string& l) { log_.push_back(l); });
        engine_->Boot();
        return *engine_;
    }

    void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) engine_->Frame(dt);
    }
    void Push(InputEvent::Kind kind, float x, float y, int finger = 0) {
        engine_->GetInput().Push({kind, finger, {x, y}});
    }

    std::unique_ptr<ScratchFolder> folder_;
    std::filesystem::path root_;
    HeadlessBackend backend_{{1080, 2340}};
    float fingerReachPixels_ = 0;  // as the desktop's: only touches on a target take it
    std::unique_ptr<Engine> engine_;
    std::vector<std::string> log_;
};

}  // namespace hf::test
