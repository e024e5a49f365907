#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "client/ui/data/skill/SkillRow.h"
#include "client/ui/data/skill/TaBenRow.h"
#include "client/ui/data/skill/TaBenSuiPianRow.h"
#include "engine/codec/Json.h"

namespace client::common::dat {
class ItemRow;
class TuoBenRow;
}  // namespace client::common::dat
namespace client::net::data {
class SwitchSetting;
}
namespace client::net::data::item {
class ItemData;
class SimpleItemData;
}  // namespace client::net::data::item

// The skill screens' fixed rules: the table rows they read, the row fields built from them,
// the orders of the lists, and the small tables by aptitude and by engraving type.
namespace client::ui::data::skill::SkillRules {

using Json = engine::codec::Json;
using Atlas = std::shared_ptr<const engine::display::TextureAtlas>;

inline constexpr std::string_view ADD_ATTR = "ADD_ATTR";
inline constexpr std::string_view ADD_ALL = "ADD_ALL";
inline constexpr std::string_view ATTACK_ALL = "ATTACK_ALL";
inline constexpr const char* WHOLE_TEAM = "(全体)";
inline constexpr const char* GROUP_ATTACK = "群体攻击";
inline constexpr const char* SINGLE_ATTACK = "单体攻击";

// The server's feature switches of the login; all off before one.
const net::data::SwitchSetting& switches();
// The player's level and VIP level; 0 before a player record.
int playerLevel();
int playerVip();

// The skill table's row of a skill id, or null.
const ::client::common::dat::ItemRow* skillDat(int itemId);
// The engraving sheet's row of an engraving id, or null.
const ::client::common::dat::TuoBenRow* tabenDat(int tabenId);
// A member of a reply's free JSON object as text or as a number (the reply records' rule);
// empty or 0 without it.
std::string text(const Json& row, const char* key);
double number(const Json& row, const char* key);

// The row's skillType ("ADD_ATTR", "ADD_ALL", "ATTACK_ALL", ...); empty without a row.
std::string skillTypeOf(int itemId);
// A number as the shortest decimal text: 5 "5", 7.5 "7.5".
std::string decimal(double value);
// base + (level - 1) x add of the skill's row as decimal text; "0" without a row.
std::string valueText(int itemId, int level);

// The list row of a copy (no holder name); none without a table row.
std::optional<SkillRow> skillRow(const net::data::skill::SkillData& skill, int poolId);
std::optional<TaBenRow> tabenRow(const net::data::item::ItemData& taben, const Atlas& atlas, int poolId);
std::optional<TaBenSuiPianRow> suiPianRow(const net::data::item::SimpleItemData& suiPian, int poolId);

// The information panel's attribute label: its icon name and its text.
struct AttrLabel {
    std::string icon;
    std::string text;
};
AttrLabel attrLabel(int itemId, int level);
// The seclusion label's icon of an attribute type.
std::string biguanIcon(std::string_view attrType);

// Aptitude i + 1 is shown while character i of apts is "1".
bool aptShown(const std::string& apts, int apt);
// The bag page's grade filter: -1 all, 0 "A", 1 "B", 2 "C"; other values keep nothing.
bool aptTypeKeeps(int aptType, const std::string& letter);
// 1 for "A" to 4 for "D"; 0 for anything else.
int letterGrade(std::string_view letter);
// Blueprints one engraving of the letter gives in an exchange ("1250", "500", "50", "0").
std::string blueprints(std::string_view letter);
// Fragments of the letter needed for one engraving (10, 10, 5, 1).
int fragmentsNeeded(std::string_view letter);
// The engraving type's icon and word; empty for an unknown type.
std::string tabenTypeIcon(std::string_view type);
std::string tabenTypeWord(std::string_view type);
// The slot row's background of an engraving letter.
std::string tabenSlotBg(std::string_view letter);

// Names compare without regard to letter case, by UTF-16 code units; -1, 0 or 1.
int compareNames(const std::string& a, const std::string& b);

bool bagOrder(const SkillRow& a, const SkillRow& b);
bool selectOrder(const SkillRow& a, const SkillRow& b, bool descending);
bool levelUpOrder(const SkillRow& a, const SkillRow& b, bool descending);
bool tabenOrder(const TaBenRow& a, const TaBenRow& b);
bool suiPianOrder(const TaBenSuiPianRow& a, const TaBenSuiPianRow& b);

}  // namespace client::ui::data::skill::SkillRules
