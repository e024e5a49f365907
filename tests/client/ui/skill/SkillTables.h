/*
 * Supplies the skill tests with small tables written as real encoded files, so that the screens
 * load them through the same DatTool path as any other table. Set-up routes the hub's delays to
 * the fixture's timers, writes both tables into the test's directory and points DatTool there;
 * tear-down undoes the last step. Tests then build skills and a player record with the static
 * helpers and move time forward by hand. The hub and DatTool are reached through static functions,
 * so what a test puts there is not confined to the fixture object.
 */
#pragma once

#include <fstream>
#include <string>

#include "../UiFixture.h"
#include "client/common/dat/DatTool.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/skill/SkillData.h"
#include "engine/codec/TableFile.h"

namespace skilltest {

using Json = engine::codec::Json;

// A headless stage on a manual clock whose hub delays run on the fixture's timers, with the
// "Skill" and "TuoBen" tables the skill screens read.
class SkillTables : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The lambda captures the fixture by pointer, so this timer source is valid only while the
        // fixture is alive.
        hub().setTimerSource([this](int ms, std::function<void()> fire) { return timers.after(ms, std::move(fire)); });
        // An output stream does not create missing directories; without this step the writes would
        // fail silently and the tables would not exist.
        std::filesystem::create_directories(dir / "dat");
        // The numbers feed the expected texts in the tests as base + add * (level - 1). Two names
        // differ only in case to exercise the name order, and the grades cover 1 to 4 to exercise
        // the filters.
        write("Skill", {{"21010001", skillRow("Axe", 1, "ATTACK_ONE", "ATK", 100, 10)},
                        {"21010002", skillRow("axe", 1, "ATTACK_ALL", "ATK", 120, 5)},
                        {"21010003",
                         {{"name", "破甲"},
                          {"aptitude", 3},
                          {"skillType", "ADD_ATTR"},
                          {"type", "DEF"},
                          {"base", 5},
                          {"add", 2.5},
                          {"merge", 3},
                          {"desc", "防御提升"}}},
                        {"21010004", skillRow("全体", 2, "ADD_ALL", "HP", 10, 2)},
                        {"21010005", skillRow("小技", 4, "ATTACK_ONE", "ATK", 1, 1)}});
        // Unlike "Skill", whose rows are the top-level members, this table keeps its rows one
        // level down under "tuoBen".
        write("TuoBen", {{"tuoBen",
                          {{"28010001", tabenRow(21010001, "斧刻A", "A", "ATK")},
                           {"28010002", tabenRow(21010001, "斧刻B", "B", "BSK")},
                           {"28010003", tabenRow(21010002, "群刻C", "C", "VOLLEY")},
                           {"28010004", tabenRow(21010001, "斧刻D", "D", "HP")}}}});
    }
    void TearDown() override {
        // The resolver captures this fixture and DatTool is static, so it has to be reset before
        // the fixture goes away.
        client::common::dat::DatTool::reset();
        UiFixture::TearDown();
    }

    // Replaces one table file and points DatTool at the test's directory. It may be called again
    // in a test to swap a table.
    void write(const std::string& name, const Json& members) {
        const auto bytes = engine::codec::encodeTableFile(members);
        // The stream is a temporary that closes at the end of the statement, so the whole file is
        // on disk before DatTool is reset and can read it.
        std::ofstream(dir / "dat" / (name + ".dat"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        client::common::dat::DatTool::reset();
        client::common::dat::DatTool::setFileResolver(
            [this](const std::string& relative) -> std::optional<std::filesystem::path> { return dir / relative; });
    }
    static Json skillRow(const char* name, int aptitude, const char* skillType, const char* type, double base,
                         double add) {
        return {{"name", name}, {"aptitude", aptitude}, {"skillType", skillType}, {"type", type}, {"base", base},
                {"add", add},   {"merge", 3},           {"desc", "描述"}};
    }
    static Json tabenRow(int skillId, const char* name, const char* letter, const char* type) {
        return {{"skillId", skillId}, {"name", name}, {"skillName", "技能"}, {"desc", "效果"},
                {"aptitude", letter}, {"type", type}, {"value", 1}};
    }
    // The defaults describe a free level 1 copy: holder -1, slot 0, quantity 1. Going through
    // fromObject fills the record by way of its JSON keys, as server data would.
    static client::net::data::skill::SkillData skill(const std::string& uid, int itemid, int level = 1, int holder = -1,
                                                     int pos = 0, int quantity = 1) {
        client::net::data::skill::SkillData s;
        s.fromObject(Json{{"uid", uid},
                          {"itemid", itemid},
                          {"level", level},
                          {"teamMember", holder},
                          {"memberPos", pos},
                          {"quantity", quantity}});
        return s;
    }
    void after(int ms) {
        // The clock has to move first, because fireDue runs what is due at the current time.
        clock.advance(ms);
        timers.fireDue();
    }
    static void player(int level, int vip = 0) {
        // A fresh record replaces the whole player, so fields set by an earlier call do not carry
        // over.
        auto record = std::make_shared<client::net::data::player::PlayerData>();
        record->level = level;
        record->vip = vip;
        centre().player = record;
    }
    static client::croe::GameHandle& hub() { return client::croe::GameHandle::getInstance(); }
    static client::game::dataCenter::DataCenter& centre() { return hub().data(); }
};

}  // namespace skilltest
