/*
 * Owns a tree of objects and controls how they enter, leave and die. Adopt and Detach are the two
 * steps that change roots_, and Object::SetParent uses them as well. Destroy() only queues an
 * object; FlushDestroyed() later moves its tree to graveyard_, which holds the memory until the
 * scene goes. Instantiate hands a description to a SceneBuilder, which creates its objects back
 * through CreateObject.
 */
#include "platform/scene/Scene.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/scene/SceneBuilder.h"

namespace hf {

Scene::Scene(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}
Scene::~Scene() = default;

// When several roots share the first name, each is tried until one holds the rest of the path:
// "A/B" finds the B under a second A if the first A has none.
Object* Scene::Find(const std::string& path) const {
    size_t slash = path.find('/');
    std::string_view first(path.data(), slash == std::string::npos ? path.size() : slash);
    for (const auto& root : roots_) {
        if (root->Name() != first) continue;
        if (slash == std::string::npos) return root.get();
        if (Object* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

static Object* FindInTree(Object* o, const std::string& name) {
    if (o->Name() == name) return o;
    for (int i = 0; i < o->ChildCount(); ++i)
        if (Object* found = FindInTree(o->Child(i), name)) return found;
    return nullptr;
}

Object* Scene::FindByName(const std::string& name) const {
    for (const auto& root : roots_)
        if (Object* found = FindInTree(root.get(), name)) return found;
    return nullptr;
}

Object* Scene::CreateObject(const std::string& name, Object* parent) {
    auto object = std::make_unique<Object>(name);
    Object* raw = object.get();
    Adopt(parent, std::move(object));
    return raw;
}

Object* Scene::Instantiate(const ObjectDesc& desc, Object* parent, const std::string& source) {
    SceneBuilder builder(*this, source);
    Object* object = builder.Build(desc, parent);
    builder.BindAndCreate();
    return object;
}

Object* Scene::Instantiate(const std::string& path, Object* parent) {
    // The reference stays valid through the build, since Resources keeps each template it has
    // cached.
    const ObjectDesc& desc = engine_.GetResources().LoadTemplate(path);
    return Instantiate(desc, parent, path);
}

void Scene::Destroy(Object* object) {
    if (object && !object->destroyed_) destroyQueue_.push_back(object);
}

void Scene::FlushDestroyed() {
    for (Object* object : destroyQueue_) {
        if (object->destroyed_) continue;  // queued twice, or under an object already gone
        // Marks the descendants too, so a child queued after its parent is skipped above and stays
        // inside its parent's tree.
        object->MarkTreeDestroyed();
        graveyard_.push_back(Detach(object));
    }
    destroyQueue_.clear();
}

std::unique_ptr<Object> Scene::DetachRoot(Object* root) { return Detach(root); }

void Scene::AdoptRoot(std::unique_ptr<Object> root) { Adopt(nullptr, std::move(root)); }

void Scene::Adopt(Object* parent, std::unique_ptr<Object> child) {
    child->parent_ = parent;
    child->SetSceneOfTree(this);
    auto& list = parent ? parent->children_ : roots_;
    list.push_back(std::move(child));
}

// Returns nullptr if the object is not in the list it should be in. The object keeps its scene_,
// which Object::SetParent still reads after this call; Adopt sets the new one.
std::unique_ptr<Object> Scene::Detach(Object* object) {
    auto& list = object->parent_ ? object->parent_->children_ : roots_;
    auto it =
        std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == object; });
    if (it == list.end()) return nullptr;
    std::unique_ptr<Object> owned = std::move(*it);
    list.erase(it);
    owned->parent_ = nullptr;
    return owned;
}

// An inactive object cuts off its whole subtree, so whatever is reached here is active in
// hierarchy without a check of its parents.
static void CollectActiveFrom(Object* o, std::vector<Object*>& out) {
    if (!o->ActiveSelf()) return;
    out.push_back(o);
    for (int i = 0; i < o->ChildCount(); ++i) CollectActiveFrom(o->Child(i), out);
}

void Scene::CollectActive(std::vector<Object*>& out) const {
    out.clear();
    for (const auto& root : roots_) CollectActiveFrom(root.get(), out);
}

void Scene::CollectBehaviours(std::vector<Behaviour*>& out) const {
    out.clear();
    // scratch_ keeps its capacity between calls. The result goes to `out`, so a later call does
    // not disturb the list an earlier caller holds.
    CollectActive(scratch_);
    for (Object* o : scratch_)
        for (const auto& b : o->Behaviours()) out.push_back(b.get());
}

}  // namespace hf
