// The runner's printed forms of an object and of stored numbers.
#pragma once

#include <string>

namespace hf {

class Object;

// One JSON line: name, active (in hierarchy), world position, local scale,
// sprite (the sprite renderer's path, else the UI image's, else null), text
// (the UI text, else the 3D text, else null) and the children's names.
std::string DumpObjectJson(const Object& object);
// The shortest text that reads back as the same float; zero without a sign.
std::string DumpFloat(float value);

}  // namespace hf
