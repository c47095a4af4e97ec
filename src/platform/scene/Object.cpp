/*
 * Keeps a tree of named nodes and works out transforms, rectangle sizes and active state on demand
 * by walking parent pointers, with no world value cached. Re-parenting has two routes: an object
 * in a scene moves through Scene::Detach and Scene::Adopt, while a free object is handled here.
 * scene_ tells the two apart, so it is set for a whole subtree at once. Components are created on
 * first request through AddComponent.
 */
#include "platform/scene/Object.h"

#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"

namespace hf {

Object::Object(std::string name) : name_(std::move(name)) {}
Object::~Object() = default;

bool Object::ActiveInHierarchy() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

// Takes the first child of each name and does not go back to try a later sibling of the same name.
// An empty path looks for a child with an empty name; it does not return this object.
Object* Object::Find(const std::string& path) const {
    const Object* at = this;
    size_t begin = 0;
    while (at && begin <= path.size()) {
        size_t end = path.find('/', begin);
        if (end == std::string::npos) end = path.size();
        std::string_view part(path.data() + begin, end - begin);
        const Object* next = nullptr;
        for (const auto& child : at->children_)
            if (child->name_ == part) {
                next = child.get();
                break;
            }
        at = next;
        begin = end + 1;
    }
    return const_cast<Object*>(at);
}

void Object::SetParent(Object* parent) {
    if (parent == parent_) return;
    std::unique_ptr<Object> self = scene_ ? scene_->Detach(this) : TakeFromFreeParent();
    if (!self) self.reset(this);  // a free object: its new parent takes ownership
    // With no new parent, an object of a scene becomes a root of that scene, and a free one stays
    // outside any scene.
    Scene* scene = parent ? parent->scene_ : scene_;
    if (scene) {
        scene->Adopt(parent, std::move(self));
    } else if (parent) {
        parent_ = parent;
        parent->children_.push_back(std::move(self));
    } else {
        self.release();  // free again: back to the caller's ownership
    }
}

std::unique_ptr<Object> Object::TakeFromFreeParent() {
    if (!parent_) return nullptr;
    auto& siblings = parent_->children_;
    std::unique_ptr<Object> self;
    for (auto it = siblings.begin(); it != siblings.end(); ++it)
        if (it->get() == this) {
            // Ownership moves out before the erase; erasing a slot that still held the pointer
            // would delete this object.
            self = std::move(*it);
            siblings.erase(it);
            break;
        }
    parent_ = nullptr;
    return self;
}

void Object::SetSprite(const hf::Sprite& sprite) {
    SpriteRenderer& r = AddSprite();
    r.sprite = &sprite;
    r.spritePath = sprite.Path();
}

void Object::SetLocalEuler(float degX, float degY, float degZ) {
    localRotation_ = Quat::Euler(degX, degY, degZ);
}

// A canvas is positioned in screen space whatever its parents are.
static bool IsTransformRoot(const Object& o) { return !o.Parent() || o.GetCanvas(); }

// Applies scale, then rotation, then translation, and repeats this in each parent up to the
// transform root. Without rotation, a child at x 3 with scale 1, under a parent at x 10 with scale
// 2, maps local x 1 to 4 and then to 10 + 2 * 4 = 18.
Vec3 Object::TransformPoint(Vec3 local) const {
    Vec3 inParent =
        localPosition_ + AnchorOffset() + localRotation_.Rotate(Scale(localScale_, local));
    return IsTransformRoot(*this) ? inParent : parent_->TransformPoint(inParent);
}

// Undoes TransformPoint in reverse, outermost parent first: 18 becomes (18 - 10) / 2 = 4, then 4 -
// 3 = 1. An axis with zero scale has no inverse and yields 0.
Vec3 Object::InverseTransformPoint(Vec3 world) const {
    Vec3 inParent = IsTransformRoot(*this) ? world : parent_->InverseTransformPoint(world);
    Vec3 p = localRotation_.Inverse().Rotate(inParent - localPosition_ - AnchorOffset());
    auto safeDiv = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {safeDiv(p.x, localScale_.x), safeDiv(p.y, localScale_.y), safeDiv(p.z, localScale_.z)};
}

Vec3 Object::WorldPosition() const {
    Vec3 inParent = localPosition_ + AnchorOffset();
    return IsTransformRoot(*this) ? inParent : parent_->TransformPoint(inParent);
}

void Object::SetWorldPosition(Vec3 p) {
    Vec3 inParent = IsTransformRoot(*this) ? p : parent_->InverseTransformPoint(p);
    // The anchor offset comes off here because WorldPosition() adds it again.
    localPosition_ = inParent - AnchorOffset();
}

Quat Object::WorldRotation() const {
    return IsTransformRoot(*this) ? localRotation_ : parent_->WorldRotation() * localRotation_;
}

Vec3 Object::WorldScale() const {
    return IsTransformRoot(*this) ? localScale_ : Scale(parent_->WorldScale(), localScale_);
}

const Object* Object::EnclosingCanvas() const {
    for (const Object* o = this; o; o = o->parent_)
        if (o->canvas_) return o;
    return nullptr;
}

// An object with neither canvas nor rect passes on its parent's size, so a plain grouping node
// does not change the anchoring of the elements below it.
Vec2 Object::RectSize() const {
    if (canvas_) return canvas_->layoutSize;
    if (rect_) return rect_->size;
    return parent_ ? parent_->RectSize() : Vec2{};
}

// Measured from the parent's centre, so anchor 0.5 gives no offset. Anchor (1, 0) in a parent of
// 800 by 600 gives (400, -300). A canvas gets none, as its parents do not place it.
Vec3 Object::AnchorOffset() const {
    if (!rect_ || !parent_ || canvas_) return {};
    Vec2 parentSize = parent_->RectSize();
    return {(rect_->anchor.x - 0.5f) * parentSize.x, (rect_->anchor.y - 0.5f) * parentSize.y, 0};
}

void Object::MarkTreeDestroyed() {
    destroyed_ = true;
    for (auto& child : children_) child->MarkTreeDestroyed();
}

void Object::SetSceneOfTree(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) child->SetSceneOfTree(scene);
}

void Object::AttachBehaviour(std::unique_ptr<Behaviour> b) {
    b->object_ = this;
    behaviours_.push_back(std::move(b));
}

template <class T>
static T& AddComponent(std::unique_ptr<T>& slot) {
    if (!slot) slot = std::make_unique<T>();
    return *slot;
}

SpriteRenderer& Object::AddSprite() { return AddComponent(sprite_); }
Canvas& Object::AddCanvas() { return AddComponent(canvas_); }
UiRect& Object::AddRect() { return AddComponent(rect_); }
UiText& Object::AddText() { return AddComponent(text_); }
UiImage& Object::AddImage() { return AddComponent(image_); }
UiButton& Object::AddButton() { return AddComponent(button_); }
Text3D& Object::AddText3D() { return AddComponent(text3d_); }
LineRenderer& Object::AddLine() { return AddComponent(line_); }
Camera& Object::AddCamera() { return AddComponent(camera_); }
BoxCollider& Object::AddCollider() { return AddComponent(collider_); }

}  // namespace hf
