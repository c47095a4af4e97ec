// Looks up the objects a scene controller needs by path in its scene. They
// are required: a missing one is a fault of the scene file, a build fault.
#pragma once

#include <string>

namespace hf {
class Behaviour;
class Object;
struct UiText;
}  // namespace hf

namespace game {

hf::Object& RequiredObject(const hf::Behaviour& controller, const std::string& path);
// The object at `path`, which must carry a text.
hf::UiText& RequiredText(const hf::Behaviour& controller, const std::string& path);

}  // namespace game
