// What every game test starts from: the game's behaviours registered, the
// navigation state as a fresh process has it, and the shipped scene files
// staged into the test's asset folder over placeholder images.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>

#include "../platform/EngineFixture.h"
#include "game/GameBehaviours.h"
#include "game/frontend/LevelScript.h"
#include "game/frontend/MenuScript.h"
#include "game/frontend/StartScript.h"
#include "platform/posix/PosixPlatform.h"
#include "platform/scene/Object.h"
#include "platform/scene/Resources.h"

namespace game::test {

// A fresh process's navigation state, with the display language that the boot
// scene settles for an English system.
inline void ResetNavigationState() {
    navigationState.Reset();
    StartScript::Langauge = "English";
}

inline void WritePlaceholder(const std::filesystem::path& assets, const std::string& sprite) {
    hf::test::WritePng(assets / (sprite + ".png"));
}

// Copies the shipped asset `file` into `assets`, passed through `edit`, with a
// placeholder for every image it names; a missing shipped file is an error.
inline void StageShippedFile(const std::filesystem::path& assets, const std::string& file,
                             const std::function<std::string(std::string)>& edit = {}) {
    std::ifstream in(hf::PosixAssetDir() / file);
    std::stringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    if (s.empty()) throw std::runtime_error("missing shipped asset " + file);
    if (edit) s = edit(s);
    std::filesystem::create_directories((assets / file).parent_path());
    std::ofstream(assets / file) << s;
    static const std::regex image(R"(path=(\S+))");
    for (std::sregex_iterator it(s.begin(), s.end(), image), end; it != end; ++it)
        WritePlaceholder(assets, (*it)[1].str());
}

class GameFixture : public hf::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterGameBehaviours();
        ResetNavigationState();
    }

    // Every sound the game played, by name, oldest first.
    const std::vector<std::string>& Heard() const { return backend_.Recorder().Played(); }
    int TimesHeard(const std::string& sound) const {
        return static_cast<int>(std::count(Heard().begin(), Heard().end(), sound));
    }

    hf::Object& At(const std::string& path) {
        hf::Object* o = engine_->CurrentScene().Find(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
};

}  // namespace game::test
