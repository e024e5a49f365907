#pragma once

#include <string>

namespace respack {

class AtlasBuilder;
class LabelFont;

// The item windows' action captions of "ui_popupwindow" ("text_kaiqi", "text_shiyong",
// "text_chuancheng", "text_xiulian"); other shared atlases get nothing.
void addBagSharedRegions(const std::string& atlasName, AtlasBuilder& atlas, const LabelFont& font);
// The bag page's own atlas "ui_bag": the row buttons' label pictures.
void addBagPageRegions(AtlasBuilder& bag, const LabelFont& font);
// The bag page's title picture "txt_bag" of "ui_tab".
void addBagTabRegions(AtlasBuilder& tab, const LabelFont& font);

}  // namespace respack
