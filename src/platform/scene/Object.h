// A scene object: a named node with a transform, ordered children and
// optional components.
//
// Ownership: a parent owns its children; the scene owns its root objects.
// Destroy() is deferred: the object stays in place, fully usable, until the
// end of the frame, when the scene detaches it and its subtree. Their memory
// lives until the scene unloads, so a pointer held by a controller never
// dangles within its scene: test IsDestroyed() before using a kept pointer.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Components.h"

namespace hf {

class Behaviour;
class Scene;

class Object {
public:
    explicit Object(std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return name_; }

    // Active flag of the object itself, and whether it and all its parents are active.
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active) { activeSelf_ = active; }

    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    // Survives scene switches; only root objects can be kept.
    bool KeptAcrossScenes() const { return kept_; }
    void KeepAcrossScenes() { kept_ = true; }

    bool IsDestroyed() const { return destroyed_; }

    // Hierarchy. Children keep creation (attach) order.
    Object* Parent() const { return parent_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Object* Child(int i) const { return children_[static_cast<size_t>(i)].get(); }
    // Finds a descendant by slash path of names ("Canvas/TimeText"); nullptr if absent.
    Object* Find(const std::string& path) const;
    // Moves this object under `parent` (nullptr: the scene root), keeping its
    // local transform. A free object (made with new, outside any scene) is
    // owned by its parent once it has one.
    void SetParent(Object* parent);

    // Transform. Local values are relative to the parent; world values are
    // computed through the parents. Canvas elements live in screen pixels.
    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    Quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quat q) { localRotation_ = q; }
    void SetLocalEuler(float degX, float degY, float degZ);
    Vec3 LocalEuler() const { return localRotation_.ToEuler(); }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 p);
    Quat WorldRotation() const;
    Vec3 WorldScale() const;  // lossy for rotated non-uniform parents, as usual
    Vec3 TransformPoint(Vec3 local) const;
    // This object's local transform as seen from its parent (a canvas: from the screen).
    Affine LocalToParent() const {
        return Affine::From(localPosition_ + AnchorOffset(), localRotation_, localScale_);
    }
    Vec3 InverseTransformPoint(Vec3 world) const;

    // Components: null when absent; Add* creates (or returns the existing one).
    SpriteRenderer* GetSprite() const { return sprite_.get(); }
    SpriteRenderer& AddSprite();
    void SetSprite(const Sprite& sprite);  // adds the renderer when missing
    Canvas* GetCanvas() const { return canvas_.get(); }
    Canvas& AddCanvas();
    UiRect* GetRect() const { return rect_.get(); }
    UiRect& AddRect();
    UiText* GetText() const { return text_.get(); }
    UiText& AddText();
    UiImage* GetImage() const { return image_.get(); }
    UiImage& AddImage();
    UiButton* GetButton() const { return button_.get(); }
    UiButton& AddButton();
    Text3D* GetText3D() const { return text3d_.get(); }
    Text3D& AddText3D();
    LineRenderer* GetLine() const { return line_.get(); }
    LineRenderer& AddLine();
    Camera* GetCamera() const { return camera_.get(); }
    Camera& AddCamera();
    BoxCollider* GetCollider() const { return collider_.get(); }
    BoxCollider& AddCollider();

    // Behaviours in attach order; the object owns them.
    const std::vector<std::unique_ptr<Behaviour>>& Behaviours() const { return behaviours_; }
    template <class T>
    T* GetBehaviour() const;

    // The canvas this element belongs to (itself included), or nullptr.
    const Object* EnclosingCanvas() const;
    // Size of this element's rectangle in its own reference pixels (the screen
    // in reference pixels for a canvas; zero for an object without a rect).
    Vec2 RectSize() const;

private:
    friend class Scene;
    friend class SceneBuilder;

    Vec3 AnchorOffset() const;  // offset of the anchor point within the parent's rectangle
    void AttachBehaviour(std::unique_ptr<Behaviour> b);
    std::unique_ptr<Object> TakeFromFreeParent();
    void MarkTreeDestroyed();
    void SetSceneOfTree(Scene* scene);

    std::string name_;
    bool activeSelf_ = true;
    bool kept_ = false;
    bool destroyed_ = false;
    int layer_ = 0;
    Object* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;

    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_{1, 1, 1};

    std::unique_ptr<SpriteRenderer> sprite_;
    std::unique_ptr<Canvas> canvas_;
    std::unique_ptr<UiRect> rect_;
    std::unique_ptr<UiText> text_;
    std::unique_ptr<UiImage> image_;
    std::unique_ptr<UiButton> button_;
    std::unique_ptr<Text3D> text3d_;
    std::unique_ptr<LineRenderer> line_;
    std::unique_ptr<Camera> camera_;
    std::unique_ptr<BoxCollider> collider_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
};

}  // namespace hf

#include "platform/core/Behaviour.h"

template <class T>
T* hf::Object::GetBehaviour() const {
    for (const auto& b : behaviours_)
        if (auto* t = dynamic_cast<T*>(b.get())) return t;
    return nullptr;
}
