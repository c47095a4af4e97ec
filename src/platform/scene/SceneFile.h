// The scene file format: one line per object or component, nesting by
// indentation (two blanks per level), "#" starts a comment line.
//
//   object NAME [pos=X,Y,Z] [rot=EX,EY,EZ] [scale=X,Y,Z] [active=0|1] [layer=N]
//     sprite path=RES [color=R,G,B,A] [order=N]
//     canvas [ref=W,H] [match=F] [sort=N]
//     rect [anchor=X,Y] [size=W,H]
//     text "TEXT" [size=F] [color=..] [align=left|center|right]
//     image path=RES [color=..]
//     button target=SCENE/PATH handler=NAME [arg=N]
//     text3d "TEXT" [size=F] [color=..] [align=..]
//     line [points=N] [width=F] [color=..] [from=X,Y,Z] [to=X,Y,Z]
//         (points in world space; from= and to= give the first two, so at least two)
//     camera [ortho=F | fov=F] [depth=F] [mask=N] [near=F] [far=F] [main=1] [clear=0|1] [bg=..]
//     collider [center=X,Y,Z] [size=X,Y,Z]
//     behaviour TYPE
//     object CHILD ...
//
// Quoted texts are UTF-8 and may hold \" and \\. The parser checks the syntax
// only; resources, behaviour types and handlers are checked when the scene is built.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Components.h"

namespace hf {

struct ObjectDesc {
    std::string name;
    int sourceLine = 0;  // where it stands in its file, for messages
    Vec3 position, euler, scale{1, 1, 1};
    bool active = true;
    int layer = 0;
    std::optional<SpriteRenderer> sprite;
    std::optional<Canvas> canvas;
    std::optional<UiRect> rect;
    std::optional<UiText> text;
    std::optional<UiImage> image;
    std::optional<UiButton> button;
    std::optional<Text3D> text3d;
    std::optional<LineRenderer> line;
    std::optional<Camera> camera;
    std::optional<BoxCollider> collider;
    std::vector<std::string> behaviours;
    std::vector<ObjectDesc> children;
};

struct SceneDesc {
    std::string file;
    std::vector<ObjectDesc> roots;
};

// Parses `text`; on failure returns false with `error` as "FILE:LINE: message".
bool ParseSceneText(std::string_view text, const std::string& fileName, SceneDesc& out,
                    std::string& error);

}  // namespace hf
