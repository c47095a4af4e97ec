#include "platform/Resources.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/Error.h"

namespace hf {

namespace {

bool ReadFile(const std::filesystem::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

uint32_t BigEndian32(const unsigned char* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

// Width and height from a PNG's header chunk; false when it is not a PNG.
bool ReadPngSize(const std::filesystem::path& file, int& width, int& height) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    unsigned char header[24];
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return false;
    if (std::memcmp(header, kSignature, 8) != 0 || std::memcmp(header + 12, "IHDR", 4) != 0)
        return false;
    width = static_cast<int>(BigEndian32(header + 16));
    height = static_cast<int>(BigEndian32(header + 20));
    return width > 0 && height > 0;
}

SceneDesc ParseFileOrFail(const std::filesystem::path& file, const std::string& what) {
    std::string text, error;
    if (!ReadFile(file, text)) HF_FATAL(what + ": cannot read " + file.string());
    SceneDesc desc;
    if (!ParseSceneText(text, file.string(), desc, error)) HF_FATAL(error);
    return desc;
}

}  // namespace

Sprite::Sprite(std::string path, std::filesystem::path file, int widthPx, int heightPx)
    : path_(std::move(path)), file_(std::move(file)), widthPx_(widthPx), heightPx_(heightPx) {}

Resources::Resources(std::filesystem::path assetDir) : assetDir_(std::move(assetDir)) {}

const Sprite& Resources::LoadSprite(const std::string& path) {
    auto it = sprites_.find(path);
    if (it != sprites_.end()) return *it->second;
    std::filesystem::path file = assetDir_ / (path + ".png");
    int w = 0, h = 0;
    if (!ReadPngSize(file, w, h)) HF_FATAL("sprite \"" + path + "\": no PNG at " + file.string());
    auto& slot = sprites_[path];
    slot = std::make_unique<Sprite>(path, file, w, h);
    return *slot;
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

const SceneDesc& Resources::LoadScene(const std::string& name) {
    auto it = scenes_.find(name);
    if (it != scenes_.end()) return *it->second;
    std::filesystem::path file = assetDir_ / "scenes" / (name + ".scene");
    auto& slot = scenes_[name];
    slot = std::make_unique<SceneDesc>(ParseFileOrFail(file, "scene \"" + name + "\""));
    return *slot;
}

bool Resources::SceneExists(const std::string& name) const {
    return std::filesystem::exists(assetDir_ / "scenes" / (name + ".scene"));
}

static std::filesystem::path ExecutableDir() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

std::filesystem::path Resources::DefaultAssetDir() {
    if (const char* env = std::getenv("HEXFILL_ASSETS"); env && *env) return env;
    std::filesystem::path besideExe = ExecutableDir() / "assets";
    if (std::filesystem::is_directory(besideExe / "scenes")) return besideExe;
    return HEXFILL_SOURCE_ASSETS;
}

}  // namespace hf
