/*
 * Checks how AssetsManage loads texture atlases: requests for one path share a load, at most three
 * loads run at once, and an atlas is kept only on request. Tests ask for a path, advance the
 * fixture's turns until the loads finish, then compare the recorded answers and file reads. The
 * returned connection must stay alive, because dropping it withdraws the request.
 */
#include "client/fight/asset/AssetsManage.h"

#include "FightFixture.h"
#include "engine/display/TextureAtlas.h"

namespace {

using client::fight::asset::AssetOutcome;
using fighttest::AssetsManage;
using fighttest::FightCache;
using fighttest::FightReport;
using fighttest::FightTimeline;

class AssetsManageTest : public fighttest::FightFixture {
protected:
    AssetsManage& loader() { return AssetsManage::instance(); }
    // Loads and records "tag:ok" or "tag:failed" when answered.
    engine::core::Connection ask(const std::string& url, const std::string& tag, bool cache = false) {
        // The callback runs after this function has returned, so it holds its own copy of tag.
        // Answers and atlases grow together, so equal indexes belong to the same request.
        return loader().load(
            url,
            [this, tag](const AssetOutcome& outcome) {
                answers.push_back(tag + (outcome.ok() ? ":ok" : ":failed"));
                atlases.push_back(outcome.atlas);
            },
            cache);
    }
    std::vector<std::string> answers;
    std::vector<std::shared_ptr<const engine::display::TextureAtlas>> atlases;
};

TEST_F(AssetsManageTest, RequestsForOnePathShareOneLoadAndAreAnsweredInOrder) {
    auto a = ask("resources/ui/ui_fight", "a");
    auto b = ask("resources/ui/ui_fight", "b");
    EXPECT_TRUE(answers.empty());
    turns(3);
    EXPECT_EQ(answers, (std::vector<std::string>{"a:ok", "b:ok"}));
    // Compares pointers: both requests receive the same atlas object, not equal copies.
    EXPECT_EQ(atlases[0], atlases[1]);
    EXPECT_EQ(fightReads, (std::vector<std::string>{"ui_fight.atf", "ui_fight.xml"}));
    EXPECT_NE(atlases[0]->getTexture("role_s"), nullptr);
    // Not kept: the next request loads both files again.
    auto c = ask("resources/ui/ui_fight", "c");
    turns(3);
    // Two files per load, so a second load brings the count from 2 to 4.
    EXPECT_EQ(fightReads.size(), 4u);
}

TEST_F(AssetsManageTest, AKeptAtlasAnswersBeforeLoadReturns) {
    auto a = ask("resources/ui/ui_fight", "a", true);
    turns(3);
    auto b = ask("resources/ui/ui_fight", "b");
    // No turn has passed since the second request, so its answer came from within load itself.
    EXPECT_EQ(answers, (std::vector<std::string>{"a:ok", "b:ok"}));
    // The request was already answered, so nothing is left to cancel.
    EXPECT_FALSE(b.connected());
    EXPECT_EQ(fightReads.size(), 2u);
}

TEST_F(AssetsManageTest, AtMostThreeLoadAtOnceAndTheFourthWaitsItsTurn) {
    writeFightAtlas("resources/skills/bigskill/a", {"a_1"});
    auto one = ask("resources/ui/ui_fight", "1");
    auto two = ask("resources/skills/bigskill/CommonAttack", "2");
    auto three = ask("resources/effects/effectnames/effectnames", "3");
    auto four = ask("resources/skills/bigskill/a", "4");
    EXPECT_EQ(loader().loadingCount(), 3);
    EXPECT_EQ(loader().waitingCount(), 1u);
    // Three loads read two files each; the waiting fourth has read none.
    EXPECT_EQ(fightReads.size(), 6u);
    turns(4);
    EXPECT_EQ(answers, (std::vector<std::string>{"1:ok", "2:ok", "3:ok", "4:ok"}));
    // Four loads but three pairs, so the fourth reused one that had finished.
    EXPECT_EQ(loader().pairCount(), 3u);
}

TEST_F(AssetsManageTest, AFailedLoadIsAnsweredAndTriedAgainLater) {
    writeFightAtlas("resources/skills/bigskill/broken", {"broken_1"}, false);  // no texture file
    auto a = ask("resources/skills/bigskill/broken", "a");
    auto b = ask("resources/skills/bigskill/broken", "b");
    auto missing = ask("resources/skills/bigskill/nothing", "missing");
    turns(3);
    EXPECT_EQ(answers, (std::vector<std::string>{"a:failed", "b:failed", "missing:failed"}));
    // A failed path is forgotten; otherwise the later request could not start a new load.
    EXPECT_FALSE(loader().isKnown("resources/skills/bigskill/broken"));
    // Failures must give their slots back too, or three of them would block the queue.
    EXPECT_EQ(loader().loadingCount(), 0);
    // Writes the atlas again, this time with its texture.
    writeFightAtlas("resources/skills/bigskill/broken", {"broken_1"});
    auto again = ask("resources/skills/bigskill/broken", "again");
    turns(3);
    EXPECT_EQ(answers.back(), "again:ok");
}

TEST_F(AssetsManageTest, ADroppedRequestIsNotAnsweredAndOthersStillAre) {
    { auto dropped = ask("resources/ui/ui_fight", "dropped"); }
    // Asks for the same path as the dropped request, whose handle ended with its block before any
    // turn.
    auto kept = ask("resources/ui/ui_fight", "kept");
    turns(3);
    EXPECT_EQ(answers, (std::vector<std::string>{"kept:ok"}));
}

TEST_F(AssetsManageTest, ACallbackMayAskForTheNextAtlasOfAChain) {
    // Declared outside the callback, since a handle local to it would be dropped on return and
    // cancel the second request.
    engine::core::Connection second;
    auto first = loader().load("resources/ui/ui_fight", [&](const AssetOutcome&) {
        answers.push_back("first");
        second = ask("resources/skills/bigskill/CommonAttack", "second");
    });
    // The second load starts only when the first is answered, so this needs twice the usual three
    // turns.
    turns(6);
    EXPECT_EQ(answers, (std::vector<std::string>{"first", "second:ok"}));
}

}  // namespace
