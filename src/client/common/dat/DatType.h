/*
 * Fixes at compile time the text by which each static table is looked up, so that sheet
 * declarations and loops over the set share one spelling. A SheetName holds one of these texts as
 * its table; sheetRows passes it on to DatTool and keeps it in the key of the decoded rows. ALL
 * repeats the constants by hand in an array of fixed size: a new table has to be added there too
 * and the count raised, since too many entries don't compile and too few leave empty names at the
 * end.
 */
#pragma once

#include <array>
#include <string_view>

namespace client::common::dat {

// The names of the static table files ("dat/" + name + ".dat"). Four constants are named
// differently from their files, and the files keep their own spelling.
class DatType {
public:
    // The class only groups constants, so no object of it can be made.
    DatType() = delete;

    // Each constant views a string literal, which lives as long as the program, so a SheetName or
    // ALL can hold it without owning the text.
    static constexpr std::string_view WorldArena = "WorldArena";
    static constexpr std::string_view Arena = "Arena";
    static constexpr std::string_view CashItems = "CashItems";
    static constexpr std::string_view Combine = "Combine";
    static constexpr std::string_view Drop = "Drop";
    static constexpr std::string_view Huodong = "Huodong";
    static constexpr std::string_view Jue = "Jue";
    static constexpr std::string_view RoleBox = "RoleBox";
    static constexpr std::string_view Quest = "Quest";
    // The value decides the file, not the constant's name: this one leads to dat/QuestTalk.dat.
    static constexpr std::string_view QUestTalk = "QuestTalk";
    static constexpr std::string_view Mob = "Mob";
    static constexpr std::string_view Role = "Role";
    static constexpr std::string_view Skill = "Skill";
    static constexpr std::string_view Face = "Face";
    static constexpr std::string_view Exp = "Exp";
    static constexpr std::string_view TeShu = "TeShu";
    static constexpr std::string_view ZhuangBei = "ZhuangBei";
    static constexpr std::string_view FuZhu = "FuZhu";
    static constexpr std::string_view LiBao = "LiBao";
    static constexpr std::string_view Etc = "Etc";
    static constexpr std::string_view Vip = "Vip";
    static constexpr std::string_view Battle = "Battle";
    static constexpr std::string_view ChongZhi = "CzHuodong";
    // The value has to match the file name letter for letter; respelling it here alone would look
    // for another file.
    static constexpr std::string_view ChongZhi_AppStore = "CzHuodong_AppStroe";
    static constexpr std::string_view XuYuan = "XuYuan";
    static constexpr std::string_view ChengJiu = "ChengJiu";
    static constexpr std::string_view Spirit = "Spirit";
    static constexpr std::string_view Banghui = "Banghui";
    static constexpr std::string_view Fuse = "Fuse";
    static constexpr std::string_view Biguan = "Biguan";
    static constexpr std::string_view Stone = "Stone";
    static constexpr std::string_view Formation = "Formation";
    static constexpr std::string_view ZhuangBei_recast = "ZhuangBei_recast";
    static constexpr std::string_view TaBen = "TuoBen";
    static constexpr std::string_view FB = "FB";
    static constexpr std::string_view WorldBoss = "WorldBoss";

    // Every table, for tools that build or check the whole set.
    static constexpr std::array<std::string_view, 36> ALL = {
        WorldArena, Arena,     CashItems,
        Combine,    Drop,      Huodong,
        Jue,        RoleBox,   Quest,
        QUestTalk,  Mob,       Role,
        Skill,      Face,      Exp,
        TeShu,      ZhuangBei, FuZhu,
        LiBao,      Etc,       Vip,
        Battle,     ChongZhi,  ChongZhi_AppStore,
        XuYuan,     ChengJiu,  Spirit,
        Banghui,    Fuse,      Biguan,
        Stone,      Formation, ZhuangBei_recast,
        TaBen,      FB,        WorldBoss,
    };
};

}  // namespace client::common::dat
