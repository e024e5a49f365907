// The guild war's replay: a round in the middle of its fight, and the last round once its
// defender has fallen.
#include <functional>

#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/data/PageClass.h"
#include "client/ui/data/PageKeys.h"
#include "client/ui/displays/family/familyFight/FFFightPage.h"
#include "engine/codec/Json.h"
#include "engine/testing/TouchHelpers.h"
#include "gallery/GalleryFixture.h"

namespace gallery {
namespace {

using client::ui::displays::family::familyFight::FFFightPage;
using client::ui::displays::family::familyFight::FFFightReport;
using Json = engine::codec::Json;

Json team(const std::string& name, const std::vector<std::pair<std::string, int>>& members, int face) {
    Json list = Json::array();
    for (const auto& [member, hp] : members) list.push_back({{"face", face++}, {"name", member}, {"hp", hp}});
    return {{"name", name}, {"members", list}};
}

Json hit(int from, int fromPos, int pos, int damage, int skill = 0) {
    return {{"fromTeam", from},
            {"fromPos", fromPos},
            {"skill", skill},
            {"toTeam", 3 - from},
            {"toList", Json::array({{{"pos", pos}, {"damage", damage}}})}};
}

const std::vector<std::pair<std::string, int>> CREW{{"阿蓝", 2400}, {"铁锚", 1800}, {"海鸥", 1500}};
const std::vector<std::pair<std::string, int>> GUARDS{{"守关者", 1200}, {"礁石兵", 900}, {"浪人", 700}};

// Two rounds at gates 7 and 8 by the same left team; each opening hit falls on the top row.
Json warReport() {
    Json first = {{"showBuff", 1},
                  {"gate", 7},
                  {"team1", team("怒海联盟", CREW, 10000001)},
                  {"team2", team("", GUARDS, 10000101)},
                  {"attrs", {120, 45, 30, 10}},
                  {"fight", Json::array({hit(1, 0, 0, 500), hit(2, 1, 1, 300), hit(1, 2, 2, 200), hit(1, 0, 0, 800),
                                         hit(2, 0, 0, 250)})}};
    Json last = {
        {"showBuff", 0},
        {"gate", 8},
        {"team1", team("怒海联盟", {{"阿蓝", 2150}, {"铁锚", 1500}, {"海鸥", 1500}}, 10000001)},
        {"team2", team("", {{"海怪", 600}, {"礁石兵", 900}}, 10000104)},
        {"attrs", {120, 45, 30, 10}},
        // The top defender falls to the common attacks; a buff clip and another attack follow,
        // so the replay (which goes back to the war page at its end) is still on.
        {"fight", Json::array({hit(1, 0, 0, 900), hit(1, 1, 1, 400), hit(1, 2, 1, 50, 21030001), hit(1, 1, 1, 300)})}};
    return {{"type", FFFightReport::TYPE_BATTLE_FIGHT}, {"rounds", Json::array({first, last})}};
}

class GuildWarGallery : public GalleryFixture {
protected:
    FFFightPage* replay() {
        return dynamic_cast<FFFightPage*>(
            ui()->getUiFromStage(client::ui::data::PageClass::of<FFFightPage>(typeid(FFFightPage).name())));
    }
    void open() {
        FFFightReport report;
        report.fromObject(warReport());
        ui()->openPage(client::ui::data::PageKeys::FAMILY_FIGHT, report);
    }
    bool until(const std::function<bool()>& done, int maxMs = 60000) {
        for (int passed = 0; passed < maxMs; passed += 17) {
            if (done()) return true;
            waitMs(17);
        }
        return done();
    }
};

// The second gate: the same left team goes on (its faces stay), the new defenders have slid in.
// The skip button waits hidden for the player's first tap.
TEST_F(GuildWarGallery, FFFightPage__midReplay) {
    open();
    ASSERT_TRUE(until([&] {
        auto* page = replay();
        return page && page->currentRound() == 1 && page->row(1, 1) && page->row(1, 1)->movePro() == 1000;
    }));
    ASSERT_FALSE(replay()->skipButton()->visible());
    waitMs(100);
}

// A tap on the replay shows its skip button, usable at once for this report's type.
TEST_F(GuildWarGallery, FFFightPage__skipShownByATap) {
    open();
    ASSERT_TRUE(until([&] {
        auto* page = replay();
        return page && page->row(0, 2) && page->row(0, 2)->movePro() == 1000;
    }));
    engine::testing::validateAll(*stage);
    ASSERT_TRUE(engine::testing::tap(*stage, *replay()));
    ASSERT_TRUE(replay()->skipButton()->visible());
    ASSERT_TRUE(replay()->skipAllowed());
    waitMs(100);
}

// The last gate: its top defender has fallen while the fight goes on below.
TEST_F(GuildWarGallery, FFFightPage__lastGate) {
    open();
    ASSERT_TRUE(until([&] {
        return replay() && replay()->currentRound() == 1 && replay()->row(1, 0) && replay()->row(1, 0)->defeated(2);
    }));
    waitMs(50);
}

}  // namespace
}  // namespace gallery
