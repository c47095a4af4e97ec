// Verifies that an assets folder holds every image of the contract at its nominal and stored sizes,
// read as the game reads them.
#pragma once

#include <filesystem>
#include <ostream>

namespace art {

// Lists each missing or mis-sized image; true when there is none.
bool CheckAssets(const std::filesystem::path& assets, std::ostream& out);

}  // namespace art
