#include "AssetContract.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "AdsArt.h"
#include "Backdrop.h"
#include "Cells.h"
#include "LevelArt.h"
#include "MenuArt.h"
#include "Palette.h"
#include "PlayArt.h"

namespace art {

namespace {

// Piece and board cells: a pointy-top hexagon 1.4 world units wide at their 0.6 scale.
constexpr int kCellWidth = 467, kCellHeight = 539;

// Densities follow the size an image is drawn at on the 1080 x 2340 reference screen, at about
// three quarters of it, as that screen has more pixels than the eye tells apart at arm's length.
// Smooth images (gradients, blurred light) are stored far smaller and stretched. Palettes hold as
// many colours as the shading needs to show no bands through the dither (Quantise.h).
constexpr Storage kPiece{0.22, 32};   // drawn at 0.29: pieces, and the glowing lit cell
constexpr Storage kSocket{0.22, 24};  // board and tray cells
constexpr Storage kFace{0.375, 24};   // buttons, badges, level tiles, the HUD bar: drawn at 0.5
constexpr Storage kLarge{0.33, 24};   // titles and the help card, the largest UI images
constexpr Storage kPanel{0.45, 24};   // drawn at 0.78 by the completion panel's camera
constexpr Storage kMoon{0.25, 32};    // drawn at 0.5, soft-edged
constexpr Storage kBackdrop{1.0 / 64, 256};  // gradient, light and vignette only
constexpr Storage kGlow{1.0 / 16, 32};       // drawn at 1.2, its rays blurred by 25 nominal pixels
constexpr Storage kHalo{1.0 / 8, 32};        // blurred by 97 nominal pixels
constexpr Storage kLattice{0.5, 16};         // drawn at 1.7 to 2, faint
constexpr Storage kStars{0.75, 16};          // drawn at 1.7, each star a few pixels across
constexpr Storage kBanner{1.0 / 3, 16};      // the ad placeholder under every screen
constexpr Storage kPlaceholder{0.25, 16};    // the full-screen ad: flat colours, large type
constexpr Storage kWhole{1, 256};            // images of a few dozen pixels
constexpr Storage kPill{0.22, 12};  // the panel's NEW BEST mark: drawn at 0.34, two colours and ink
constexpr Storage kHintGlow{1.0 / 10, 12};  // one colour's soft glow, drawn at 0.15

void AddCells(std::vector<Asset>& assets) {
    for (int k = 0; k < palette::kPieceColourCount; ++k) {
        assets.push_back({"SpriteCubes/Hex/cube_" + std::to_string(k + 1), kCellWidth, kCellHeight,
                          [k](const Canvas& c) { PaintPieceCell(c, k); }, kPiece});
    }
    assets.push_back(
        {"SpriteCubes/Hex/cube_back", kCellWidth, kCellHeight, PaintBoardCell, kSocket});
    assets.push_back(
        {"SpriteCubes/Hex/cube_light", kCellWidth, kCellHeight, PaintLitBoardCell, kPiece});
    // Larger than a cell by three quarters, so that its glow reaches past the cell it is behind.
    assets.push_back({"SpriteCubes/Hex/cube_halo", kCellWidth * 7 / 4, kCellHeight * 7 / 4,
                      PaintHintHalo, kHintGlow});
    assets.push_back(
        {"SpriteCubes/Hex/cube_ext", kCellWidth, kCellHeight, PaintTrayOutlineCell, kSocket});
}

// UI images are nominally twice their reference rect; full-screen backdrops 1x.
void AddPlay(std::vector<Asset>& assets) {
    assets.push_back({"Play/background", 1080, 2340, PaintPlayBackground, kBackdrop});
    assets.push_back({"Play/panel", 1200, 900, PaintCompletionPanel, kPanel});
    assets.push_back({"Play/new_best", 640, 200, PaintNewBestBadge, kPill});
    assets.push_back({"Play/btn_home", 480, 480, PaintHomeButton, kFace});
    assets.push_back({"Play/btn_next", 480, 480, PaintNextButton, kFace});
    assets.push_back({"Play/btn_again", 480, 480, PaintAgainButton, kFace});
    assets.push_back({"Play/btn_share", 480, 480, PaintShareButton, kFace});
    assets.push_back({"Play/glow", 1024, 1024, PaintPanelGlow, kGlow});
    assets.push_back({"Play/hint", 400, 400, PaintHintButton, kFace});
    assets.push_back({"Play/hud_bar", 3520, 340, PaintHudBar, kFace});
    assets.push_back({"Ui/btn_back", 340, 340, PaintBackButton, kFace});
}

void AddMenu(std::vector<Asset>& assets) {
    assets.push_back({"Menu/background", 1080, 2340, PaintMenuBackground, kBackdrop});
    assets.push_back({"Menu/stars", 1080, 1400, PaintMenuStars, kStars});
    assets.push_back({"Menu/title_en", 1800, 600, PaintEnglishTitle, kLarge});
    assets.push_back({"Menu/title_zh", 1800, 600, PaintChineseTitle, kLarge});
    assets.push_back({"Menu/btn_easy", 1200, 360, PaintEasyButton, kFace});
    assets.push_back({"Menu/btn_hard", 1200, 360, PaintHardButton, kFace});
    assets.push_back({"Menu/btn_daily", 1200, 360, PaintDailyButton, kFace});
    assets.push_back({"Menu/btn_help", 360, 360, PaintHelpButton, kFace});
    assets.push_back({"Menu/help_panel", 900, 1300, PaintHelpPanel, kLarge});
    assets.push_back({"Menu/moon", 720, 720, PaintMoon, kMoon});
    assets.push_back({"Menu/moon_halo", 720, 720, PaintMoonHalo, kHalo});
    assets.push_back({"Ui/sound_on", 280, 280, PaintSoundOnButton, kFace});
    assets.push_back({"Ui/sound_off", 280, 280, PaintSoundOffButton, kFace});
}

void AddLevel(std::vector<Asset>& assets) {
    assets.push_back({"Level/background", 1080, 2340, PaintLevelBackground, kBackdrop});
    assets.push_back({"Level/cell", 440, 440, PaintLevelCell, kFace});
    assets.push_back({"Level/mark_done", 440, 440, PaintDoneMarker, kFace});
    assets.push_back({"Level/mark_current", 440, 440, PaintCurrentMarker, kFace});
    assets.push_back({"Level/mark_lock", 440, 440, PaintLockMarker, kFace});
    assets.push_back({"Level/padlock", 440, 440, PaintPadlock, kFace});
    assets.push_back({"Level/btn_left", 320, 320, PaintLeftButton, kFace});
    assets.push_back({"Level/btn_left_fw", 320, 320, PaintFarLeftButton, kFace});
    assets.push_back({"Level/btn_right", 320, 320, PaintRightButton, kFace});
    assets.push_back({"Level/btn_right_ff", 320, 320, PaintFarRightButton, kFace});
    assets.push_back({"Level/badge_easy", 800, 240, PaintEasyBadge, kFace});
    assets.push_back({"Level/badge_hard", 800, 240, PaintHardBadge, kFace});
    assets.push_back({"Level/line", 64, 8, PaintSoftLine, kWhole});
}

// The lattice tile is one backdrop nominal pixel to one of its own: six columns and two rows of
// the backdrops' 120-pixel hexagons.
void AddAdsAndShared(std::vector<Asset>& assets) {
    assets.push_back({"Ads/banner", 2160, 340, PaintAdBanner, kBanner});
    assets.push_back({"Ads/interstitial", 1080, 2340, PaintAdInterstitial, kPlaceholder});
    assets.push_back({"Ui/white", 8, 8, PaintWhite, kWhole});
    assets.push_back({"Ui/lattice", 1248, 360, PaintLatticeTile, kLattice});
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

PixelSize StoredSize(const Asset& asset) {
    const auto stored = [&](int side) {
        return std::max(1, static_cast<int>(std::lround(side * asset.storage.density)));
    };
    return {stored(asset.width), stored(asset.height)};
}

const std::vector<Asset>& AssetContract() {
    static const std::vector<Asset> contract = BuildContract();
    return contract;
}

const Asset& FindAsset(const std::string& path) {
    for (const Asset& asset : AssetContract())
        if (asset.path == path) return asset;
    throw std::out_of_range("no image " + path + " in the contract");
}

}  // namespace art
