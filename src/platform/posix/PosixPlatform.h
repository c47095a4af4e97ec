// Where a POSIX desktop keeps things, shared by the desktop and headless
// backends: the data folder, the asset folder and the player's language.
#pragma once

#include <filesystem>
#include <string>

namespace hf {

// HEXFILL_DATA_DIR, else $XDG_DATA_HOME/hexfill, else ~/.local/share/hexfill.
std::filesystem::path PosixDataDir();
// HEXFILL_ASSETS if set, else the folder FindAssetDir finds from the
// executable's (AssetSearch.h); a build fault naming every place tried when none holds assets.
std::filesystem::path PosixAssetDir();
// From LANGUAGE, LC_ALL, LC_MESSAGES, LANG, in that order; English when none is set.
std::string PosixSystemLanguage();

}  // namespace hf
