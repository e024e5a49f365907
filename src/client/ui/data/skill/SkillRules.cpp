/*
 * Holds the lookups, display rows and sort orders behind the skill, engraving and fragment lists.
 * Ids are resolved to table rows first, and the row builders combine such a row with the player's
 * record, giving no row when the table lacks the id. Small constant tables translate aptitude
 * letters and type names into icons, words and amounts. The comparators work on the finished rows
 * and share one name comparison. The functions keep no state of their own; the settings and the
 * player are read afresh at each call.
 */
#include "client/ui/data/skill/SkillRules.h"

#include <array>
#include <utility>

#include "client/GlobalVars.h"
#include "client/common/dat/Sheet.h"
#include "client/common/dat/rows/ItemRow.h"
#include "client/common/dat/rows/TuoBenRow.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/SwitchSetting.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/EcmaConvert.h"
#include "client/net/data/item/ItemData.h"
#include "client/net/data/item/SimpleItemData.h"
#include "client/net/data/skill/SkillData.h"

namespace client::ui::data::skill::SkillRules {

namespace {

using net::data::EcmaConvert;

// Added to a fragment's item id to get the id of its engraving's table row; suiPianRow depends on
// this fixed distance between the two id ranges.
constexpr int SUIPIAN_TO_TABEN = 14000000;

struct LetterRow {
    std::string_view letter;
    std::string_view blueprints;
    int needed;
    std::string_view slotBg;
};
// The order matters: letterGrade returns a row's position plus one, so "A" is 1 and "D" is 4.
// Inserting or moving a row changes the grades and what aptTypeKeeps lets through.
constexpr std::array<LetterRow, 4> LETTERS = {{{"A", "1250", 10, "taben_s_bg"},
                                               {"B", "500", 10, "taben_a_bg"},
                                               {"C", "50", 5, "taben_b_bg"},
                                               {"D", "0", 1, "taben_c_bg"}}};

struct TypeRow {
    std::string_view type;
    std::string_view icon;
    std::string_view word;
};
// Found by exact, case-sensitive type name, so the order of these rows has no effect.
constexpr std::array<TypeRow, 9> TYPES = {{{"STRENGTH", "keying_enhance_icon", "增强"},
                                           {"TRIGGER", "keying_trigger_icon", "触发"},
                                           {"BSK", "keying_crit_icon", "暴击"},
                                           {"VOLLEY", "keying_aoe_icon", "群伤"},
                                           {"ATK", "keying_attack_icon", "攻击"},
                                           {"DEF", "keying_defence_icon", "防御"},
                                           {"HP", "keying_hp_icon", "生命"},
                                           {"BSKHURT", "keying_violent_icon", "暴伤"},
                                           {"MP", "keying_mp_icon", "气力"}}};

// Bare icon names: skillRow appends "+" to them, attrLabel uses them as they are.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> ATTR_ICONS = {
    {{"ATK", "attack"}, {"DEF", "define"}, {"MP", "mp"}, {"HP", "hp"}}};

constexpr std::array<std::pair<std::string_view, std::string_view>, 10> BIGUAN_ICONS = {{{"REDUCE", "gedang"},
                                                                                         {"REFLECT", "pozhao"},
                                                                                         {"HIT", "mingzhong"},
                                                                                         {"ANTI_BSK", "fangbao"},
                                                                                         {"BSK", "baoji"},
                                                                                         {"AVD", "shanbi"},
                                                                                         {"MP", "mp"},
                                                                                         {"ATK", "attack"},
                                                                                         {"HP", "hp"},
                                                                                         {"DEF", "define"}}};

// The pointer leads into the constant table, so it stays valid for the whole run; it is null for
// an unknown letter, which each caller turns into its own empty value.
const LetterRow* letterRow(std::string_view letter) {
    for (const auto& row : LETTERS)
        if (row.letter == letter) return &row;
    return nullptr;
}

const TypeRow* typeRow(std::string_view type) {
    for (const auto& row : TYPES)
        if (row.type == type) return &row;
    return nullptr;
}

std::string attrIcon(std::string_view type) {
    for (const auto& [key, icon] : ATTR_ICONS)
        if (key == type) return std::string(icon);
    return {};
}

bool isBuff(std::string_view skillType) { return skillType == ADD_ATTR || skillType == ADD_ALL; }

// The next UTF-16 code unit of a UTF-8 text; a four-byte sequence gives its two surrogates.
struct Utf16Reader {
    // Only a reference, so the text must outlive the reader and stay unchanged while it is read.
    const std::string& text;
    std::size_t at = 0;
    // The second half of a surrogate pair, waiting for the next call. Zero can mean "none" because
    // a low surrogate is at least 0xDC00.
    unsigned pendingLow = 0;

    // The text is not finished while a low surrogate waits, even when all bytes have been
    // consumed.
    bool done() const { return pendingLow == 0 && at >= text.size(); }
    // Call it only while done() is false. The lead byte decides how many bytes are taken: E5 A2 9E
    // is read as one three-byte sequence and gives 0x589E.
    unsigned next() {
        if (pendingLow) return std::exchange(pendingLow, 0u);
        // Gives a following byte's low six bits, or 0 past the end, so a sequence cut short at the
        // end of the text is not read beyond it.
        const auto byte = [&](std::size_t i) {
            return i < text.size() ? static_cast<unsigned char>(text[i]) & 0x3Fu : 0u;
        };
        const unsigned lead = static_cast<unsigned char>(text[at]);
        unsigned cp = lead;
        if (lead >= 0xF0) {
            cp = ((lead & 0x07u) << 18) | (byte(at + 1) << 12) | (byte(at + 2) << 6) | byte(at + 3);
            at += 4;
        } else if (lead >= 0xE0) {
            cp = ((lead & 0x0Fu) << 12) | (byte(at + 1) << 6) | byte(at + 2);
            at += 3;
        } else if (lead >= 0xC0) {
            cp = ((lead & 0x1Fu) << 6) | byte(at + 1);
            at += 2;
        } else {
            at += 1;
        }
        if (cp < 0x10000) return cp;
        // Splits a code point above 0xFFFF: 0x1F600 leaves 0xF600, which gives 0xD83D now and
        // 0xDE00 on the next call.
        cp -= 0x10000;
        pendingLow = 0xDC00 + (cp & 0x3FF);
        return 0xD800 + (cp >> 10);
    }
};

// Folds the ASCII capitals only; other letters keep their case and compare as different.
unsigned folded(unsigned unit) { return unit >= 'A' && unit <= 'Z' ? unit + 32 : unit; }

template <class T>
int compare(const T& a, const T& b) {
    // Needs only operator<, so it serves numbers and texts alike. The result is -1, 0 or 1, and
    // the sort orders below use 0 to move on to their next key.
    return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

// Falls back to one shared default object while no settings are present, so callers need no null
// check.
const net::data::SwitchSetting& switches() {
    static const net::data::SwitchSetting none;
    const auto& setting = GlobalVars::setting();
    return setting ? *setting : none;
}

// Gives 0 as long as there is no player record, as playerVip does.
int playerLevel() {
    const auto& player = croe::GameHandle::getInstance().data().player;
    return player ? static_cast<int>(player->level) : 0;
}

int playerVip() {
    const auto& player = croe::GameHandle::getInstance().data().player;
    return player ? static_cast<int>(player->vip) : 0;
}

const common::dat::ItemRow* skillDat(int itemId) { return common::dat::row(common::dat::SKILL_SHEET, itemId); }

const common::dat::TuoBenRow* tabenDat(int tabenId) { return common::dat::row(common::dat::TUOBEN_SHEET, tabenId); }

// An absent key reads as empty text, and in number as 0, so callers need not test for the key
// first.
std::string text(const Json& row, const char* key) {
    const auto it = row.find(key);
    return it == row.end() ? std::string() : EcmaConvert::toText(*it).value_or("");
}

double number(const Json& row, const char* key) {
    const auto it = row.find(key);
    return it == row.end() ? 0.0 : EcmaConvert::toNumber(*it);
}

std::string skillTypeOf(int itemId) { return common::dat::text(skillDat(itemId), &common::dat::ItemRow::skillType); }

std::string decimal(double value) { return EcmaConvert::toText(Json(value)).value_or("0"); }

// Level 1 gives the base value and each further level adds one step: base 10 with add 2.5 at level
// 3 gives 10 + 2 * 2.5 = 15. An id without a table row gives "0".
std::string valueText(int itemId, int level) {
    const auto* row = skillDat(itemId);
    return row ? decimal(row->base + (level - 1) * row->add) : "0";
}

// Gives no row when the skill table lacks the id. The holder's name and the pick flag keep their
// defaults here, so the caller must set them where they are needed.
std::optional<SkillRow> skillRow(const net::data::skill::SkillData& skill, int poolId) {
    const auto* dat = skillDat(skill.itemid);
    if (!dat) return std::nullopt;
    SkillRow row;
    row.skill_id = skill.itemid;
    row.name = dat->name.value_or("");
    row.apt = dat->grade();
    row.level = skill.level;
    row.price = skill.shenjia;
    row.content = skill;
    const std::string type = dat->skillType.value_or("");
    if (isBuff(type)) {
        const std::string icon = attrIcon(dat->type.value_or(""));
        // An unknown attribute leaves the key empty instead of producing a lone "+".
        row.skillType = icon.empty() ? std::string() : icon + "+";
        row.skillTypeName = "%";
    } else {
        row.skillType = "qiang";
        // Every type that is neither a buff nor ATTACK_ALL, an empty one included, is labelled as
        // a single attack.
        row.skillTypeName = type == ATTACK_ALL ? GROUP_ATTACK : SINGLE_ATTACK;
    }
    row.attr = (type == ADD_ALL ? std::string(WHOLE_TEAM) : std::string()) + valueText(skill.itemid, skill.level);
    row.poolid = poolId;
    row.uid = skill.uid.value_or("");
    row.teamMember = skill.teamMember;
    row.memberPos = skill.memberPos;
    return row;
}

namespace {

// A template because the engraving and fragment rows are separate types with the same table
// fields. It leaves itemid alone, since the two callers fill that from their own records.
template <class Row>
void fillFromTaben(Row& row, const common::dat::TuoBenRow& dat) {
    row.skill_id = dat.skillId;
    row.name = dat.name.value_or("");
    row.skillName = dat.skillName.value_or("");
    row.desc = dat.desc.value_or("");
    row.apt = dat.aptitude.value_or("");
    row.type = dat.type.value_or("");
    row.value = dat.value;
}

}  // namespace

std::optional<TaBenRow> tabenRow(const net::data::item::ItemData& taben, const Atlas& atlas, int poolId) {
    const auto* dat = tabenDat(taben.itemid);
    if (!dat) return std::nullopt;
    TaBenRow row;
    fillFromTaben(row, *dat);
    row.itemid = taben.itemid;
    row.atlas = atlas;
    row.poolid = poolId;
    row.uid = taben.uid.value_or("");
    row.skillPos = taben.skillPos;
    return row;
}

std::optional<TaBenSuiPianRow> suiPianRow(const net::data::item::SimpleItemData& suiPian, int poolId) {
    // The shifted id serves for the lookup only; the row keeps the fragment's own item id.
    const auto* dat = tabenDat(suiPian.itemid + SUIPIAN_TO_TABEN);
    if (!dat) return std::nullopt;
    TaBenSuiPianRow row;
    fillFromTaben(row, *dat);
    row.quantity = suiPian.quantity;
    row.itemid = suiPian.itemid;
    row.poolid = poolId;
    return row;
}

// Icon and text for one skill at a level. A buff's value of 15 becomes "15 %", with the whole-team
// mark in front for ADD_ALL; an attack's value is followed by its attack word. An id without a
// table row reads as a single attack of 0.
AttrLabel attrLabel(int itemId, int level) {
    const auto* dat = skillDat(itemId);
    if (!dat) return {"qiang", "0" + std::string(SINGLE_ATTACK)};
    const std::string type = dat->skillType.value_or("");
    const std::string value = valueText(itemId, level);
    if (isBuff(type))
        return {attrIcon(dat->type.value_or("")),
                (type == ADD_ALL ? std::string(WHOLE_TEAM) : std::string()) + value + " %"};
    return {"qiang", value + (type == ATTACK_ALL ? GROUP_ATTACK : SINGLE_ATTACK)};
}

// Unlike attrIcon, an unknown attribute gets the "hp" icon here and not an empty name.
std::string biguanIcon(std::string_view attrType) {
    for (const auto& [key, icon] : BIGUAN_ICONS)
        if (key == attrType) return std::string(icon);
    return "hp";
}

// The text holds one flag character per aptitude, the first for aptitude 1, and '0' hides. With
// "1010", aptitudes 1 and 3 are shown and 2 is not; an aptitude outside the text is not shown
// either.
bool aptShown(const std::string& apts, int apt) {
    const int index = apt - 1;
    return index >= 0 && index < static_cast<int>(apts.size()) && apts[static_cast<std::size_t>(index)] != '0';
}

// -1 keeps every letter; 0, 1 and 2 keep "A", "B" and "C". An unknown letter has grade 0, which
// never equals aptType + 1, so only -1 keeps it.
bool aptTypeKeeps(int aptType, const std::string& letter) {
    if (aptType == -1) return true;
    return aptType >= 0 && aptType <= 2 && letterGrade(letter) == aptType + 1;
}

int letterGrade(std::string_view letter) {
    for (std::size_t i = 0; i < LETTERS.size(); ++i)
        if (LETTERS[i].letter == letter) return static_cast<int>(i) + 1;
    return 0;
}

std::string blueprints(std::string_view letter) {
    const auto* row = letterRow(letter);
    return row ? std::string(row->blueprints) : std::string();
}

// 0 marks an unknown letter, as the table's own amounts start at 1.
int fragmentsNeeded(std::string_view letter) {
    const auto* row = letterRow(letter);
    return row ? row->needed : 0;
}

std::string tabenTypeIcon(std::string_view type) {
    const auto* row = typeRow(type);
    return row ? std::string(row->icon) : std::string();
}

std::string tabenTypeWord(std::string_view type) {
    const auto* row = typeRow(type);
    return row ? std::string(row->word) : std::string();
}

std::string tabenSlotBg(std::string_view letter) {
    const auto* row = letterRow(letter);
    return row ? std::string(row->slotBg) : std::string();
}

// Compares by UTF-16 code units, not bytes, which can differ: 0x1F600 starts with unit 0xD83D and
// so sorts before 0xFF01, though its UTF-8 bytes are larger. Names that differ only in ASCII case
// are equal, and a name that is a prefix of another comes first.
int compareNames(const std::string& a, const std::string& b) {
    Utf16Reader left{a};
    Utf16Reader right{b};
    while (!left.done() && !right.done()) {
        const unsigned x = folded(left.next());
        const unsigned y = folded(right.next());
        if (x != y) return x < y ? -1 : 1;
    }
    return left.done() == right.done() ? 0 : (left.done() ? -1 : 1);
}

// Best aptitude first, then name. Among equal names the higher line-up index leads, so held copies
// come before unheld ones (-1), and then the higher level. Equal rows give false both ways, as a
// sort needs.
bool bagOrder(const SkillRow& a, const SkillRow& b) {
    if (int c = compare(a.apt, b.apt)) return c < 0;
    if (int c = compareNames(a.name, b.name)) return c < 0;
    if (int c = compare(a.teamMember, b.teamMember)) return c > 0;
    return a.level > b.level;
}

// The direction turns aptitude, level and holder around but never the name, so the descending list
// is not simply the ascending one reversed.
bool selectOrder(const SkillRow& a, const SkillRow& b, bool descending) {
    if (int c = compare(a.apt, b.apt)) return descending ? c > 0 : c < 0;
    if (int c = compareNames(a.name, b.name)) return c < 0;
    if (int c = compare(a.level, b.level)) return descending ? c > 0 : c < 0;
    const int c = compare(a.teamMember, b.teamMember);
    return descending ? c > 0 : c < 0;
}

// Only aptitude follows the direction. Within one name the lowest level comes first, and at equal
// level the unheld copies (-1) come before the held ones.
bool levelUpOrder(const SkillRow& a, const SkillRow& b, bool descending) {
    if (int c = compare(a.apt, b.apt)) return descending ? c > 0 : c < 0;
    if (int c = compareNames(a.name, b.name)) return c < 0;
    if (int c = compare(a.level, b.level)) return c < 0;
    return a.teamMember < b.teamMember;
}

// Aptitude is a letter here, compared as text, so "A" comes before "B" and an engraving without a
// letter before both.
bool tabenOrder(const TaBenRow& a, const TaBenRow& b) {
    if (int c = compare(a.apt, b.apt)) return c < 0;
    if (int c = compareNames(a.name, b.name)) return c < 0;
    return a.skillPos < b.skillPos;
}

bool suiPianOrder(const TaBenSuiPianRow& a, const TaBenSuiPianRow& b) {
    if (int c = compare(a.apt, b.apt)) return c < 0;
    return compareNames(a.name, b.name) < 0;
}

}  // namespace client::ui::data::skill::SkillRules
