#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace client::common::enum_ {

// The item id scheme: an item id's kind is its millions group, and the kind's name is also
// the name of the static table that holds its rows. -1 and -2 stand for gold and silver.
class ItemType {
public:
    ItemType() = delete;

    static std::string_view Role() { return "Role"; }
    static std::string_view Soul() { return "Soul"; }
    static std::string_view CanJuan() { return "CanJuan"; }
    static std::string_view ZhuangBeiSuiPian() { return "ZhuangBeiSuiPian"; }
    static std::string_view TaBenSuiPian() { return "TaBenSuiPian"; }
    static std::string_view Skill() { return "Skill"; }
    static std::string_view ZhuangBei() { return "ZhuangBei"; }
    static std::string_view LiBao() { return "LiBao"; }
    static std::string_view FuZhu() { return "FuZhu"; }
    static std::string_view TeShu() { return "TeShu"; }
    static std::string_view Spirit() { return "Spirit"; }
    static std::string_view Stone() { return "Stone"; }
    static std::string_view Taben() { return "TuoBen"; }
    static std::string_view YuanBao() { return "YuanBao"; }
    static std::string_view YinBi() { return "YinBi"; }

    // The kind name of an id, or none for an id of no known kind.
    static std::optional<std::string_view> getItemTypeByItemid(long long id);
    // The same value, where it names the table of the item's row.
    static std::optional<std::string_view> getDatTypeByItemid(long long id);

    static bool isItemASkill(long long id);
    static bool isItemAEquip(long long id);
    // The dynamic gift packs, 23030000 to 23039999.
    static bool isDongTaiLiBao(long long id);

    // The crew member of a soul.
    static long long getSouldByFragment(long long id);
    // The equipment of an equipment fragment.
    static long long getEquipIdByFragment(long long id);
    // The skill of a skill fragment; 0 for an id that is no skill fragment.
    static long long getSkillIdFromCanjuanId(long long id);

    // Fields of an engraving's row (sheet "tuoBen" of table "TuoBen"); none without a row.
    static std::optional<std::string> getTaBenAptById(long long id);
    static std::optional<std::string> getTaBenTypeById(long long id);
    static std::optional<long long> getTaBenSkillIdById(long long id);
    // The same for the engraving of an engraving fragment.
    static std::optional<std::string> getTaBenSuiPianAptById(long long id);
    static std::optional<std::string> getTaBenSuiPianTypeById(long long id);
    static std::optional<long long> getTaBenSuiPianSkillIdById(long long id);

    // Special uses, named by the "type" of the row's "spec" record.
    static bool isItemAChuanChengJuan(long long id);
    static bool isItemAYaoShi(long long id);
    static bool isItemABaoXiang(long long id);
    static bool isItemAXiaoHao(long long id);
    static bool isItemATiaoZhanFu(long long id);
    static bool isItemARenameTeam(long long id);
    static bool isItemAXiuLian(long long id);
    static bool isItemAJingTieShi(long long id);
    static bool isItemASiJIN(long long id);
    static bool isItemALinMu(long long id);
    static bool isItemAJingLian(long long id);
};

}  // namespace client::common::enum_
