// Decodes arbitrary JSON into the deepest reply records, then reads them back and walks the
// bounds-checked helpers with the values the input gave. A value no field can take ends as
// a DecodeFault, as the command channel expects; anything else must not crash. A record read
// in place from the same text must end as the one decoded from its Json tree.

#include "client/idea/fb/protocol/FBData.h"
#include "client/idea/fb/protocol/FBSubData.h"
#include "client/net/data/DecodeFault.h"
#include "client/net/data/SwitchSetting.h"
#include "client/net/data/arena/ArenaPanel.h"
#include "client/net/data/arena/Attributes.h"
#include "client/net/data/arena/ReportList.h"
#include "client/net/data/fight/FightReport.h"
#include "client/net/data/huodong/ContinuousLoginPrizeResult.h"
#include "client/net/data/huodong/ContinuousLoginQueryResult.h"
#include "client/net/data/huodong/lt/LTHuodongRes.h"
#include "client/idea/activity/monthsign/MonthSignData.h"
#include "client/net/data/quest/QuestData.h"
#include "client/net/data/quest/SweepMissionRes.h"
#include "client/net/data/team/TeamRes.h"
#include "client/ui/data/PkDataManager.h"
#include "client/ui/displays/family/familyFight/FFFightReport.h"
#include "engine/codec/Json.h"
#include "engine/codec/JsonElement.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

using engine::codec::Json;

// Looks up the actor of each action and the target of each hit in the played rounds. The indexes
// come from the input, so the report's lookups have to cope with values that match no fighter.
void playFight(const client::net::data::fight::FightReport& report) {
    for (int r = 0; r < report.playedRoundCount(); ++r) {
        const auto* round = report.round(r);
        // round() can give null even for an index below playedRoundCount(), so the round is
        // skipped and not dereferenced.
        if (round == nullptr) continue;
        for (const auto& action : round->fight) {
            (void)round->actor(action);
            for (const auto& hit : action.toList) (void)round->target(action, hit);
        }
    }
    (void)report.firstMoveTeam();
    (void)report.canViewOpponent();
}

// The same walk for the family replay, whose rounds are a plain list. It also reads attributes 0
// to 3 of each round and the passive skill ids of team1's members.
void playReplay(const client::ui::displays::family::familyFight::FFFightReport& report) {
    for (const auto& round : report.rounds) {
        for (int i = 0; i < 4; ++i) (void)round.attr(i);
        for (const auto& action : round.fight) {
            (void)round.actor(action);
            for (const auto& hit : action.toList) (void)round.target(action, hit);
        }
        for (const auto& member : round.team1.members) (void)member.passiveSkillIds();
    }
}

// The in-place document that decode() compares with, or null when that reader refused the text,
// which switches the comparison off. It points at a local of the entry function, so it holds for
// one run and is set again before the first decode of the next.
const engine::codec::JsonDocument* readInPlace = nullptr;

// Fills one record from the Json tree and, when readInPlace is set, a second one from the text,
// and aborts if they differ. A DecodeFault does not end the function: the record keeps what it
// took before the throw, and that partial state is compared and returned for the caller's helpers
// to walk.
template <class R>
R decode(const Json& data) {
    R record;
    bool faulted = false;
    try {
        record.fromObject(data);
    } catch (const client::net::data::DecodeFault&) {
        faulted = true;
    }
    // Runs after a fault too, so toJson() must cope with a record that is only partly filled.
    const Json readBack = record.toJson();
    if (readInPlace != nullptr) {
        R inPlace;
        bool inPlaceFaulted = false;
        try {
            inPlace.fromElement(readInPlace->root());
        } catch (const client::net::data::DecodeFault&) {
            inPlaceFaulted = true;
        }
        if (inPlaceFaulted != faulted) std::abort();
        // Also compared when both sides faulted, so both ways of reading must leave the same
        // fields filled at the point where they stop.
        if (engine::codec::dumpJson(inPlace.toJson()) != engine::codec::dumpJson(readBack)) std::abort();
    }
    return record;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::codec::JsonResult parsed =
        engine::codec::parseJson(std::string_view(reinterpret_cast<const char*>(data), size));
    // The value is dereferenced below, so a refused text has to leave here.
    if (!parsed.ok()) return 0;
    const Json& value = *parsed.value;
    engine::codec::JsonDocument document;
    // A text that only the tree parser accepts is still decoded below, without the comparison. The
    // document is declared before the decodes and outlives them all.
    readInPlace = document.read(std::string_view(reinterpret_cast<const char*>(data), size)) ? &document : nullptr;
    playFight(decode<client::net::data::fight::FightReport>(value));
    playReplay(decode<client::ui::displays::family::familyFight::FFFightReport>(value));
    const auto team = decode<client::net::data::team::TeamRes>(value);
    // Starts one below zero so that the lower bound of slotState() is tried as well.
    for (int slot = -1; slot < 9; ++slot) (void)team.formation.slotState(slot);
    (void)decode<client::net::data::SwitchSetting>(value);
    const auto page = decode<client::net::data::huodong::lt::LTHuodongRes>(value);
    (void)page.openingIndex();
    const auto month = decode<client::idea::activity::monthsign::MonthSignData>(value);
    (void)month.signedDays();
    (void)month.claimedTiers();
    // listFrom() is called outside decode(): its result is not compared with an in-place read, and
    // no handler here would catch a DecodeFault leaving it.
    for (const auto& streak : client::net::data::huodong::ContinuousLoginQueryResult::listFrom(value)) {
        for (int day : streak.rewardDays()) (void)streak.rewardsOf(day);
    }
    (void)client::net::data::huodong::ContinuousLoginPrizeResult::listFrom(value);
    const auto story = decode<client::net::data::quest::QuestData>(value);
    // Chapters and missions are both asked for from -1 to 3, and a null chapter is passed over.
    for (int c = -1; c < 4; ++c)
        if (const auto* chapter = story.chapter(c))
            for (int m = -1; m < 4; ++m) (void)chapter->mission(m);
    // The loop's range is a member of the returned temporary, and binding to it keeps the whole
    // record alive until the loop ends.
    for (const auto& gain : decode<client::net::data::quest::SweepMissionRes>(value).gains) (void)gain.expGains.size();
    (void)decode<client::idea::fb::protocol::FBData>(value).fbs.at(0);
    const auto dungeon = decode<client::idea::fb::protocol::FBSubData>(value);
    if (const auto* chapter = dungeon.chapters.at(0)) (void)chapter->missions.at(0);
    const auto arena = decode<client::net::data::arena::ArenaPanel>(value);
    (void)client::ui::data::PkDataManager::getArenaListData(arena, 0);
    (void)client::ui::data::PkDataManager::getArenaKuaFuListData(arena, 0);
    (void)client::ui::data::PkDataManager::getZhanBaoListData(decode<client::net::data::arena::ReportList>(value), 0);
    // The hp text comes straight from the input, so split() sees arbitrary strings.
    const auto encouragement = decode<client::net::data::arena::Attributes>(value);
    (void)client::net::data::arena::Attributes::split(encouragement.hp);
    return 0;
}
