/*
 * Parses the indented scene text into a tree of ObjectDesc, one line at a time. Run() takes a line
 * from NextLine, which splits it through Tokenise, checks its keyword and options against
 * kKeywords, and then either opens an object or passes the line to the reader of a component.
 * stack_ holds the chain of open objects, and indentation picks the one a line belongs to. Every
 * step returns false on a fault, and the first message, kept in error_, ends the parse. Names of
 * sprites, behaviours and button targets are not looked up here; that happens when the objects are
 * built.
 */
#include "platform/scene/SceneFile.h"

#include <cmath>
#include <map>

#include "platform/text/Numbers.h"

namespace hf {

namespace {

// The deepest line allowed has 128 spaces of indentation. This also bounds the recursion of code
// that walks the tree, such as SceneBuilder::Build.
constexpr int kMaxDepth = 64;

// One line split into tokens. An option given twice keeps its last value.
struct Line {
    int number = 0;
    int depth = 0;
    std::string keyword;
    std::vector<std::string> positional;  // quoted texts and bare words after the keyword
    std::map<std::string, std::string> options;
};

// Good for one run: pos_ only moves forward and error_ is not reset. It refers to the text and
// file name without copying them, so both must outlive it.
class Parser {
public:
    // Component readers, one per keyword.
    bool ReadSprite(const Line& l, ObjectDesc& o);
    bool ReadImage(const Line& l, ObjectDesc& o);
    bool ReadCanvas(const Line& l, ObjectDesc& o);
    bool ReadRect(const Line& l, ObjectDesc& o);
    bool ReadText(const Line& l, ObjectDesc& o);
    bool ReadText3D(const Line& l, ObjectDesc& o);
    bool ReadButton(const Line& l, ObjectDesc& o);
    bool ReadLine(const Line& l, ObjectDesc& o);
    bool ReadCamera(const Line& l, ObjectDesc& o);
    bool ReadCollider(const Line& l, ObjectDesc& o);
    bool ReadBehaviour(const Line& l, ObjectDesc& o);

    Parser(std::string_view text, const std::string& file) : text_(text), file_(file) {}
    bool Run(SceneDesc& out, std::string& error);

private:
    bool NextLine(Line& line);
    bool Tokenise(std::string_view body, Line& line);
    bool CheckOptions(const Line& line);
    bool RequirePath(const Line& l, std::string& path);
    bool ApplyObject(const Line& line, SceneDesc& out);
    bool ApplyComponent(const Line& line, ObjectDesc& o);
    bool Fail(int lineNumber, const std::string& message);

    // Option readers: an absent option leaves the value as it is.
    bool Float(const Line& l, const char* key, float& v);
    bool Int(const Line& l, const char* key, int& v);
    bool Vec(const Line& l, const char* key, float* v, int n);
    bool Text(const Line& l, std::string& v);
    // All four components are needed: color=1,0,0 is refused.
    bool ColorOpt(const Line& l, const char* key, Color& c) { return Vec(l, key, &c.r, 4); }
    bool Align(const Line& l, TextAlign& a);

    std::string_view text_;
    size_t pos_ = 0;
    int lineNumber_ = 0;
    const std::string& file_;
    std::string error_;
    // The entry at index d is the object last opened at depth d. The pointers go into the vectors
    // of the description tree, so ApplyObject drops those that a growing vector could leave
    // dangling.
    std::vector<ObjectDesc*> stack_;  // open objects by depth
};

// Refuses infinities and NaN as well as malformed text, and leaves v untouched on failure.
bool ParseFiniteFloat(const std::string& s, float& v) {
    float f = 0;
    if (!ParseFloat(s, f) || !std::isfinite(f)) return false;
    v = f;
    return true;
}

// CheckOptions comes first because ApplyComponent relies on a known keyword. A component at depth
// d belongs to the object at depth d - 1: with an object indented by two spaces (depth 1), its
// sprite line has four (depth 2) and goes to stack_[1]. A component may also follow child objects,
// since the parent's entry is still on the stack.
bool Parser::Run(SceneDesc& out, std::string& error) {
    out.file = file_;
    Line line;
    while (error_.empty() && NextLine(line)) {
        bool ok = !CheckOptions(line)        ? false
                  : line.keyword == "object" ? ApplyObject(line, out)
                  : line.depth == 0
                      ? Fail(line.number, "\"" + line.keyword + "\" outside an object")
                  : static_cast<int>(stack_.size()) < line.depth
                      ? Fail(line.number, "indented deeper than its object")
                      : ApplyComponent(line, *stack_[static_cast<size_t>(line.depth - 1)]);
        if (!ok) break;
    }
    error = error_;
    // NextLine returns false both at the end of the text and on a fault, so error_ decides which
    // it was.
    return error_.empty();
}

// Blank lines and comments are skipped but still counted, so the numbers in messages match the
// file.
bool Parser::NextLine(Line& line) {
    while (pos_ < text_.size()) {
        size_t end = text_.find('\n', pos_);
        if (end == std::string_view::npos) end = text_.size();
        std::string_view raw = text_.substr(pos_, end - pos_);
        // After a last line without a newline this goes one past the end, which stops the loop on
        // the next call.
        pos_ = end + 1;
        ++lineNumber_;
        // Accepts files with CRLF line ends.
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        size_t indent = raw.find_first_not_of(' ');
        // Tested before the indentation rules, so a comment line may be indented by any number of
        // spaces.
        if (indent == std::string_view::npos || raw[indent] == '#') continue;
        if (raw[indent] == '\t') return Fail(lineNumber_, "tab in indentation");
        if (indent % 2 != 0) return Fail(lineNumber_, "indentation is not a multiple of two");
        // Run() passes the same Line each time; without the reset, options of the previous line
        // would carry over.
        line = Line{};
        line.number = lineNumber_;
        line.depth = static_cast<int>(indent / 2);
        if (line.depth > kMaxDepth) return Fail(lineNumber_, "nested too deeply");
        return Tokenise(raw.substr(indent), line);
    }
    return false;
}

// Splits on spaces outside quotes. The line object "Time Text" pos=0,1,0 gives the keyword object,
// the positional text Time Text and the option pos with value 0,1,0. A quote counts only at the
// start of a token, so an option value cannot hold a space.
bool Parser::Tokenise(std::string_view body, Line& line) {
    size_t i = 0;
    bool first = true;
    while (i < body.size()) {
        if (body[i] == ' ') {
            ++i;
            continue;
        }
        std::string token;
        bool quoted = body[i] == '"';
        if (quoted) {
            for (++i; i < body.size() && body[i] != '"'; ++i) {
                // A backslash takes the next character as it is: \" gives a quote, and \n gives
                // the letter n, not a line break.
                if (body[i] == '\\' && i + 1 < body.size()) ++i;
                token += body[i];
            }
            if (i >= body.size()) return Fail(line.number, "unterminated quoted text");
            ++i;
        } else {
            while (i < body.size() && body[i] != ' ') token += body[i++];
        }
        // Quoted text is not searched for "=", so a label such as "a=b" stays text.
        size_t eq = quoted ? std::string::npos : token.find('=');
        // A line that starts with a quote is left with an empty keyword, which CheckOptions then
        // refuses as unknown.
        if (first && !quoted) {
            line.keyword = token;
        } else if (eq != std::string::npos && eq > 0) {
            line.options[token.substr(0, eq)] = token.substr(eq + 1);
        } else {
            line.positional.push_back(token);
        }
        first = false;
    }
    return true;
}

bool Parser::ApplyObject(const Line& line, SceneDesc& out) {
    // An object may be at most one level deeper than the last one opened. With one object open,
    // depth 1 makes a child and depth 2 is a fault.
    if (static_cast<int>(stack_.size()) < line.depth)
        return Fail(line.number, "object indented deeper than its parent");
    if (line.positional.size() != 1 || line.positional[0].empty())
        return Fail(line.number, "object needs exactly one name");
    // Find() splits paths at "/", so an object with a slash in its name could not be reached by
    // path.
    if (line.positional[0].find('/') != std::string::npos)
        return Fail(line.number, "object name holds a \"/\"");
    // Closes the previous object at this depth and all below it. This must come before
    // emplace_back, which may move the siblings in memory; by then only ancestors are left on the
    // stack, and their vectors do not change.
    stack_.resize(static_cast<size_t>(line.depth));
    auto& siblings = line.depth == 0 ? out.roots : stack_.back()->children;
    ObjectDesc& o = siblings.emplace_back();
    o.name = line.positional[0];
    o.sourceLine = line.number;
    int active = 1;
    bool ok = Vec(line, "pos", &o.position.x, 3) && Vec(line, "rot", &o.euler.x, 3) &&
              Vec(line, "scale", &o.scale.x, 3) && Int(line, "active", active) &&
              Int(line, "layer", o.layer);
    o.active = active != 0;
    if (ok && (o.layer < 0 || o.layer > 31)) return Fail(line.number, "layer outside 0..31");
    stack_.push_back(&o);
    return ok;
}

// An empty path= counts as missing.
bool Parser::RequirePath(const Line& l, std::string& path) {
    auto it = l.options.find("path");
    if (it == l.options.end() || it->second.empty())
        return Fail(l.number, l.keyword + " needs path=");
    path = it->second;
    return true;
}

bool Parser::ReadSprite(const Line& l, ObjectDesc& o) {
    // emplace() starts from the component's defaults, so a second sprite line in the same object
    // replaces the first. The other component readers work the same way.
    auto& c = o.sprite.emplace();
    return RequirePath(l, c.spritePath) && ColorOpt(l, "color", c.color) &&
           Int(l, "order", c.order);
}

bool Parser::ReadImage(const Line& l, ObjectDesc& o) {
    auto& c = o.image.emplace();
    return RequirePath(l, c.spritePath) && ColorOpt(l, "color", c.color);
}

bool Parser::ReadCanvas(const Line& l, ObjectDesc& o) {
    auto& c = o.canvas.emplace();
    return Vec(l, "ref", &c.referenceSize.x, 2) && Float(l, "match", c.matchHeight) &&
           Int(l, "sort", c.sortOrder);
}

bool Parser::ReadRect(const Line& l, ObjectDesc& o) {
    auto& c = o.rect.emplace();
    return Vec(l, "anchor", &c.anchor.x, 2) && Vec(l, "size", &c.size.x, 2);
}

bool Parser::ReadText(const Line& l, ObjectDesc& o) {
    auto& c = o.text.emplace();
    return Text(l, c.text) && Float(l, "size", c.fontSize) && ColorOpt(l, "color", c.color) &&
           Align(l, c.align);
}

bool Parser::ReadText3D(const Line& l, ObjectDesc& o) {
    auto& c = o.text3d.emplace();
    return Text(l, c.text) && Float(l, "size", c.size) && ColorOpt(l, "color", c.color) &&
           Align(l, c.align);
}

bool Parser::ReadButton(const Line& l, ObjectDesc& o) {
    auto& c = o.button.emplace();
    auto target = l.options.find("target");
    auto handler = l.options.find("handler");
    // Only the presence of both options is checked. SceneBuilder::BindAndCreate looks up the
    // names, as the target may come later in the file.
    if (target == l.options.end() || handler == l.options.end())
        return Fail(l.number, "button needs target= and handler=");
    c.targetPath = target->second;
    c.handler = handler->second;
    return Int(l, "arg", c.argument);
}

// Ends given with from= and to= make a line of at least two points.
bool Parser::ReadLine(const Line& l, ObjectDesc& o) {
    auto& c = o.line.emplace();
    int points = 0;
    Vec3 from, to;
    bool ends = l.options.count("from") != 0 || l.options.count("to") != 0;
    bool ok = Int(l, "points", points) && Float(l, "width", c.width) &&
              ColorOpt(l, "color", c.color) && Vec(l, "from", &from.x, 3) && Vec(l, "to", &to.x, 3);
    if (!ok) return false;
    // Checked before SetPointCount, so that a bad number is not used as a size.
    if (points < 0 || points > 1024) return Fail(l.number, "points outside 0..1024");
    // With from= or to= and no points=, the count goes from 0 to 2, which makes the two writes
    // below valid. With points=5 and both ends, only the first two of the five points are set
    // here.
    c.SetPointCount(ends && points < 2 ? 2 : points);
    if (ends) {
        c.points[0] = from;
        c.points[1] = to;
    }
    return true;
}

// A camera is orthographic unless it is given a field of view.
bool Parser::ReadCamera(const Line& l, ObjectDesc& o) {
    auto& c = o.camera.emplace();
    // Used when the options are absent: not the main camera, clears the background, and a mask of
    // -1, which becomes all bits set in the unsigned cast below.
    int isMain = 0, clear = 1, mask = -1;
    bool ok = Float(l, "ortho", c.orthographicSize) && Float(l, "fov", c.fieldOfView) &&
              Float(l, "depth", c.depth) && Float(l, "near", c.nearClip) &&
              Float(l, "far", c.farClip) && Int(l, "main", isMain) && Int(l, "clear", clear) &&
              ColorOpt(l, "bg", c.background) && Int(l, "mask", mask);
    c.cullingMask = static_cast<unsigned>(mask);
    // Only the presence of fov= counts, so with both ortho= and fov= the orthographic size is
    // stored but the camera is not orthographic.
    c.orthographic = l.options.count("fov") == 0;
    c.isMain = isMain != 0;
    c.clearsBackground = clear != 0;
    return ok;
}

bool Parser::ReadCollider(const Line& l, ObjectDesc& o) {
    auto& c = o.collider.emplace();
    return Vec(l, "center", &c.center.x, 3) && Vec(l, "size", &c.size.x, 3);
}

// Unlike component lines, behaviour lines add up, and their order in the file becomes the attach
// order. The type name is checked when the object is built.
bool Parser::ReadBehaviour(const Line& l, ObjectDesc& o) {
    if (l.positional.size() != 1) return Fail(l.number, "behaviour needs one type name");
    o.behaviours.push_back(l.positional[0]);
    return true;
}

// Every keyword with the options it takes (anything else is a typo worth
// stopping for) and its reader; "object" opens an object instead.
struct Keyword {
    const char* name;
    // Option names with a space before and after each one; CheckOptions searches for the name with
    // its spaces, so "col" does not match "color".
    const char* options;
    // Null for "object", which Run() sends to ApplyObject.
    bool (Parser::*read)(const Line&, ObjectDesc&);
};

// Each option list must begin and end with a space, or its first or last name would not be found.
// A new component needs a row here as well as its reader.
constexpr Keyword kKeywords[] = {
    {"object", " pos rot scale active layer ", nullptr},
    {"sprite", " path color order ", &Parser::ReadSprite},
    {"image", " path color ", &Parser::ReadImage},
    {"canvas", " ref match sort ", &Parser::ReadCanvas},
    {"rect", " anchor size ", &Parser::ReadRect},
    {"text", " size color align ", &Parser::ReadText},
    {"text3d", " size color align ", &Parser::ReadText3D},
    {"button", " target handler arg ", &Parser::ReadButton},
    {"line", " points width color from to ", &Parser::ReadLine},
    {"camera", " ortho fov depth near far main clear mask bg ", &Parser::ReadCamera},
    {"collider", " center size ", &Parser::ReadCollider},
    {"behaviour", " ", &Parser::ReadBehaviour},
};

const Keyword* FindKeyword(const std::string& name) {
    for (const Keyword& k : kKeywords)
        if (name == k.name) return &k;
    return nullptr;
}

bool Parser::CheckOptions(const Line& l) {
    const Keyword* keyword = FindKeyword(l.keyword);
    if (!keyword) return Fail(l.number, "unknown keyword \"" + l.keyword + "\"");
    for (const auto& [key, value] : l.options)
        if (std::string_view(keyword->options).find(" " + key + " ") == std::string_view::npos)
            return Fail(l.number, l.keyword + " has no option \"" + key + "\"");
    return true;
}

// Needs a line that has passed CheckOptions and is not an object; otherwise the keyword or its
// reader would be null.
bool Parser::ApplyComponent(const Line& l, ObjectDesc& o) {
    return (this->*FindKeyword(l.keyword)->read)(l, o);
}

bool Parser::Float(const Line& l, const char* key, float& v) {
    auto it = l.options.find(key);
    if (it == l.options.end()) return true;
    return ParseFiniteFloat(it->second, v) ||
           Fail(l.number, std::string(key) + "= is not a number");
}

bool Parser::Int(const Line& l, const char* key, int& v) {
    auto it = l.options.find(key);
    if (it == l.options.end()) return true;
    return ParseInt(it->second, v) || Fail(l.number, std::string(key) + "= is not an integer");
}

// Fills n adjacent floats from v on, so callers pass the address of a struct's first member. An
// absent option changes nothing, but a bad one may have written its first numbers already.
bool Parser::Vec(const Line& l, const char* key, float* v, int n) {
    auto it = l.options.find(key);
    if (it == l.options.end()) return true;
    const std::string& s = it->second;
    size_t begin = 0;
    for (int i = 0; i < n; ++i) {
        size_t end = s.find(',', begin);
        bool last = i == n - 1;
        // The last number must have no comma after it, and the others must have one. For n = 3,
        // "1,2" fails at the second number and "1,2,3,4" at the third.
        if (last != (end == std::string::npos) ||
            !ParseFiniteFloat(s.substr(begin, end - begin), v[i]))
            return Fail(l.number, std::string(key) + "= needs " + std::to_string(n) + " numbers");
        begin = end + 1;
    }
    return true;
}

// With no text the default stays. A single bare word is accepted as well as a quoted text.
bool Parser::Text(const Line& l, std::string& v) {
    if (l.positional.size() > 1) return Fail(l.number, l.keyword + " takes one quoted text");
    if (!l.positional.empty()) v = l.positional[0];
    return true;
}

bool Parser::Align(const Line& l, TextAlign& a) {
    auto it = l.options.find("align");
    if (it == l.options.end()) return true;
    if (it->second == "left")
        a = TextAlign::Left;
    else if (it->second == "center")
        a = TextAlign::Center;
    else if (it->second == "right")
        a = TextAlign::Right;
    else
        return Fail(l.number, "align= is left, center or right");
    return true;
}

// Keeps the first message only. It returns false so that callers can report and give up in one
// expression.
bool Parser::Fail(int lineNumber, const std::string& message) {
    if (error_.empty()) error_ = file_ + ":" + std::to_string(lineNumber) + ": " + message;
    return false;
}

}  // namespace

bool ParseSceneText(std::string_view text, const std::string& fileName, SceneDesc& out,
                    std::string& error) {
    // Clears whatever the caller passed in. After a fault, `out` may still hold the objects read
    // before it, so the result counts only when true is returned.
    out = SceneDesc{};
    return Parser(text, fileName).Run(out, error);
}

}  // namespace hf
