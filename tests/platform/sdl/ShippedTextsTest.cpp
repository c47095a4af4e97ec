// Every UI text of the shipped scenes, drawn in the game's font, fits the
// rectangle it is laid out in, and every rectangle its panel: the scenes' own
// texts, and the longest each label the game writes can get. A canvas scales
// text and rectangle alike, so what fits at the reference size fits at every
// window size.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "SoftwareCanvas.h"
#include "platform/posix/PosixPlatform.h"
#include "platform/scene/SceneFile.h"
#include "platform/sdl/FontLookup.h"

namespace hf::test {
namespace {

struct InkSize {
    int width = 0, height = 0;
};

// The lit box of `text` drawn at `size` pixels to the em.
InkSize InkOf(const std::string& text, float size) {
    const int w = static_cast<int>(size * (text.size() + 2)), h = static_cast<int>(size * 3);
    SoftwareCanvas canvas(w, h);
    canvas.list.Add(DrawItem::Kind::Clear).color = {0, 0, 0, 1};
    DrawItem& item = canvas.list.Add(DrawItem::Kind::Text);
    item.text = text;
    item.anchor = {w / 2.0f, h / 2.0f};
    item.size = size;
    item.color = {1, 1, 1, 1};
    canvas.Draw();
    int minX = w, maxX = -1, minY = h, maxY = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (canvas.At(x, y).r >= 128)
                minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y),
                maxY = std::max(maxY, y);
    return maxX < 0 ? InkSize{} : InkSize{maxX - minX + 1, maxY - minY + 1};
}

SceneDesc ShippedScene(const std::string& name) {
    std::ifstream in(PosixAssetDir() / "scenes" / (name + ".scene"));
    std::stringstream text;
    text << in.rdbuf();
    SceneDesc scene;
    std::string error;
    EXPECT_TRUE(ParseSceneText(text.str(), name, scene, error)) << error;
    return scene;
}

// The longest text the game writes into a label, by the label's name.
const std::map<std::string, std::string> kLongestWritten = {{"LevelText", "H:140"},
                                                            {"TimeText", "99:59"},
                                                            {"BestText", "999:59"},
                                                            {"Text", "3"},
                                                            {"NameText", "140"},
                                                            {"ValueText", "999:59"},
                                                            {"LevelRangeText", "Level 121-140"}};

void ForEachText(const ObjectDesc& o, const std::string& path,
                 const std::function<void(const ObjectDesc&, const std::string&)>& fn) {
    if (o.text && o.rect) fn(o, path);
    for (const ObjectDesc& child : o.children) ForEachText(child, path + "/" + child.name, fn);
}

TEST(ShippedTextsTest, EveryUiTextFitsItsRectangle) {
    if (GameFont().path.empty()) GTEST_SKIP() << "no font on this system";
    for (const char* name : {"Menu", "Level", "MainGame"}) {
        for (const ObjectDesc& root : ShippedScene(name).roots) {
            ForEachText(root, root.name, [&](const ObjectDesc& o, const std::string& path) {
                const auto written = kLongestWritten.find(o.name);
                const std::string text =
                    written != kLongestWritten.end() ? written->second : o.text->text;
                if (text.empty()) return;
                const InkSize ink = InkOf(text, o.text->fontSize);
                EXPECT_LE(ink.width, o.rect->size.x)
                    << name << ": " << path << " \"" << text << "\"";
                EXPECT_LE(ink.height, o.rect->size.y)
                    << name << ": " << path << " \"" << text << "\"";
            });
        }
    }
}

// Each help panel's texts lie within its card's painted rim, with room to spare.
TEST(ShippedTextsTest, HelpTextsStayInsideThePanelsRim) {
    constexpr float kInsideRim = 80;  // from each edge of the panel's rectangle
    for (const ObjectDesc& root : ShippedScene("Menu").roots) {
        ForEachText(root, root.name, [&](const ObjectDesc& o, const std::string& path) {
            if (path.find("/Help") == std::string::npos || !o.children.empty()) return;
            const Vec2 panel{900, 1300}, size = o.rect->size;
            // The rectangle's centre from the panel's bottom left corner.
            const float x = o.rect->anchor.x * panel.x + o.position.x;
            const float y = o.rect->anchor.y * panel.y + o.position.y;
            EXPECT_GE(x - size.x / 2, kInsideRim) << path;
            EXPECT_LE(x + size.x / 2, panel.x - kInsideRim) << path;
            EXPECT_GE(y - size.y / 2, kInsideRim) << path;
            EXPECT_LE(y + size.y / 2, panel.y - kInsideRim) << path;
        });
    }
}

}  // namespace
}  // namespace hf::test
