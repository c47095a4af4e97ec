/*
 * Loads sprites, templates and scenes on first request and answers later requests from its maps.
 * All three kinds follow one path: look in the map, read and check the file, and only then add an
 * entry. Entries are not removed or replaced, and each sits behind its own unique_ptr, so a
 * returned pointer or reference stays valid as long as the Resources object lives.
 */
#include "platform/scene/Resources.h"

#include <cerrno>
#include <cstring>

#include "platform/core/Error.h"
#include "platform/render/PngInfo.h"
#include "platform/store/FileSystem.h"

namespace hf {

namespace {

// Larger than any asset; a file past it is not one of ours.
constexpr std::size_t kMaxAssetBytes = 32u << 20;

}  // namespace

Sprite::Sprite(std::string path, std::filesystem::path file, int widthPx, int heightPx)
    : path_(std::move(path)), file_(std::move(file)), widthPx_(widthPx), heightPx_(heightPx) {}

Resources::Resources(FileSystem& files, std::filesystem::path assetDir)
    : files_(files), assetDir_(std::move(assetDir)) {}

// A syntax error already carries file and line from the parser, so `what` goes only into the
// message for a failed read.
SceneDesc Resources::ParseFileOrFail(const std::filesystem::path& file, const std::string& what) {
    std::string text, error;
    if (files_.ReadFile(file, text, kMaxAssetBytes) != 0)
        HF_FATAL(what + ": cannot read " + file.string() + ": " + std::strerror(errno));
    SceneDesc desc;
    if (!ParseSceneText(text, file.string(), desc, error)) HF_FATAL(error);
    return desc;
}

const Sprite* Resources::FindSprite(const std::string& path, std::string& error) {
    auto it = sprites_.find(path);
    if (it != sprites_.end()) return it->second.get();
    std::filesystem::path file = assetDir_ / (path + ".png");
    std::string bytes, why;
    PngInfo info;
    // `why` stays empty when the read itself fails, because ReadPngInfo is then not called; the
    // message below leaves out its last part in that case.
    if (files_.ReadFile(file, bytes, kMaxAssetBytes) != 0 || !ReadPngInfo(bytes, info, why)) {
        error =
            "sprite \"" + path + "\": no PNG at " + file.string() + (why.empty() ? "" : ": " + why);
        return nullptr;
    }
    // operator[] inserts an empty entry, so it comes after the checks. A null left behind by a
    // failed load would be returned as the cached sprite next time, with no error text.
    auto& slot = sprites_[path];
    slot = std::make_unique<Sprite>(path, file, info.nominalWidth, info.nominalHeight);
    return slot.get();
}

const Sprite& Resources::LoadSprite(const std::string& path) {
    std::string error;
    const Sprite* sprite = FindSprite(path, error);
    if (!sprite) HF_FATAL(error);
    return *sprite;
}

const ObjectDesc& Resources::LoadTemplate(const std::string& path) {
    auto it = templates_.find(path);
    if (it != templates_.end()) return *it->second;
    std::filesystem::path file = assetDir_ / (path + ".tpl");
    SceneDesc desc = ParseFileOrFail(file, "template \"" + path + "\"");
    if (desc.roots.size() != 1)
        HF_FATAL(file.string() + ": a template holds exactly one root object");
    auto& slot = templates_[path];
    slot = std::make_unique<ObjectDesc>(std::move(desc.roots[0]));
    return *slot;
}

// Cached only once parsed: a scene that failed fails again, with the same message.
const SceneDesc& Resources::LoadScene(const std::string& name) {
    auto it = scenes_.find(name);
    if (it != scenes_.end()) return *it->second;
    std::filesystem::path file = assetDir_ / "scenes" / (name + ".scene");
    auto desc = std::make_unique<SceneDesc>(ParseFileOrFail(file, "scene \"" + name + "\""));
    // The assignment yields the map's own slot, so the reference returned is to the cached scene,
    // not to the local.
    return *(scenes_[name] = std::move(desc));
}

}  // namespace hf
