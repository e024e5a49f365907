#pragma once

#include <filesystem>
#include <string>

namespace respack {

struct ArtReport;

// The login road's atlases: the login screen ("ui_login2"), the server list ("ui_chanel"), the
// account forms ("ui_register"), the lead-character choice ("ui_selectPlayer") and the
// crew-name window ("ui_create"), written to PACK_ROOT/resources/ui/<name>.{xml,atf}. Every
// region is a flat shape labelled with its own name, so a screenshot shows what is where.
void addLoginArt(ArtReport& report, const std::filesystem::path& packRoot, const std::string& fontFile);

}  // namespace respack
