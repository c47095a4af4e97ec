#include "AssetContract.h"

#include "AdsArt.h"
#include "Cells.h"
#include "LevelArt.h"
#include "MenuArt.h"
#include "Palette.h"
#include "PlayArt.h"

namespace art {

namespace {

// Piece and board cells: a pointy-top hexagon 1.4 world units wide at their 0.6 scale.
constexpr int kCellWidth = 467, kCellHeight = 539;

void AddCells(std::vector<Asset>& assets) {
    for (int k = 0; k < palette::kPieceColourCount; ++k) {
        assets.push_back({"SpriteCubes/Hex/cube_" + std::to_string(k + 1), kCellWidth, kCellHeight,
                          [k](const Canvas& c) { PaintPieceCell(c, k); }});
    }
    assets.push_back({"SpriteCubes/Hex/cube_back", kCellWidth, kCellHeight, PaintBoardCell});
    assets.push_back({"SpriteCubes/Hex/cube_light", kCellWidth, kCellHeight, PaintLitBoardCell});
    assets.push_back({"SpriteCubes/Hex/cube_ext", kCellWidth, kCellHeight, PaintTrayOutlineCell});
}

// UI images are twice their reference rect; full-screen backdrops stay at 1x to save space.
void AddPlay(std::vector<Asset>& assets) {
    assets.push_back({"Play/background", 1080, 2340, PaintPlayBackground});
    assets.push_back({"Play/panel", 1200, 900, PaintCompletionPanel});
    assets.push_back({"Play/btn_home", 480, 480, PaintHomeButton});
    assets.push_back({"Play/btn_next", 480, 480, PaintNextButton});
    assets.push_back({"Play/btn_again", 480, 480, PaintAgainButton});
    assets.push_back({"Play/glow", 1024, 1024, PaintPanelGlow});
    assets.push_back({"Play/hint", 400, 400, PaintHintButton});
    assets.push_back({"Play/hud_bar", 2160, 400, PaintHudBar});
}

void AddMenu(std::vector<Asset>& assets) {
    assets.push_back({"Menu/background", 1080, 2340, PaintMenuBackground});
    assets.push_back({"Menu/title_en", 1800, 600, PaintEnglishTitle});
    assets.push_back({"Menu/title_zh", 1800, 600, PaintChineseTitle});
    assets.push_back({"Menu/btn_easy", 1200, 360, PaintEasyButton});
    assets.push_back({"Menu/btn_hard", 1200, 360, PaintHardButton});
    assets.push_back({"Menu/btn_help", 360, 360, PaintHelpButton});
    assets.push_back({"Menu/help_panel", 900, 1300, PaintHelpPanel});
    assets.push_back({"Menu/moon", 720, 720, PaintMoon});
    assets.push_back({"Ui/sound_on", 280, 280, PaintSoundOnButton});
    assets.push_back({"Ui/sound_off", 280, 280, PaintSoundOffButton});
}

void AddLevel(std::vector<Asset>& assets) {
    assets.push_back({"Level/background", 1080, 2340, PaintLevelBackground});
    assets.push_back({"Level/cell", 440, 440, PaintLevelCell});
    assets.push_back({"Level/mark_done", 440, 440, PaintDoneMarker});
    assets.push_back({"Level/mark_current", 440, 440, PaintCurrentMarker});
    assets.push_back({"Level/mark_lock", 440, 440, PaintLockMarker});
    assets.push_back({"Level/btn_left", 320, 320, PaintLeftButton});
    assets.push_back({"Level/btn_left_fw", 320, 320, PaintFarLeftButton});
    assets.push_back({"Level/btn_right", 320, 320, PaintRightButton});
    assets.push_back({"Level/btn_right_ff", 320, 320, PaintFarRightButton});
    assets.push_back({"Level/btn_exit", 320, 320, PaintExitButton});
    assets.push_back({"Level/badge_easy", 800, 240, PaintEasyBadge});
    assets.push_back({"Level/badge_hard", 800, 240, PaintHardBadge});
    assets.push_back({"Level/line", 64, 8, PaintSoftLine});
}

void AddAdsAndShared(std::vector<Asset>& assets) {
    assets.push_back({"Ads/banner", 2160, 340, PaintAdBanner});
    assets.push_back({"Ads/interstitial", 1080, 2340, PaintAdInterstitial});
    assets.push_back({"Ui/white", 8, 8, PaintWhite});
}

std::vector<Asset> BuildContract() {
    std::vector<Asset> assets;
    AddCells(assets);
    AddPlay(assets);
    AddMenu(assets);
    AddLevel(assets);
    AddAdsAndShared(assets);
    return assets;
}

}  // namespace

const std::vector<Asset>& AssetContract() {
    static const std::vector<Asset> contract = BuildContract();
    return contract;
}

}  // namespace art
