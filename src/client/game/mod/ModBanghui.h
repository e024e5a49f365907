/*
 * Declares the receiving end of the guild replies, one callback per reply, with the bodies
 * supplied by the rows in ModBanghui.cpp. Records arrive as shared pointers taken by value, so a
 * callback holds a share of the record while it runs and can pass that share on. A callback added
 * here needs a row there as well, or the program does not link.
 */
#pragma once

#include "client/net/client/listeners/IBanghuiListener.h"
#include "engine/core/Trackable.h"

namespace client::game::mod {

// Listener of the guild module: every reply goes to the guild screens under its UI key, at
// once; the guild-id push only keeps the player's guild id in the data centre. Holds no state.
class ModBanghui : public engine::core::Trackable, public net::client::listeners::IBanghuiListener {
public:
    void onOpenBanghui(std::shared_ptr<net::data::banghui::BanghuiOpenInfo> data) override;
    // Same record type as the search reply below, so swapping the two still compiles; only the key
    // in the row separates them.
    void onBanghuiList(std::shared_ptr<net::data::banghui::BanghuiList> data) override;
    void onBanghuiSearchRes(std::shared_ptr<net::data::banghui::BanghuiList> data) override;
    void onMemberList(std::shared_ptr<net::data::banghui::BanghuiMemberList> data) override;
    void onBanghuiDetail(std::shared_ptr<net::data::banghui::BanghuiDetail> data) override;
    void onApplyList(std::shared_ptr<net::data::banghui::BanghuiMemberList> data) override;
    void onContribStatus(std::shared_ptr<net::data::banghui::BangContribStatus> data) override;
    void onContribRes(std::shared_ptr<net::data::banghui::BangContribRes> data) override;
    void onCaiquanStatus(std::shared_ptr<net::data::banghui::BangCaiquanStatus> data) override;
    void onCaiquanResult(std::shared_ptr<net::data::banghui::BangCaiquanResult> data) override;
    // BangRes serves three callbacks: this one, the guild id and the notice change.
    void onStartCaiquanRes(std::shared_ptr<net::data::banghui::BangRes> data) override;
    // The record may be null or hold a value of 0 or less; both count as having no guild.
    void onBanghuiIdRes(std::shared_ptr<net::data::banghui::BangRes> data) override;
    void onBanghuiEvents(std::shared_ptr<net::data::banghui::BangEvents> data) override;
    void onChangeNoticeRes(std::shared_ptr<net::data::banghui::BangRes> data) override;
    void onBanghuiApplyRes(std::shared_ptr<net::data::banghui::BangApplyRes> data) override;
    void onChangeRankRes(std::shared_ptr<net::data::banghui::ChangeRankRes> data) override;
    void onBanghuiWarPrize(std::shared_ptr<net::data::banghui::BangWarPrize> data) override;
    // The record is a type of the guild-fight display, not of net::data. The leading :: starts the
    // lookup at the global namespace, so a nested namespace called client cannot be taken instead.
    void onBanghuiWarReplay(std::shared_ptr<::client::ui::displays::family::familyFight::FFFightReport> data) override;
    void onBanghuiWarPrizeStatus(std::shared_ptr<net::data::banghui::BangWarPrizeStatus> data) override;
    void onBanghuiWarJoinStatus(std::shared_ptr<net::data::banghui::BangWarJoinStatus> data) override;
    void onBanghuiWarLingStatus(std::shared_ptr<net::data::banghui::BangWarLingStatus> data) override;
    void onBanghuiWarRankList(std::shared_ptr<net::data::banghui::BangWarRankList> data) override;
    void onBanghuiWarJoinerList(std::shared_ptr<net::data::banghui::BangWarMemberList> data) override;
    void onBanghuiPrizeList(std::shared_ptr<net::data::banghui::BangPrizes> data) override;
    void onBanghuiPrizeDistributeList(std::shared_ptr<net::data::banghui::BangEvents> data) override;
};

}  // namespace client::game::mod
