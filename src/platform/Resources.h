// Assets by resource path ("SpriteCubes/Hex/cube_back") under the asset folder:
//   sprites     <assets>/<path>.png
//   templates   <assets>/<path>.tpl   (an object in the scene file format, one root)
//   scenes      <assets>/scenes/<Name>.scene
// Everything loaded is cached for the life of the engine. A missing or broken
// asset is a build fault (HF_FATAL) naming the file and the path asked for.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/SceneFile.h"

namespace hf {

class Sprite {
public:
    Sprite(std::string path, std::filesystem::path file, int widthPx, int heightPx);
    const std::string& Path() const { return path_; }
    const std::filesystem::path& File() const { return file_; }
    int WidthPx() const { return widthPx_; }
    int HeightPx() const { return heightPx_; }
    // Size in world units (and canvas reference pixels for UI images): the
    // art is drawn at twice the reference density.
    Vec2 Size() const { return {widthPx_ / kPixelsPerUnit, heightPx_ / kPixelsPerUnit}; }
    static constexpr float kPixelsPerUnit = 200.0f;

private:
    std::string path_;
    std::filesystem::path file_;
    int widthPx_, heightPx_;
};

class Resources {
public:
    explicit Resources(std::filesystem::path assetDir);
    const std::filesystem::path& AssetDir() const { return assetDir_; }

    const Sprite& LoadSprite(const std::string& path);
    const ObjectDesc& LoadTemplate(const std::string& path);
    const SceneDesc& LoadScene(const std::string& name);
    bool SceneExists(const std::string& name) const;

    // The asset folder: HEXFILL_ASSETS if set, else the one next to the
    // executable, else the source tree's (fixed at build time).
    static std::filesystem::path DefaultAssetDir();

private:
    std::filesystem::path assetDir_;
    std::unordered_map<std::string, std::unique_ptr<Sprite>> sprites_;
    std::unordered_map<std::string, std::unique_ptr<ObjectDesc>> templates_;
    std::unordered_map<std::string, std::unique_ptr<SceneDesc>> scenes_;
};

}  // namespace hf
