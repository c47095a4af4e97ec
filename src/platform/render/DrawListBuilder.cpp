/*
 * Turns a scene into a draw list: Collect walks the tree to gather world objects, cameras and
 * canvases, then Build draws camera by camera and canvas by canvas. Each camera sorts what it sees
 * before drawing, while a canvas is drawn in tree order. ButtonAt and CameraDrawing call Collect
 * themselves, so they need no earlier Build. The gathered lists hold plain pointers into the
 * scene, so its objects must stay alive while they are used.
 */
#include "platform/render/DrawListBuilder.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Resources.h"

namespace hf {

namespace {

Vec2 ToScreen(const CameraView& view, Vec3 world) {
    Vec3 s = view.WorldToScreen(world);
    return {s.x, s.y};
}

void AddQuad(DrawList& list, const Sprite* sprite, Color color, const Vec2 (&c)[4]) {
    DrawItem& item = list.Add(DrawItem::Kind::Quad);
    item.sprite = sprite;
    item.color = color;
    std::copy(std::begin(c), std::end(c), item.corners);
}

void AddText(DrawList& list, const std::string& text, Vec2 anchor, float size, Color color,
             TextAlign align) {
    if (text.empty() || size <= 0) return;
    DrawItem& item = list.Add(DrawItem::Kind::Text);
    item.text = text;
    item.anchor = anchor;
    item.size = size;
    item.color = color;
    item.align = align;
}

bool Sees(const Camera& camera, int layer) {
    // The range test comes first because shifting by a negative count or by 32 and more is
    // undefined.
    return layer >= 0 && layer < 32 && (camera.cullingMask & (1u << layer));
}

// Cameras and canvases are few: an insertion sort keeps ties in scene order
// and, unlike std::stable_sort, never allocates.
template <class Key>
void SortStably(std::vector<const Object*>& objects, Key key) {
    for (size_t i = 1; i < objects.size(); ++i)
        for (size_t j = i; j > 0 && key(objects[j]) < key(objects[j - 1]); --j)
            std::swap(objects[j], objects[j - 1]);
}

}  // namespace

// The element's world position is the rectangle's centre, in pixels. At (100, 50) with size 40 x
// 20 and scale 2 the result is {60, 30, 80, 40}; without a rect the size is zero.
Rect DrawListBuilder::ScreenRectOf(const Object& element) {
    Vec3 centre = element.WorldPosition();
    Vec3 scale = element.WorldScale();
    Vec2 size = element.GetRect() ? element.GetRect()->size : Vec2{};
    float w = size.x * scale.x, h = size.y * scale.y;
    return {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
}

// World transforms are composed once a frame, on the way down the tree.
void DrawListBuilder::Visit(const Object& o, const Affine& parentWorld, bool inCanvas) {
    if (!o.ActiveSelf()) return;
    const Affine world = o.GetCanvas() ? o.LocalToParent() : parentWorld * o.LocalToParent();
    // Stays true for the whole subtree, so sprites, texts and lines below a canvas are not drawn
    // by cameras.
    inCanvas = inCanvas || o.GetCanvas();
    if (o.GetCamera()) cameras_.push_back(&o);
    if (o.GetCanvas()) canvases_.push_back(&o);
    if (!inCanvas && (o.GetSprite() || o.GetText3D() || o.GetLine()))
        worldObjects_.push_back({&o, world});
    for (int i = 0; i < o.ChildCount(); ++i) Visit(*o.Child(i), world, inCanvas);
}

void DrawListBuilder::Collect(const Scene& scene) {
    worldObjects_.clear();
    cameras_.clear();
    canvases_.clear();
    for (int i = 0; i < scene.RootCount(); ++i) Visit(*scene.Root(i), Affine{}, false);
    SortStably(cameras_, [](const Object* o) { return o->GetCamera()->depth; });
    SortStably(canvases_, [](const Object* o) { return o->GetCanvas()->sortOrder; });
}

void DrawListBuilder::Build(const Scene& scene, ScreenSize screen, DrawList& list,
                            const Object* held) {
    held_ = held;
    list.Clear();
    list.width = screen.width;
    list.height = screen.height;
    Collect(scene);
    // Filled in before the next Add, which could move the items and leave this reference dangling.
    DrawItem& clear = list.Add(DrawItem::Kind::Clear);
    clear.rect = {0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
    clear.color = cameras_.empty() ? Color{0, 0, 0, 1} : cameras_[0]->GetCamera()->background;
    for (const Object* camera : cameras_) DrawCamera(*camera, screen, list);
    for (const Object* canvas : canvases_) DrawCanvasTree(*canvas, true, list);
}

void DrawListBuilder::DrawCamera(const Object& camera, ScreenSize screen, DrawList& list) {
    const Camera& c = *camera.GetCamera();
    CameraView view(camera, screen);
    sorted_.clear();
    int sequence = 0;
    for (const WorldObject& d : worldObjects_) {
        const Object* o = d.object;
        if (!Sees(c, o->Layer())) continue;
        float depth = view.WorldToScreen(d.world.t).z;
        // Lines skip the clip test: their points are drawn as world positions, so the object's
        // origin need not lie near them.
        if (!o->GetLine() && (depth < c.nearClip || depth > c.farClip)) continue;
        int order = o->GetSprite() ? o->GetSprite()->order : 0;
        sorted_.push_back({depth, order, sequence++, &d});
    }
    // The sequence settles full ties, since std::sort may reorder equals. Depths 10, 5, 10 with
    // orders 1, 0, 0 draw as third, first, second.
    std::sort(sorted_.begin(), sorted_.end(), [](const Sorted& a, const Sorted& b) {
        if (a.depth != b.depth) return a.depth > b.depth;  // far first
        if (a.order != b.order) return a.order < b.order;
        return a.sequence < b.sequence;
    });
    for (const Sorted& s : sorted_) DrawWorldObject(*s.drawn, view, s.depth, list);
}

void DrawListBuilder::DrawWorldObject(const WorldObject& d, const CameraView& view, float depth,
                                      DrawList& list) {
    const Object& o = *d.object;
    if (const SpriteRenderer* r = o.GetSprite(); r && r->sprite) {
        Vec2 half{r->sprite->Size().x * 0.5f, r->sprite->Size().y * 0.5f};
        const Vec3 local[4] = {
            {-half.x, -half.y, 0}, {half.x, -half.y, 0}, {half.x, half.y, 0}, {-half.x, half.y, 0}};
        Vec2 corners[4];
        for (int i = 0; i < 4; ++i) corners[i] = ToScreen(view, d.world.Apply(local[i]));
        AddQuad(list, r->sprite, r->color, corners);
    }
    if (const Text3D* t = o.GetText3D()) {
        // The length of the y axis's image is the y scale, however the object is turned: size 2,
        // length 1.5 and 10 pixels per unit give 30.
        float pixels = t->size * d.world.y.Length() * view.PixelsPerUnit(depth);
        AddText(list, t->text, ToScreen(view, d.world.t), pixels, t->color, t->align);
    }
    if (const LineRenderer* line = o.GetLine(); line && line->PointCount() >= 2) {
        DrawItem& item = list.Add(DrawItem::Kind::Line);
        item.color = line->color;
        for (const Vec3& p : line->points) item.points.push_back(ToScreen(view, p));
        // One width serves the whole line, taken at its first point's depth.
        item.width = line->width * view.PixelsPerUnit(view.WorldToScreen(line->points[0]).z);
    }
}

void DrawListBuilder::DrawCanvasTree(const Object& o, bool isRoot, DrawList& list) {
    // A nested canvas waits for its own turn in canvases_, at its own sort order; isRoot lets the
    // canvas being drawn pass.
    if (!o.ActiveSelf() || (!isRoot && o.GetCanvas())) return;
    if (o.GetRect()) {
        Rect r = ScreenRectOf(o);
        if (const UiImage* image = o.GetImage()) {
            const Vec2 corners[4] = {
                {r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
            Color color = image->color;
            if (&o == held_)
                color = {color.r * kPressedTint, color.g * kPressedTint, color.b * kPressedTint,
                         color.a};
            AddQuad(list, image->sprite, color, corners);
        }
        if (const UiText* text = o.GetText()) {
            float x = text->align == TextAlign::Left    ? r.x
                      : text->align == TextAlign::Right ? r.x + r.w
                                                        : r.x + r.w * 0.5f;
            AddText(list, text->text, {x, r.y + r.h * 0.5f}, text->fontSize * o.WorldScale().y,
                    text->color, text->align);
        }
    }
    for (int i = 0; i < o.ChildCount(); ++i) DrawCanvasTree(*o.Child(i), false, list);
}

// Grows a small button about its centre: 30 wide at x 100 with minSide 44 becomes 44 wide at x 93.
// A side already long enough is kept.
static Rect TouchArea(const Object& button, float minSide) {
    const Rect r = DrawListBuilder::ScreenRectOf(button);
    const float w = std::max(r.w, minSide), h = std::max(r.h, minSide);
    return {r.x - (w - r.w) / 2, r.y - (h - r.h) / 2, w, h};
}

static void FindButton(Object& o, bool isRoot, Vec2 point, float minSide, Object*& hit) {
    if (!o.ActiveSelf() || (!isRoot && o.GetCanvas())) return;
    // Later matches replace earlier ones. The walk follows the drawing order, so the last match is
    // the one drawn on top; a button that is not interactable is passed over, and one beneath it
    // can answer.
    if (o.GetButton() && o.GetButton()->interactable && o.GetRect() &&
        TouchArea(o, minSide).Contains(point))
        hit = &o;
    for (int i = 0; i < o.ChildCount(); ++i) FindButton(*o.Child(i), false, point, minSide, hit);
}

Object* DrawListBuilder::ButtonAt(const Scene& scene, Vec2 point, float minSide) {
    Collect(scene);
    Object* hit = nullptr;
    for (const Object* canvas : canvases_)
        FindButton(const_cast<Object&>(*canvas), true, point, minSide, hit);
    return hit;
}

// Gives the camera of least depth whose mask has the object's layer, or null. Clip distances and
// whether the object is active play no part.
const Object* DrawListBuilder::CameraDrawing(const Scene& scene, const Object& object) {
    Collect(scene);
    for (const Object* camera : cameras_)
        if (Sees(*camera->GetCamera(), object.Layer())) return camera;
    return nullptr;
}

}  // namespace hf
