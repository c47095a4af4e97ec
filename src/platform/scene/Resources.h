// Assets by resource path ("SpriteCubes/Hex/cube_back") under the asset folder:
//   sprites     <assets>/<path>.png
//   templates   <assets>/<path>.tpl   (an object in the scene file format, one root)
//   scenes      <assets>/scenes/<Name>.scene
// Everything loaded is cached for the life of the engine; files are read
// through the backend's file system. A missing or broken asset is a build
// fault (HF_FATAL) naming the file and the path asked for, every time it is asked for.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/scene/SceneFile.h"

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

class FileSystem;

class Resources {
public:
    // `files` must outlive the resources.
    Resources(FileSystem& files, std::filesystem::path assetDir);
    const std::filesystem::path& AssetDir() const { return assetDir_; }

    const Sprite& LoadSprite(const std::string& path);
    // The sprite, or nullptr with the reason in `error`: for callers that add
    // where it was asked for to the message.
    const Sprite* FindSprite(const std::string& path, std::string& error);
    const ObjectDesc& LoadTemplate(const std::string& path);
    const SceneDesc& LoadScene(const std::string& name);

private:
    SceneDesc ParseFileOrFail(const std::filesystem::path& file, const std::string& what);

    FileSystem& files_;
    std::filesystem::path assetDir_;
    std::unordered_map<std::string, std::unique_ptr<Sprite>> sprites_;
    std::unordered_map<std::string, std::unique_ptr<ObjectDesc>> templates_;
    std::unordered_map<std::string, std::unique_ptr<SceneDesc>> scenes_;
};

}  // namespace hf
