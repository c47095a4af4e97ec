// Turns parsed object descriptions into live objects of a scene: loads their
// resources, creates their behaviours, binds their buttons, then runs Created()
// of every new behaviour. Any fault is a build fault (Error.h) naming the source file,
// the line and the object's path.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Scene.h"

namespace hf {

class Sprite;

class SceneBuilder {
public:
    SceneBuilder(Scene& scene, std::string source) : scene_(scene), source_(std::move(source)) {}

    Object* Build(const ObjectDesc& desc, Object* parent);
    // Resolves every button built so far, then calls Created() of the new behaviours.
    void BindAndCreate();

private:
    void AddComponents(const ObjectDesc& desc, Object& o);
    void AddBehaviours(const ObjectDesc& desc, Object& o);
    const Sprite* SpriteOrFail(const ObjectDesc& desc, const Object& o, const std::string& path);
    [[noreturn]] void Fail(const ObjectDesc& desc, const Object& o, const std::string& what) const;

    Scene& scene_;
    std::string source_;
    std::vector<std::pair<const ObjectDesc*, Object*>> buttons_;
    std::vector<Behaviour*> created_;
};

// "A/B/C" of an object, from its root.
std::string PathOf(const Object& o);

}  // namespace hf
