#pragma once

#include <memory>

namespace client::net::data::banghui {
class BangApplyRes;
class BangCaiquanResult;
class BangCaiquanStatus;
class BangContribRes;
class BangContribStatus;
class BangEvents;
class BangPrizes;
class BangRes;
class BangWarJoinStatus;
class BangWarLingStatus;
class BangWarMemberList;
class BangWarPrize;
class BangWarPrizeStatus;
class BangWarRankList;
class BanghuiDetail;
class BanghuiList;
class BanghuiMemberList;
class BanghuiOpenInfo;
class ChangeRankRes;
}  // namespace client::net::data::banghui
namespace client::ui::displays::family::familyFight {
class FFFightReport;
}  // namespace client::ui::displays::family::familyFight

namespace client::net::client::listeners {

// The replies of module 34. Records are fresh per packet; a listener may keep them.
class IBanghuiListener {
public:
    virtual ~IBanghuiListener() = default;
    // The player's guild page (action 1).
    virtual void onOpenBanghui(std::shared_ptr<data::banghui::BanghuiOpenInfo> data) = 0;
    // Guild ranking list (action 3).
    virtual void onBanghuiList(std::shared_ptr<data::banghui::BanghuiList> data) = 0;
    // Guilds found by name (action 15).
    virtual void onBanghuiSearchRes(std::shared_ptr<data::banghui::BanghuiList> data) = 0;
    // Guild members (action 4).
    virtual void onMemberList(std::shared_ptr<data::banghui::BanghuiMemberList> data) = 0;
    // One guild's details (action 16).
    virtual void onBanghuiDetail(std::shared_ptr<data::banghui::BanghuiDetail> data) = 0;
    // Pending applications (action 25).
    virtual void onApplyList(std::shared_ptr<data::banghui::BanghuiMemberList> data) = 0;
    // Construction state (action 17).
    virtual void onContribStatus(std::shared_ptr<data::banghui::BangContribStatus> data) = 0;
    // Construction outcome (action 12).
    virtual void onContribRes(std::shared_ptr<data::banghui::BangContribRes> data) = 0;
    // Guild rock-paper-scissors state (action 18).
    virtual void onCaiquanStatus(std::shared_ptr<data::banghui::BangCaiquanStatus> data) = 0;
    // A rock-paper-scissors outcome and prize (action 22).
    virtual void onCaiquanResult(std::shared_ptr<data::banghui::BangCaiquanResult> data) = 0;
    // Game started (action 19).
    virtual void onStartCaiquanRes(std::shared_ptr<data::banghui::BangRes> data) = 0;
    // The player's guild id (action 26).
    virtual void onBanghuiIdRes(std::shared_ptr<data::banghui::BangRes> data) = 0;
    // Guild event records (action 27).
    virtual void onBanghuiEvents(std::shared_ptr<data::banghui::BangEvents> data) = 0;
    // Guild notice changed (action 11).
    virtual void onChangeNoticeRes(std::shared_ptr<data::banghui::BangRes> data) = 0;
    // Application outcome (action 5).
    virtual void onBanghuiApplyRes(std::shared_ptr<data::banghui::BangApplyRes> data) = 0;
    // A member's post changed (action 13).
    virtual void onChangeRankRes(std::shared_ptr<data::banghui::ChangeRankRes> data) = 0;
    // War prize (action 31).
    virtual void onBanghuiWarPrize(std::shared_ptr<data::banghui::BangWarPrize> data) = 0;
    // War replay (action 32).
    virtual void onBanghuiWarReplay(
        std::shared_ptr<::client::ui::displays::family::familyFight::FFFightReport> data) = 0;
    // War prize state (action 36).
    virtual void onBanghuiWarPrizeStatus(std::shared_ptr<data::banghui::BangWarPrizeStatus> data) = 0;
    // War sign-up state (action 37).
    virtual void onBanghuiWarJoinStatus(std::shared_ptr<data::banghui::BangWarJoinStatus> data) = 0;
    // War bonus-order state (action 38).
    virtual void onBanghuiWarLingStatus(std::shared_ptr<data::banghui::BangWarLingStatus> data) = 0;
    // War ranking (action 33).
    virtual void onBanghuiWarRankList(std::shared_ptr<data::banghui::BangWarRankList> data) = 0;
    // War participants and their order (action 39).
    virtual void onBanghuiWarJoinerList(std::shared_ptr<data::banghui::BangWarMemberList> data) = 0;
    // Guild spoils (action 41).
    virtual void onBanghuiPrizeList(std::shared_ptr<data::banghui::BangPrizes> data) = 0;
    // Spoils distribution records (action 42).
    virtual void onBanghuiPrizeDistributeList(std::shared_ptr<data::banghui::BangEvents> data) = 0;
};

}  // namespace client::net::client::listeners
