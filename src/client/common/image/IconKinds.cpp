/*
 * Defines the fixed answers for each icon class: where its row is, which atlas holds the picture,
 * which region to take and what size to show and report. The small functions build atlas paths
 * from an icon's id and table name, and the constants store them as pointers, to be called with
 * the icon at hand. An atlas is either shared by many ids, picked by a remainder, or named by a
 * single number.
 */
#include "client/common/image/IconKinds.h"

#include "client/common/dat/rows/FaceRow.h"
#include "client/common/image/ResTextureImageBase.h"

namespace client::common::image {

namespace {

std::string id(ResTextureImageBase& icon) { return std::to_string(icon.id()); }
// Spreads ids over n shared atlases numbered 0 to n - 1, for ids that are not negative: 21000005 %
// 3 is 2, so that skill's small icon is in Skill/smallIcon_2.
std::string mod(ResTextureImageBase& icon, int n) { return std::to_string(icon.id() % n); }
std::string kind(ResTextureImageBase& icon) { return icon.datType(); }

std::string itemSmall(ResTextureImageBase& i) { return kind(i) + "/smallIcon_" + mod(i, 3); }
std::string itemOwn(ResTextureImageBase& i) { return kind(i) + "/" + kind(i) + "_" + id(i); }
std::string faceIcon(ResTextureImageBase& i) { return "Face/icon/icon_" + mod(i, 10); }
// Uses the id itself, unlike faceBody, which takes its number from the row.
std::string faceBodyName(ResTextureImageBase& i) { return "Face/body/Face_" + id(i); }
std::string skillSmall(ResTextureImageBase& i) { return "Skill/smallIcon_" + mod(i, 3); }
std::string skillOwn(ResTextureImageBase& i) { return "Skill/Skill_" + id(i); }
std::string spiritSmall(ResTextureImageBase& i) { return "Spirit/smallIcon_" + mod(i, 3); }
std::string spiritOwn(ResTextureImageBase& i) { return "Spirit/Spirit_" + id(i); }
std::string stoneOwn(ResTextureImageBase& i) { return "Stone/Stone_" + id(i); }

// A body's atlas is named by the number between the first and a second underscore of the
// row's body region ("Face_1203" and "Face_1203_b" both give Face/body/Face_1203); without
// a row there is nothing to load.
std::string faceBody(ResTextureImageBase& i) {
    const auto* row = dat::row(dat::FACE_SHEET, i.id());
    const std::string part = row ? row->bodyNumber() : std::string();
    // The empty part is caught here because the bare prefix would otherwise be a path that is not
    // empty.
    return part.empty() ? std::string() : "Face/body/Face_" + part;
}

}  // namespace

// table, sheet, atlas path, region field, picture side, reported width and height, scaled
const IconKind IconKinds::ITEM_SMALL_ICON{nullptr, nullptr, itemSmall, "smallIcon.texture", 90, 0, 0, true};
// The icon and the name of an item share one atlas and differ in the region; with no table set,
// the id's kind supplies it.
const IconKind IconKinds::ITEM_ICON{nullptr, nullptr, itemOwn, "icon.texture", 0, 300, 300, true};
const IconKind IconKinds::ITEM_NAME{nullptr, nullptr, itemOwn, "iconName.texture", 0, 0, 0, true};
const IconKind IconKinds::FACE_ICON{"Face", nullptr, faceIcon, "icon.texture", 90, 0, 0, true};
const IconKind IconKinds::FACE_BODY{"Face", nullptr, faceBody, "body.texture", 0, 0, 0, true};
// Only the height is fixed; the width of 0 still follows the picture.
const IconKind IconKinds::FACE_BODY_NAME{"Face", nullptr, faceBodyName, "bodyName.texture", 0, 0, 30, true};
const IconKind IconKinds::SKILL_SMALL_ICON{"Skill", nullptr, skillSmall, "smallIcon.texture", 90, 0, 0, true};
const IconKind IconKinds::SKILL_ICON{"Skill", nullptr, skillOwn, "icon.texture", 0, 230, 230, true};
const IconKind IconKinds::SKILL_NAME{"Skill", nullptr, skillOwn, "iconName.texture", 0, 0, 0, true};
// The one kind not scaled: it reports 183 by 183 whatever the UI scale.
const IconKind IconKinds::SPIRIT_SMALL_ICON{"Spirit", "items", spiritSmall, "smallIcon.texture", 0, 183, 183, false};
const IconKind IconKinds::SPIRIT_ICON{"Spirit", "items", spiritOwn, "icon.texture", 0, 178, 178, true};
const IconKind IconKinds::STONE_ICON{"Stone", "items", stoneOwn, "icon.texture", 0, 100, 100, true};

}  // namespace client::common::image
