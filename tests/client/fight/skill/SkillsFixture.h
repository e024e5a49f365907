/*
 * Builds the surroundings a skill needs in a test: SetUp writes small atlases, loads the fight
 * assets and puts a container on the stage. The static helpers assemble a report from the inside
 * out, from hits and actions to members, teams and a report of one round. start() takes such a
 * report, creates the battle, lets it become ready, deals the cards of both sides onto the
 * container and starts round 0. The battle, the two card lists and roundsOver then stay in the
 * fixture for a test to inspect.
 */
#pragma once

#include <string>
#include <vector>

#include "../FightFixture.h"
#include "client/fight/Battle.h"
#include "client/fight/cards/Frame.h"
#include "client/fight/skill/ClipSkillTable.h"

namespace fighttest {

// The fight fixture with every skill's atlas (clips of four 4 x 4 frames), the hit clip loaded
// into the fight cache, and a battle on a container of the stage.
class SkillsFixture : public FightFixture {
protected:
    using Json = engine::codec::Json;
    using Cards = client::fight::BattleRound::Cards;
    static constexpr const char* FOLDER = "resources/skills/bigskill/";

    // The base SetUp comes first because the stage used further down is inherited. The atlases are
    // written before the loads that follow, and hitClip stays in scope while the three turns run.
    void SetUp() override {
        FightFixture::SetUp();
        for (const auto& row : client::fight::skill::clipSkillRows()) writeSkill(row.atlasKey, row);
        writeFightAtlas(std::string(FOLDER) + "feibiao", {"feibiao_1"});
        writeFightAtlas(std::string(FOLDER) + "qungong", frames("qungong_", 4));
        writeFightAtlas(std::string(FOLDER) + "deplete", concat(frames("hp_", 3), frames("mp_", 3)));
        writeFightAtlas(std::string(FOLDER) + "bp_bg", frames("bp_", 2));
        writeFightAtlas(std::string(FOLDER) + "die", concat({"explode", "pour"}, frames("die_", 6)));
        writeFightAtlas(std::string(FOLDER) + "highlight", {"highlight"});
        writeFightAtlas(std::string(FOLDER) + "bp", {"bg", "hp", "mp"});
        loadFightAssets();
        auto hitClip = AssetsManage::instance().load(
            std::string(FOLDER) + "CommonAttack", [](const auto& o) { FightCache::instance().commonAttack = o.atlas; });
        turns(3);
        container = &stage->addChild(std::make_unique<engine::display::Sprite>());
    }

    // Puts a literal 0 before the number, so the names have two digits for counts up to 9:
    // frames("hp_", 3) gives hp_01, hp_02, hp_03. A tenth name would come out as 010, so longer
    // clips add theirs by hand.
    static std::vector<std::string> frames(const std::string& prefix, int count) {
        std::vector<std::string> out;
        for (int i = 1; i <= count; ++i) out.push_back(prefix + "0" + std::to_string(i));
        return out;
    }
    static std::vector<std::string> concat(std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
    void writeSkill(const std::string& key, const client::fight::skill::ClipSkillRow& row) {
        using Special = client::fight::skill::ClipSkillRow::Special;
        // SetUp writes this atlas itself, with frame names that do not depend on a row.
        if (key == "qungong") return;
        // The frame names must suit the row's kind: one picture named after the key, 9 + 2 = 11
        // frames for a clip followed by a throw, 5 for a throw followed by a clip, and 4
        // otherwise.
        if (row.special == Special::PICTURE_PER_TARGET)
            writeFightAtlas(FOLDER + key, {key + "_1"});
        else if (row.special == Special::CLIP_THEN_THROW)
            writeFightAtlas(FOLDER + key, concat(frames(row.prefix(), 9), {row.prefix() + "10", row.prefix() + "11"}));
        else
            writeFightAtlas(FOLDER + key, frames(row.prefix(), row.special == Special::THROW_THEN_CLIP ? 5 : 4));
    }

    static Json member(int face, int hp, int mp = 0) { return {{"face", face}, {"name", "m"}, {"hp", hp}, {"mp", mp}}; }
    static Json hit(int pos, int damage, int effect = 0) {
        return {{"pos", pos}, {"damage", damage}, {"effect", effect}};
    }
    static Json action(int team, int pos, int skill, const std::vector<int>& targets) {
        // Starting from an explicit array keeps toList an array even when there are no targets; a
        // default Json would be null.
        Json list = Json::array();
        for (int t : targets) list.push_back(hit(t, 10));
        return {{"fromTeam", team}, {"fromPos", pos}, {"skill", skill}, {"toList", list}};
    }
    static Json team(const std::vector<Json>& members) { return {{"name", "t"}, {"qishi", 1}, {"members", members}}; }
    static std::shared_ptr<FightReport> oneRound(Json team1, Json team2, Json fight, bool special = false) {
        // One round, in an array of its own: a braced list of one value is read as that value by
        // some compilers and as a list by others.
        const Json round = {{"isSpecial", special}, {"team1", team1}, {"team2", team2}, {"fight", fight}};
        return report({{"rounds", Json::array({round})}, {"result", {{"winner", 1}, {"round", 1}}}});
    }

    // Cards for both sides of round 0 on the container, then the round started once ready.
    void start(const std::shared_ptr<FightReport>& r) {
        // The new battle replaces that of an earlier start(), while roundsOver is not cleared and
        // goes on collecting across calls.
        battle = std::make_unique<client::fight::Battle>(r, *container, [] {});
        battle->setOnRoundOver([this](int next) { roundsOver.push_back(next); });
        turns(12);
        // A failed ASSERT leaves start() but not the test that called it, so the card lists then
        // keep their earlier content.
        ASSERT_TRUE(battle->ready());
        self.clear();
        enemy.clear();
        const auto& round = *r->round(0);
        // Side 1 fills self and side 2 fills enemy, both in member order, so a card's index in its
        // list equals the member's index in the report.
        for (int side = 1; side <= 2; ++side) {
            const auto& t = round.side(side);
            for (int i = 0; i < int(t.members.size()); ++i) {
                auto& card = FightCache::instance().newFrame(int(t.members.size()), i, side == 1);
                card.setRoleId(t.member(i)->face);
                card.setHp(t.member(i)->hp);
                card.setLink(true);
                FightCache::moveInto(card, *container);
                (side == 1 ? self : enemy).push_back(&card);
            }
        }
        battle->start(0, self, enemy);
    }

    // The stage owns the container; this is a plain pointer to it, null until SetUp has run.
    engine::display::Sprite* container = nullptr;
    std::unique_ptr<client::fight::Battle> battle;
    Cards self, enemy;
    std::vector<int> roundsOver;
    FightTimeline timeline;
};

}  // namespace fighttest
