#pragma once

#include <array>

namespace client::game::dataCenter {

// The UI data keys: the texts under which data is pushed to the screens through the hub. The
// texts are fixed (servers' and other classes' spellings included); a constant's name does not
// always match its text.
class ClientDataType {
public:
    ClientDataType() = delete;

    static constexpr const char* PLAYER_DATA = "playerData";
    static constexpr const char* TEAM_RES = "teamRes";
    static constexpr const char* CHAPTER_DATA = "ChapterData";
    static constexpr const char* ROLE_BAG_DATA = "RoleBagData";
    static constexpr const char* SKILL_BAG_DATA = "SkillBagData";
    static constexpr const char* EQUIP_BAG_DATA = "EquipBagData";
    static constexpr const char* TEAM_MEMBER_DATA = "TeamMemberData";
    static constexpr const char* ARENA_PANEL_DATA = "AreanPanelData";
    static constexpr const char* SKILL_DATA = "SkillData";
    static constexpr const char* BAG_DATA = "BagData";
    static constexpr const char* MAIL_DATA = "MailData";
    static constexpr const char* EQUIP_STRENGTH_DATA = "EquipStrengthData";
    static constexpr const char* SKILL_LEVEL_UP_DATA = "SkillLevelUpData";
    static constexpr const char* ROLE_TRAN_RESULT_DATA = "RoleTrainRes";
    static constexpr const char* FEIRND_DATA = "FriendData";
    static constexpr const char* ENRMY_DATA = "EnemyData";
    static constexpr const char* ATTENTION_DATA = "AttentionData";
    static constexpr const char* ADD_FRIEND_DATA = "AddFriendData";
    static constexpr const char* SOUL_BREAK_DATA = "SoulBreakData";
    static constexpr const char* XIN_FA_LIST_DATA = "XinFaListData";
    static constexpr const char* RECRUIT_INFO = "RecruitInfoRes";
    static constexpr const char* CAN_JUAN_BAG_DATA = "CanjuanBag";
    static constexpr const char* CAN_JUAN_OWNER_LIST = "CanjuanOwnerList";
    static constexpr const char* XUE_ZHAN_INDEX = "xueZhanIndex";
    static constexpr const char* XUE_ZHAN_YESTERDAY_BUFFER = "xueZhanYesterdayBuffer";
    static constexpr const char* XUE_ZHAN_NODE_BUFFER = "xueZhanNodeBuffer";
    static constexpr const char* XUE_ZHAN_NODE_PRIZE = "xueZhanNodePrize";
    static constexpr const char* XUE_ZHAN_GATE_INFO = "xueZhanGateInfo";
    static constexpr const char* CAN_JUAN_SINGLE_DATA = "CanjuanSkill";
    static constexpr const char* LA_MIAN_DATA = "laMian";
    static constexpr const char* XU_YUAN_DATA = "xuYuan";
    static constexpr const char* ARENA_SCORE = "ArenaScore";
    static constexpr const char* ARENA_JINJI_COUNT = "ArenaJinJiCount";
    static constexpr const char* USER_DATA = "UserData";
    static constexpr const char* ZHIDIAN_DATA = "ZhiDianData";
    static constexpr const char* HISTORY_RES_ROLE = "HistoryRes0";
    static constexpr const char* HISTORY_RES_EQUIP = "HistoryRes1";
    static constexpr const char* HISTORY_RES_SKILL = "HistoryRes2";
    static constexpr const char* SKILL_THINK_PRO_DATA = "Skill_ProbData";
    static constexpr const char* LEVEL_PRIZE_DATA = "LevelPrizeData";
    static constexpr const char* LEVEL_GAIN_RES = "LevelPrizeGainRes";
    static constexpr const char* ROLE_SINGLE_DATA = "RoleData";
    static constexpr const char* LIBAO_LIST_DATA = "LevelPrizeQueryRes";
    static constexpr const char* CANBAI_QUERY_RESULT = "CanBaiQueryResult";
    static constexpr const char* MAIL_NEW_MESSEGE = "mailNewMessege";
    static constexpr const char* CHAT_ITEM = "MessageChatItem";
    static constexpr const char* CHAT_LIST = "ChatListData";
    static constexpr const char* ZHAOCAI_QUERY = "zhaocaiQuery";
    static constexpr const char* ZHAOCAI_RESULT = "zhaocaiResult";
    static constexpr const char* ZHAOCAI_MSG = "zhaocaiMsg";
    static constexpr const char* EQUIP_FRAGMENT_BAG_DATA = "FragmentBagData";
    static constexpr const char* LANGHUANFUDI_QUERY = "langhuanfudiQuery";
    static constexpr const char* LANGHUANFUDI_RESULT = "langhuanfudiResult";
    static constexpr const char* EQUIP_JINGLIAN = "equipJingLian";
    static constexpr const char* TANBAO_OPEN = "tanBaoOpen";
    static constexpr const char* TANBAO_REQUEST = "tanBaoRequest";
    static constexpr const char* TANBAO_DIE = "tanBaoDie";
    static constexpr const char* TANBAO_GAIN = "tanBaoGain";
    static constexpr const char* DRUSKLAIXI_OPEN = "druskLaiXiOpen";
    static constexpr const char* DRUSKLAIXI_ENTERFIGHT = "druskLaiXiEnterFight";
    static constexpr const char* DRUSKLAIXI_ACTIVEPAIHANG = "druskLaiXiActivePaiHang";
    static constexpr const char* DRUSKLAIXI_PLAYERINFO = "druskLaiXiPlayerInfo";
    static constexpr const char* CAI_QUAN_DATA = "caiQuan";
    static constexpr const char* CAI_QUAN_RESULT = "caiQuanResult";
    static constexpr const char* OPEN_RENDAO_PAGE = "openRenDaoPage";
    static constexpr const char* REQUEST_JINGQI_RENDAO_PAGE = "requestJingQiRenDaoPage";
    static constexpr const char* DUIHUAN_JINGQI_SUCCESS = "duihuanJingQiSuccess";
    static constexpr const char* SHENGJI_RENDAO_SUCCESS = "shengJiRenDaoSuccess";
    static constexpr const char* XIUXI_RENDAO_SUCCESS = "xiuXiRenDaoSuccess";
    static constexpr const char* XIUXI_RENDAO_TEN_SUCCESS = "xiuXiRenDaoTenSuccess";
    static constexpr const char* KAOROU_FIRST_PAGE = "kaorouFirstPage";
    static constexpr const char* KAOROU_DIANCAN = "kaorouDianCan";
    static constexpr const char* KAOROU_DIANCAN_RES = "kaorouDianCanRes";
    static constexpr const char* KAOROU_DUIHUAN = "kaorouDuiHuan";
    static constexpr const char* KAOROU_DUIHUAN_RES = "kaorouDuiHuanRes";
    static constexpr const char* KAOROU_KAICHI_RES = "kaorouKaiChiRes";
    static constexpr const char* FAMILY_OPEN = "familyopen";
    static constexpr const char* FAMILY_RANK_LIST = "familyRankList";
    static constexpr const char* FAMILY_SHENGQING = "familyGuanli";
    static constexpr const char* FAMILY_MEMBER = "familyMember";
    static constexpr const char* FAMILY_MEMBER_RES = "familyMemberRes";
    static constexpr const char* FAMILY_JIANSHE = "familyJianShe";
    static constexpr const char* FAMILY_JIANSHE_RES = "familyJianSheRes";
    static constexpr const char* FAMILY_JOIN_SEARCH_RES = "familyJoinSearchRes";
    static constexpr const char* FAMILY_DETAIL = "familyDetail";
    static constexpr const char* FAMILY_CAIQUAN_OPEN = "familyCaiQuanOpen";
    static constexpr const char* FAMILY_START_CAIQUAN = "familyStartCaiQuan";
    static constexpr const char* FAMILY_CAIQUAN_PRIZE = "familyCaiQuanPrize";
    static constexpr const char* FAMILY_CAIQUAN_ZHANJI = "familyCaiQuanZhanJi";
    static constexpr const char* FAMILY_CHANGE_NOTICE_RES = "familyChangeNoticeRes";
    static constexpr const char* FAMILY_APPLY_RES = "FamilyApplyRes";
    static constexpr const char* KUAFU_PK_PLAYER = "kuaFuPkPlayer";
    static constexpr const char* KUAFU_PK_ZHANBAO = "kuaFuPkZhanBao";
    static constexpr const char* XIULIAN_OPEN = "xiulianOpen";
    static constexpr const char* XIULIAN_SELECT_ROLE = "xiulianSelectRole";
    static constexpr const char* XIULIAN_RESULT = "xiulianResult";
    static constexpr const char* CONTINUOUS_LANDING_RESULT = "continuousLoginResult";
    static constexpr const char* CONTINUOUS_PRIZE_RESULT = "continuousPrizeResult";
    static constexpr const char* CONTINUOUS_LANDING_STATE = "continuousLoginState";
    static constexpr const char* BAOSHI_OPEN_RES = "baoshiOpenRes";
    static constexpr const char* BAOSHI_XIANGQIAN_RES = "baoshiXiangQianRes";
    static constexpr const char* BAOSHI_CHAIQU_RES = "baoshiChaiChuRes";
    static constexpr const char* CONSUME_REBATE_QUERY = "consumeRebateQuery";
    static constexpr const char* CONSUME_REBATE_GAIN = "consumeRebateGain";
    static constexpr const char* MONTH_CARD_QUERY = "monthCardQuery";
    static constexpr const char* MONTH_CARD_GAIN = "monthCardGain";
    static constexpr const char* INVITATION_CODE_QUERY = "InvitationCodeQuery";
    static constexpr const char* INVITATION_CODE_GAIN = "InvitationCodeGain";
    static constexpr const char* CHONGZHU_PAGE_RES = "chongZhuRes";
    static constexpr const char* EQUIP_FENJIE_RES = "equipFenJieRes";
    static constexpr const char* FB_DATA = "FBData";
    static constexpr const char* FBSUB_DATA = "FBSubData";
    static constexpr const char* REWARD_PAGE = "rewardPage";
    static constexpr const char* REWARD_GET_GAIN = "rewardGetGain";
    static constexpr const char* REWARD_UPDATE = "reward_update";
    static constexpr const char* REWARD_ITEMS_UPDATE = "reward_items_update";
    static constexpr const char* CAN_JUAN_NUM = "CanjuanNum";
    static constexpr const char* FAMILY_CHUANGGUAN_OPEN = "familyChuangGuanOpen";
    static constexpr const char* FAMILY_ADDBUFF_VIEW = "familyAddBuffView";
    static constexpr const char* FAMILY_GUANZHAN_LINGJIANG_VIEW = "familyGuanZhanOrLingJiangView";
    static constexpr const char* FAMILY_BUZHEN_OPEN = "familyBuZhenOpen";
    static constexpr const char* FAMILY_GUANZHAN_RES = "familyGuanZhanRes";
    static constexpr const char* FAMILY_GUANZHAN_AND_LINGJIANG = "familyGuanZhanAndLingJiang";
    static constexpr const char* FAMILY_ZHANLI_PIN_OPEN = "familyZhanLiPinOpen";
    static constexpr const char* FAMILY_ZHANLI_PIN__FENPEI_JILU = "familyZhanLiPinFenPeiJiLu";
    static constexpr const char* FAMILY_ZHANKONG_RES = "familyZhanKuangRes";
    static constexpr const char* WARSUB_DATA = "WarSubData";

    // Every key, in the order above.
    static constexpr std::array<const char*, 127> ALL = {
        PLAYER_DATA,
        TEAM_RES,
        CHAPTER_DATA,
        ROLE_BAG_DATA,
        SKILL_BAG_DATA,
        EQUIP_BAG_DATA,
        TEAM_MEMBER_DATA,
        ARENA_PANEL_DATA,
        SKILL_DATA,
        BAG_DATA,
        MAIL_DATA,
        EQUIP_STRENGTH_DATA,
        SKILL_LEVEL_UP_DATA,
        ROLE_TRAN_RESULT_DATA,
        FEIRND_DATA,
        ENRMY_DATA,
        ATTENTION_DATA,
        ADD_FRIEND_DATA,
        SOUL_BREAK_DATA,
        XIN_FA_LIST_DATA,
        RECRUIT_INFO,
        CAN_JUAN_BAG_DATA,
        CAN_JUAN_OWNER_LIST,
        XUE_ZHAN_INDEX,
        XUE_ZHAN_YESTERDAY_BUFFER,
        XUE_ZHAN_NODE_BUFFER,
        XUE_ZHAN_NODE_PRIZE,
        XUE_ZHAN_GATE_INFO,
        CAN_JUAN_SINGLE_DATA,
        LA_MIAN_DATA,
        XU_YUAN_DATA,
        ARENA_SCORE,
        ARENA_JINJI_COUNT,
        USER_DATA,
        ZHIDIAN_DATA,
        HISTORY_RES_ROLE,
        HISTORY_RES_EQUIP,
        HISTORY_RES_SKILL,
        SKILL_THINK_PRO_DATA,
        LEVEL_PRIZE_DATA,
        LEVEL_GAIN_RES,
        ROLE_SINGLE_DATA,
        LIBAO_LIST_DATA,
        CANBAI_QUERY_RESULT,
        MAIL_NEW_MESSEGE,
        CHAT_ITEM,
        CHAT_LIST,
        ZHAOCAI_QUERY,
        ZHAOCAI_RESULT,
        ZHAOCAI_MSG,
        EQUIP_FRAGMENT_BAG_DATA,
        LANGHUANFUDI_QUERY,
        LANGHUANFUDI_RESULT,
        EQUIP_JINGLIAN,
        TANBAO_OPEN,
        TANBAO_REQUEST,
        TANBAO_DIE,
        TANBAO_GAIN,
        DRUSKLAIXI_OPEN,
        DRUSKLAIXI_ENTERFIGHT,
        DRUSKLAIXI_ACTIVEPAIHANG,
        DRUSKLAIXI_PLAYERINFO,
        CAI_QUAN_DATA,
        CAI_QUAN_RESULT,
        OPEN_RENDAO_PAGE,
        REQUEST_JINGQI_RENDAO_PAGE,
        DUIHUAN_JINGQI_SUCCESS,
        SHENGJI_RENDAO_SUCCESS,
        XIUXI_RENDAO_SUCCESS,
        XIUXI_RENDAO_TEN_SUCCESS,
        KAOROU_FIRST_PAGE,
        KAOROU_DIANCAN,
        KAOROU_DIANCAN_RES,
        KAOROU_DUIHUAN,
        KAOROU_DUIHUAN_RES,
        KAOROU_KAICHI_RES,
        FAMILY_OPEN,
        FAMILY_RANK_LIST,
        FAMILY_SHENGQING,
        FAMILY_MEMBER,
        FAMILY_MEMBER_RES,
        FAMILY_JIANSHE,
        FAMILY_JIANSHE_RES,
        FAMILY_JOIN_SEARCH_RES,
        FAMILY_DETAIL,
        FAMILY_CAIQUAN_OPEN,
        FAMILY_START_CAIQUAN,
        FAMILY_CAIQUAN_PRIZE,
        FAMILY_CAIQUAN_ZHANJI,
        FAMILY_CHANGE_NOTICE_RES,
        FAMILY_APPLY_RES,
        KUAFU_PK_PLAYER,
        KUAFU_PK_ZHANBAO,
        XIULIAN_OPEN,
        XIULIAN_SELECT_ROLE,
        XIULIAN_RESULT,
        CONTINUOUS_LANDING_RESULT,
        CONTINUOUS_PRIZE_RESULT,
        CONTINUOUS_LANDING_STATE,
        BAOSHI_OPEN_RES,
        BAOSHI_XIANGQIAN_RES,
        BAOSHI_CHAIQU_RES,
        CONSUME_REBATE_QUERY,
        CONSUME_REBATE_GAIN,
        MONTH_CARD_QUERY,
        MONTH_CARD_GAIN,
        INVITATION_CODE_QUERY,
        INVITATION_CODE_GAIN,
        CHONGZHU_PAGE_RES,
        EQUIP_FENJIE_RES,
        FB_DATA,
        FBSUB_DATA,
        REWARD_PAGE,
        REWARD_GET_GAIN,
        REWARD_UPDATE,
        REWARD_ITEMS_UPDATE,
        CAN_JUAN_NUM,
        FAMILY_CHUANGGUAN_OPEN,
        FAMILY_ADDBUFF_VIEW,
        FAMILY_GUANZHAN_LINGJIANG_VIEW,
        FAMILY_BUZHEN_OPEN,
        FAMILY_GUANZHAN_RES,
        FAMILY_GUANZHAN_AND_LINGJIANG,
        FAMILY_ZHANLI_PIN_OPEN,
        FAMILY_ZHANLI_PIN__FENPEI_JILU,
        FAMILY_ZHANKONG_RES,
        WARSUB_DATA,
    };
};

}  // namespace client::game::dataCenter
