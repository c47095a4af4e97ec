/*
 * Builds objects in two phases. Build() creates the tree with its components and behaviours, and
 * notes the buttons and new behaviours in buttons_ and created_. BindAndCreate() then resolves
 * those buttons and runs Created(). The split lets a button name a target that is built after it,
 * and lets Created() find the whole tree in place. The descriptions must outlive the second phase,
 * since buttons_ points to them.
 */
#include "platform/scene/SceneBuilder.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Error.h"

namespace hf {

std::string PathOf(const Object& o) {
    return o.Parent() ? PathOf(*o.Parent()) + "/" + o.Name() : o.Name();
}

Object* SceneBuilder::Build(const ObjectDesc& desc, Object* parent) {
    // The object joins the scene before its parts are added, so a fault in one of them can report
    // the full path.
    Object* o = scene_.CreateObject(desc.name, parent);
    o->SetLocalPosition(desc.position);
    o->SetLocalEuler(desc.euler.x, desc.euler.y, desc.euler.z);
    o->SetLocalScale(desc.scale);
    o->SetActive(desc.active);
    o->SetLayer(desc.layer);
    AddComponents(desc, *o);
    AddBehaviours(desc, *o);
    // Children come after the object's own behaviours, so Created() later runs for a parent before
    // its children, and for siblings in description order.
    for (const ObjectDesc& child : desc.children) Build(child, o);
    return o;
}

template <class T>
static void CopyInto(const std::optional<T>& from, T& (Object::*add)(), Object& o) {
    if (from) (o.*add)() = *from;
}

void SceneBuilder::AddComponents(const ObjectDesc& desc, Object& o) {
    CopyInto(desc.canvas, &Object::AddCanvas, o);
    CopyInto(desc.rect, &Object::AddRect, o);
    CopyInto(desc.text, &Object::AddText, o);
    CopyInto(desc.text3d, &Object::AddText3D, o);
    CopyInto(desc.line, &Object::AddLine, o);
    CopyInto(desc.camera, &Object::AddCamera, o);
    CopyInto(desc.collider, &Object::AddCollider, o);
    CopyInto(desc.button, &Object::AddButton, o);
    if (desc.sprite) {
        o.AddSprite() = *desc.sprite;
        // Assigning the whole renderer also overwrites its sprite pointer, so the lookup has to
        // follow it.
        o.GetSprite()->sprite = SpriteOrFail(desc, o, desc.sprite->spritePath);
    }
    if (desc.image) {
        o.AddImage() = *desc.image;
        o.GetImage()->sprite = SpriteOrFail(desc, o, desc.image->spritePath);
    }
    if (desc.button) buttons_.emplace_back(&desc, &o);
}

const Sprite* SceneBuilder::SpriteOrFail(const ObjectDesc& desc, const Object& o,
                                         const std::string& path) {
    std::string error;
    // Uses FindSprite, not LoadSprite, so that the fault can name the source line and the object.
    const Sprite* sprite = scene_.GetEngine().GetResources().FindSprite(path, error);
    if (!sprite) Fail(desc, o, error);
    return sprite;
}

void SceneBuilder::AddBehaviours(const ObjectDesc& desc, Object& o) {
    for (const std::string& type : desc.behaviours) {
        std::unique_ptr<Behaviour> b = BehaviourRegistry::Global().Create(type);
        if (!b) Fail(desc, o, "unknown behaviour \"" + type + "\"");
        b->engine_ = &scene_.GetEngine();
        created_.push_back(b.get());
        o.AttachBehaviour(std::move(b));
    }
}

// Behaviours are asked in attach order, and the first one that has the name wins.
static const Handler* FindHandler(const Object& target, const std::string& name) {
    for (const auto& b : target.Behaviours())
        if (const Handler* h = b->Handlers().Find(name)) return h;
    return nullptr;
}

void SceneBuilder::BindAndCreate() {
    for (auto [desc, o] : buttons_) {
        UiButton& button = *o->GetButton();
        const Object* target = scene_.Find(button.targetPath);
        if (!target) Fail(*desc, *o, "button target \"" + button.targetPath + "\" not found");
        button.boundObject = target;
        button.boundHandler = FindHandler(*target, button.handler);
        if (!button.boundHandler)
            Fail(*desc, *o,
                 "no behaviour of \"" + button.targetPath + "\" has handler \"" + button.handler +
                     "\"");
    }
    buttons_.clear();
    std::vector<Behaviour*> toCreate;
    // Emptying created_ before the calls means that a second BindAndCreate() does not run
    // Created() again for the same behaviours.
    toCreate.swap(created_);
    for (Behaviour* b : toCreate) {
        b->created_ = true;
        b->Created();
    }
}

// A fault reads like: Menu:12: object "Canvas/Play": unknown behaviour "Spin".
void SceneBuilder::Fail(const ObjectDesc& desc, const Object& o, const std::string& what) const {
    HF_FATAL(source_ + ":" + std::to_string(desc.sourceLine) + ": object \"" + PathOf(o) +
             "\": " + what);
}

}  // namespace hf
