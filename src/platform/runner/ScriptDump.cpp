/*
 * Builds one object's JSON by appending to a single string, without a JSON library. Strings go
 * through one escaping helper and vector parts through DumpFloat, so quoting and number format
 * stay uniform. The order of the appends is the order of the keys.
 */
#include "platform/runner/ScriptDump.h"

#include <cstdio>
#include <string_view>

#include "platform/scene/Object.h"
#include "platform/text/Numbers.h"

namespace hf {

namespace {

void AppendString(std::string& out, std::string_view s) {
    out += '"';
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
}

void AppendVector(std::string& out, Vec3 v) {
    const float parts[3] = {v.x, v.y, v.z};
    for (int i = 0; i < 3; ++i) {
        out += i == 0 ? '[' : ',';
        out += DumpFloat(parts[i]);
    }
    out += ']';
}

void AppendStringOrNull(std::string& out, const std::string* s) {
    if (s)
        AppendString(out, *s);
    else
        out += "null";
}

// Points into the component, so it is good only while that lives. An empty path prints as "", and
// only a missing component as null.
const std::string* SpritePath(const Object& o) {
    if (o.GetSprite()) return &o.GetSprite()->spritePath;
    if (o.GetImage()) return &o.GetImage()->spritePath;
    return nullptr;
}

const std::string* Text(const Object& o) {
    if (o.GetText()) return &o.GetText()->text;
    if (o.GetText3D()) return &o.GetText3D()->text;
    return nullptr;
}

}  // namespace

// Negative zero equals 0, so it too takes the unsigned branch.
std::string DumpFloat(float value) { return FormatFloat(value == 0 ? 0.0f : value); }

std::string DumpObjectJson(const Object& o) {
    std::string out = "{\"name\":";
    AppendString(out, o.Name());
    out += o.ActiveInHierarchy() ? ",\"active\":true" : ",\"active\":false";
    out += ",\"position\":";
    AppendVector(out, o.WorldPosition());
    out += ",\"scale\":";
    AppendVector(out, o.LocalScale());
    out += ",\"sprite\":";
    AppendStringOrNull(out, SpritePath(o));
    out += ",\"text\":";
    AppendStringOrNull(out, Text(o));
    out += ",\"children\":[";
    for (int i = 0; i < o.ChildCount(); ++i) {
        if (i > 0) out += ',';
        AppendString(out, o.Child(i)->Name());
    }
    return out + "]}";
}

}  // namespace hf
