/*
 * Hands guild replies to the UI hub, each under a key of its own, so replies are told apart by key
 * and not by record type. Several record types serve more than one reply, which makes the key in
 * each row part of its meaning. The guild-id reply is the exception: it goes through keepFamilyId,
 * which writes the data centre's familyId and pushes nothing.
 */
#include "client/game/mod/ModBanghui.h"

#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/mod/ModRow.h"
#include "client/net/data/banghui/BangApplyRes.h"
#include "client/net/data/banghui/BangCaiquanResult.h"
#include "client/net/data/banghui/BangCaiquanStatus.h"
#include "client/net/data/banghui/BangContribRes.h"
#include "client/net/data/banghui/BangContribStatus.h"
#include "client/net/data/banghui/BangEvents.h"
#include "client/net/data/banghui/BangPrizes.h"
#include "client/net/data/banghui/BangRes.h"
#include "client/net/data/banghui/BangWarJoinStatus.h"
#include "client/net/data/banghui/BangWarLingStatus.h"
#include "client/net/data/banghui/BangWarMemberList.h"
#include "client/net/data/banghui/BangWarPrize.h"
#include "client/net/data/banghui/BangWarPrizeStatus.h"
#include "client/net/data/banghui/BangWarRankList.h"
#include "client/net/data/banghui/BanghuiDetail.h"
#include "client/net/data/banghui/BanghuiList.h"
#include "client/net/data/banghui/BanghuiMemberList.h"
#include "client/net/data/banghui/BanghuiOpenInfo.h"
#include "client/net/data/banghui/ChangeRankRes.h"
#include "client/ui/displays/family/familyFight/FFFightReport.h"

namespace client::game::mod {

namespace {

// The player's guild id; 0 when he has none (also for a push without a value).
void keepFamilyId(const std::shared_ptr<net::data::banghui::BangRes>& data) {
    // The null test comes first, so data->value is read only when there is a record. A value of 12
    // is stored as 12, while 0, -1 and a null record all store 0, which clears an id kept earlier.
    support::data().familyId = data && data->value > 0 ? data->value : 0;
}

}  // namespace

using dataCenter::ClientDataType;

MOD_ROW(ModBanghui, onOpenBanghui, trace(), push(ClientDataType::FAMILY_OPEN));
MOD_ROW(ModBanghui, onBanghuiList, trace(), push(ClientDataType::FAMILY_RANK_LIST));
// Carries the same BanghuiList type as the row above; the separate key keeps the two lists apart.
MOD_ROW(ModBanghui, onBanghuiSearchRes, trace(), push(ClientDataType::FAMILY_JOIN_SEARCH_RES));
MOD_ROW(ModBanghui, onMemberList, trace(), push(ClientDataType::FAMILY_MEMBER));
MOD_ROW(ModBanghui, onBanghuiDetail, trace(), push(ClientDataType::FAMILY_DETAIL));
// A BanghuiMemberList like the one of onMemberList, kept apart from it by its key.
MOD_ROW(ModBanghui, onApplyList, trace(), push(ClientDataType::FAMILY_SHENGQING));
MOD_ROW(ModBanghui, onContribStatus, trace(), push(ClientDataType::FAMILY_JIANSHE));
MOD_ROW(ModBanghui, onContribRes, trace(), push(ClientDataType::FAMILY_JIANSHE_RES));
MOD_ROW(ModBanghui, onCaiquanStatus, trace(), push(ClientDataType::FAMILY_CAIQUAN_OPEN));
MOD_ROW(ModBanghui, onCaiquanResult, trace(), push(ClientDataType::FAMILY_CAIQUAN_PRIZE));
MOD_ROW(ModBanghui, onStartCaiquanRes, trace(), push(ClientDataType::FAMILY_START_CAIQUAN));
// No key is pushed here, so code that needs the id reads it from the data centre.
MOD_ROW(ModBanghui, onBanghuiIdRes, trace(), call(&keepFamilyId));
MOD_ROW(ModBanghui, onBanghuiEvents, trace(), push(ClientDataType::FAMILY_CAIQUAN_ZHANJI));
MOD_ROW(ModBanghui, onChangeNoticeRes, trace(), push(ClientDataType::FAMILY_CHANGE_NOTICE_RES));
MOD_ROW(ModBanghui, onBanghuiApplyRes, trace(), push(ClientDataType::FAMILY_APPLY_RES));
MOD_ROW(ModBanghui, onChangeRankRes, trace(), push(ClientDataType::FAMILY_MEMBER_RES));
MOD_ROW(ModBanghui, onBanghuiWarPrize, trace(), push(ClientDataType::FAMILY_GUANZHAN_AND_LINGJIANG));
// The one row that uses traceName() in place of trace().
MOD_ROW(ModBanghui, onBanghuiWarReplay, traceName(), push(ClientDataType::FAMILY_GUANZHAN_RES));
MOD_ROW(ModBanghui, onBanghuiWarPrizeStatus, trace(), push(ClientDataType::FAMILY_GUANZHAN_LINGJIANG_VIEW));
MOD_ROW(ModBanghui, onBanghuiWarJoinStatus, trace(), push(ClientDataType::FAMILY_CHUANGGUAN_OPEN));
MOD_ROW(ModBanghui, onBanghuiWarLingStatus, trace(), push(ClientDataType::FAMILY_ADDBUFF_VIEW));
MOD_ROW(ModBanghui, onBanghuiWarRankList, trace(), push(ClientDataType::FAMILY_ZHANKONG_RES));
MOD_ROW(ModBanghui, onBanghuiWarJoinerList, trace(), push(ClientDataType::FAMILY_BUZHEN_OPEN));
MOD_ROW(ModBanghui, onBanghuiPrizeList, trace(), push(ClientDataType::FAMILY_ZHANLI_PIN_OPEN));
// Shares the BangEvents type with onBanghuiEvents, under a different key.
MOD_ROW(ModBanghui, onBanghuiPrizeDistributeList, trace(), push(ClientDataType::FAMILY_ZHANLI_PIN__FENPEI_JILU));

}  // namespace client::game::mod
