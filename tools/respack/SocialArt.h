#pragma once

#include <filesystem>
#include <string>

#include "AtlasBuilder.h"
#include "Canvas.h"
#include "PlaceholderArt.h"

namespace respack {

// The player windows' button captions in the shared "ui_popupwindow".
void addSocialRegions(const std::string& atlasName, AtlasBuilder& atlas, const LabelFont& font);

// The mail page's "ui_mail" (tab captions and row button icons) and the friends page's
// "ui_enyuan" (tab captions, the add-friend button, row button icons).
void addSocialAtlases(ArtReport& report, const std::filesystem::path& packRoot, const LabelFont& font);

}  // namespace respack
