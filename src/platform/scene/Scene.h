// A loaded scene: its root objects in creation order, and the queue of
// objects to destroy at the end of the frame.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Object.h"
#include "platform/scene/SceneFile.h"

namespace hf {

class Engine;

class Scene {
public:
    Scene(Engine& engine, std::string name);
    ~Scene();

    const std::string& Name() const { return name_; }
    Engine& GetEngine() const { return engine_; }

    int RootCount() const { return static_cast<int>(roots_.size()); }
    Object* Root(int i) const { return roots_[static_cast<size_t>(i)].get(); }

    // Slash path from the scene root, first segment a root object's name.
    Object* Find(const std::string& path) const;
    // First object of that name, depth first in child order, active or not.
    Object* FindByName(const std::string& name) const;

    // A new empty object under `parent` (nullptr: a root object).
    Object* CreateObject(const std::string& name, Object* parent = nullptr);
    // Builds `desc` under `parent`; its behaviours get Created() at once.
    // Resources and bindings are checked; a fault is a build fault naming `source`.
    Object* Instantiate(const ObjectDesc& desc, Object* parent, const std::string& source);
    // Loads the template at resource path `path` and instantiates it.
    Object* Instantiate(const std::string& path, Object* parent = nullptr);

    // Deferred: see Object.h.
    void Destroy(Object* object);
    void FlushDestroyed();

    // Moves a root object in or out; used for objects kept across switches.
    std::unique_ptr<Object> DetachRoot(Object* root);
    void AdoptRoot(std::unique_ptr<Object> root);

    // Every object active in hierarchy, depth first; a snapshot, safe to change the scene while
    // used.
    void CollectActive(std::vector<Object*>& out) const;
    void CollectBehaviours(std::vector<Behaviour*>& out) const;  // of active objects, in order

private:
    friend class Object;
    friend class SceneBuilder;
    void Adopt(Object* parent, std::unique_ptr<Object> child);
    std::unique_ptr<Object> Detach(Object* object);

    Engine& engine_;
    std::string name_;
    std::vector<std::unique_ptr<Object>> roots_;
    std::vector<Object*> destroyQueue_;
    std::vector<std::unique_ptr<Object>> graveyard_;  // destroyed, freed with the scene
    mutable std::vector<Object*> scratch_;
};

}  // namespace hf
