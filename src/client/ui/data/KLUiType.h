/*
 * Gives each page a fixed string id and four pages a display name. The ids are plain text
 * constants without logic, and no two pages here share a value. A new id has to keep that, since
 * whole-string comparison is what tells pages apart.
 */
#pragma once

namespace client::ui::data {

// The page ids. Ids are compared as whole strings and never parsed; the digits group by
// feature ("01" home, "0101" the crew roster reached from it, "01010101" crew training).
struct KLUiType {
    // The constants are const char*, so == between two of them compares addresses; make one side a
    // std::string to compare the text. The leading zero belongs to the id: "01" and "1" differ.
    static constexpr const char* INDEX_PAGE = "01";
    static constexpr const char* TEAM_PAGE = "02";
    static constexpr const char* WAR_PAGE = "03";
    static constexpr const char* PK_PAGE = "05";
    static constexpr const char* STORE_PAGE = "06";
    static constexpr const char* DISCIPLE_PAGE = "0101";
    static constexpr const char* EQUIP_PAGE = "0102";
    static constexpr const char* SKILL_PAGE = "0103";
    static constexpr const char* XINFA_PAGE = "0104";
    static constexpr const char* ROLE_SELECT_LIST_PAGE = "0203";
    static constexpr const char* SKILL_SELELCT_LIST_PAGE = "0205";
    static constexpr const char* EQUIP_SELECT_LIST_PAGE = "0207";
    static constexpr const char* BAG_PAGE = "0105";
    static constexpr const char* MAIL_PAGE = "0107";
    static constexpr const char* SETTING_PAGE = "0108";
    static constexpr const char* WARBOOK_PAGE = "0106";
    // In the eight-digit ids the middle four digits repeat the id of a page above: "02010301" is
    // 02, then 0103 (SKILL_PAGE), then 01. The first pair is a top-level id, here TEAM_PAGE.
    static constexpr const char* SKILL_THINK_PAGE = "02010301";
    static constexpr const char* SKILL_THINK_SELECT_PAGE = "02010302";
    static constexpr const char* SKILL_THINK_RESULT_PAGE = "02010303";
    static constexpr const char* EQUIP_STRENGTH_PAGE = "02010201";
    static constexpr const char* EQUIP_STRENGTH_RESULT_PAGE = "02010202";
    static constexpr const char* DISCIPLE_FOSTER_PAGE = "01010101";
    static constexpr const char* DISCIPLE_FOSTER_RESULT_PAGE = "01010102";
    static constexpr const char* DISCIPLE_TRANFORM_PAGE = "01010103";
    static constexpr const char* DISCIPLE_TRANSFORM_SELECT_PAGE = "01010104";
    static constexpr const char* ENYUAN_PAGE = "0109";
    // Starts with 06, the id of STORE_PAGE, unlike the other DISCIPLE ids, which start with 01;
    // the middle is still 0101.
    static constexpr const char* DISCIPLE_GET_PAGE = "06010105";
    static constexpr const char* DISCIPLE_BREAK_PAGE = "01010106";
    // Splits as 01, 0104 (XINFA_PAGE), 01. A prefix test would mislead here, because the string
    // also begins with "0101", the id of DISCIPLE_PAGE.
    static constexpr const char* XINFA_UP_PAGE = "01010401";
    static constexpr const char* FIGHT_PAGE = "07";
    static constexpr const char* FIGHT_RESULT_PAGE = "0701";
    static constexpr const char* FIGHT_START_STORY = "0702";
    static constexpr const char* QIYU_PAGE = "04";
    static constexpr const char* FIRE_PAGE = "09";
    static constexpr const char* CANJUAN_OWNER_LIST_VIEW = "0401";
    static constexpr const char* LOGIN_PAGE = "00";
    static constexpr const char* LOGIN_GAME_PAGE = "0003";
    static constexpr const char* MODIFY_PASSWORD_PAGE = "0001";
    static constexpr const char* REGISTER_PAGE = "0002";
    static constexpr const char* SELECT_PLAYER_PAGE = "08";
    static constexpr const char* EQUIP_SELL_PAGE = "02010203";
    static constexpr const char* XUYUAN_SELECT_ROLE_PAGE = "0402";
    // The pairs count in decimal, so "0110" follows "0109".
    static constexpr const char* CHAT_PAGE = "0110";
    static constexpr const char* EQUIP_JINGLIAN_PAGE = "02010204";
    static constexpr const char* TANBAO_PAGE = "0501";
    static constexpr const char* DRUSK_FIGHT_PAGE = "0502";
    static constexpr const char* RENDAO_PAGE = "0503";
    static constexpr const char* RENDAO_SHENGJI_PAGE = "0504";
    static constexpr const char* RENDAO_SELECT_PAGE = "0505";
    // FamilyDataManager spells this id out again, as it does those of FAMILY_JOIN_PAGE,
    // FAMILY_MEMBER_PAGE and CHAT_PAGE; a changed value has to be changed in both places.
    static constexpr const char* FAMILY_PAGE = "0506";
    static constexpr const char* FAMILY_JOIN_PAGE = "0507";
    static constexpr const char* FAMILY_GUANLI_PAGE = "0508";
    static constexpr const char* FAMILY_RANK_PAGE = "0509";
    static constexpr const char* FAMILY_MEMBER_PAGE = "0510";
    static constexpr const char* FAMILY_JIANSHE_PAGE = "0511";
    static constexpr const char* FAMILY_CAIQUAN_PAGE = "0512";
    // The FAMILY ids run from "0506" to "0516", partly listed further down, so this one takes the
    // number after them.
    static constexpr const char* GEMSTONE_XIANGQIAN = "0517";
    static constexpr const char* CHONGZHU_EQUIP = "0600";
    static constexpr const char* REWARD_PAGE = "0901";
    static constexpr const char* FB_PAGE = "9901";
    static constexpr const char* FBSUB_PAGE = "9902";
    static constexpr const char* CORVASSE_PAGE = "0902";
    static constexpr const char* FAMILY_CHUANGGUAN_PAGE = "0513";
    static constexpr const char* FAMILY_BUZHEN_PAGE = "0514";
    static constexpr const char* FAMILY_FIGHT_PAGE = "0515";
    static constexpr const char* FAMILY_ZHANLIPIN = "0516";
    static constexpr const char* WARSUB_PAGE = "0302";

    // The names the level-gate notices give the aura, shells and secret-shop pages.
    static constexpr const char* XINFA_PAGE_NAME = "心法";
    static constexpr const char* RENDAO_PAGE_NAME = "贝壳";
    // Display text like its neighbours, not an id; the page itself is opened by FAMILY_PAGE,
    // "0506".
    static constexpr const char* FAMILY_PAGE_NAME = "联盟";
    static constexpr const char* CORVASSE_PAGE_NAME = "神秘商店";
};

}  // namespace client::ui::data
