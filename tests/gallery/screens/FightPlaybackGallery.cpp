// Moments of fight playback that a player must be able to read: a hit on the top row, a hit on
// the back row of a full line-up, a death on the top row and the enemy's first-move badge. The
// words the fight draws as pictures (the hit labels, the death stamp, the badge and the names
// written in the faces) are checked with the texts.
#include <cmath>
#include <functional>
#include <string>

#include "client/common/image/RIFaceBody.h"
#include "client/croe/GameHandle.h"
#include "client/fight/FightCache.h"
#include "client/fight/FightPage2.h"
#include "client/fight/cards/Frame.h"
#include "client/fight/skill/BeAttack.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/fight/FightReport.h"
#include "client/ui/data/FightDataManager.h"
#include "engine/display/Image.h"
#include "gallery/GalleryFixture.h"

namespace gallery {
namespace {

using client::fight::FightPage2;
using client::fight::cards::Frame;
using client::fight::skill::BeAttack;
using Json = engine::codec::Json;

// Where the placeholder art writes a crew member's name in the full-body picture.
constexpr engine::display::Rectangle BODY_NAME{0, 120, 300, 40};

Json team(int size, int qishi, const std::string& name) {
    Json members = Json::array();
    for (int i = 0; i < size; ++i)
        members.push_back({{"face", 10000001 + i},
                           {"name", "船员" + std::to_string(i + 1)},
                           {"hp", 500},
                           {"curhp", 500},
                           {"mp", 50},
                           {"curmp", 50}});
    return {{"name", name}, {"qishi", qishi}, {"members", members}};
}

// One exchange: `from`'s member at `fromPos` strikes position `pos` of the other side.
Json hit(int from, int fromPos, int pos, int damage, int effect, int skill = 0) {
    return {{"fromTeam", from},
            {"fromPos", fromPos},
            {"skill", skill},
            {"toTeam", 3 - from},
            {"toList", Json::array({{{"pos", pos}, {"damage", damage}, {"effect", effect}}})}};
}

// A dungeon fight of one round: the sides and its exchanges; the first exchange's side wins.
Json fightOf(const Json& team1, const Json& team2, const Json& exchanges) {
    return {{"type", 92},
            {"rounds", Json::array({{{"team1", team1}, {"team2", team2}, {"fight", exchanges}}})},
            {"result", {{"round", 1}, {"winner", exchanges.at(0).at("fromTeam")}}}};
}

// A round ends, and its cards leave the field, as soon as its last exchange is over: a hit
// pictured once its number has come to rest is followed by a dart thrown from elsewhere (the
// thrower stays in place), so the round still goes on when the picture is taken.
Json hitThenDart(const Json& team1, const Json& team2, const Json& pictured, int from, int fromPos, int pos) {
    return fightOf(team1, team2, Json::array({pictured, hit(from, fromPos, pos, 50, 0, 1)}));
}

class FightPlaybackGallery : public GalleryFixture {
protected:
    void play(const Json& report) {
        auto fight = std::make_shared<client::net::data::fight::FightReport>();
        fight->fromObject(report);
        client::croe::GameHandle::getInstance().data().fightData->onFight(fight);
    }
    FightPage2* fight() { return page<FightPage2>(); }
    // Frames until the condition holds; false when it never does.
    bool until(const std::function<bool()>& done, int maxMs = 30000) {
        for (int passed = 0; passed < maxMs; passed += 17) {
            if (done()) return true;
            waitMs(17);
        }
        return done();
    }
    // The hit reaction shown on a card, if any.
    static const BeAttack* hitOn(const Frame& card) {
        const auto* container = card.parent();
        for (int i = 0; container && i < container->numChildren(); ++i)
            if (const auto* hit = dynamic_cast<const BeAttack*>(container->getChildAt(i));
                hit && hit->visible() && hit->x() == card.x())
                return hit;
        return nullptr;
    }
    static bool labelShown(const Frame& card) {
        const BeAttack* hit = hitOn(card);
        return hit && hit->effectImage() && hit->effectImage()->visible();
    }
    // The words the fight shows in pictures, for the layout checks.
    void markPictureWords() {
        FightPage2* page = fight();
        ASSERT_NE(page, nullptr);
        if (page->badge()) pictureWords(*const_cast<engine::display::Image*>(page->badge()), "先");
        std::vector<Frame*> cards = page->selfLineup();
        for (Frame* card : page->enemyLineup()) cards.push_back(card);
        for (Frame* card : cards) markCard(*card);
        // The labels of the hits shown, once each.
        if (auto* container = page->effectContainer())
            for (int i = 0; i < container->numChildren(); ++i)
                if (auto* hit = dynamic_cast<BeAttack*>(container->getChildAt(i)))
                    if (auto* label = const_cast<engine::display::Image*>(hit->effectImage()))
                        pictureWords(*label, "hit label");
    }
    // The full-body picture in a card; the frame and the body sit in holders.
    static client::common::image::RIFaceBody* bodyOf(Frame& card) {
        for (int i = 0; i < card.numChildren(); ++i) {
            auto* holder = dynamic_cast<engine::display::DisplayObjectContainer*>(card.getChildAt(i));
            for (int j = 0; holder && j < holder->numChildren(); ++j)
                if (auto* body = dynamic_cast<client::common::image::RIFaceBody*>(holder->getChildAt(j))) return body;
        }
        return nullptr;
    }
    // Every fighter of the moment must be seen in the picture: its card, and its face while it
    // stands.
    void requireCards() {
        FightPage2* page = fight();
        ASSERT_NE(page, nullptr);
        std::vector<Frame*> cards = page->selfLineup();
        for (Frame* card : page->enemyLineup()) cards.push_back(card);
        ASSERT_FALSE(cards.empty());
        for (Frame* card : cards) {
            const std::string what = "the card " + card->place() + " (" + card->roleName() + ")";
            mustShow(*card, what);
            auto* body = bodyOf(*card);
            if (card->dead()) continue;
            if (body && body->image())
                mustShow(*body->image(), "the face of " + what);
            else
                ADD_FAILURE() << what << " has no face picture";
        }
    }
    void markCard(Frame& card) {
        // A card on its way (an attacker) passes over whatever lies on its road; a falling
        // card's face goes under its stamp.
        const bool placed = card.x() == card.toX() && std::abs(card.y() - card.toY()) <= 30 && !card.dead();
        for (int i = 0; i < card.numChildren(); ++i)
            // The death stamp is the card's own picture.
            if (auto* stamp = dynamic_cast<engine::display::Image*>(card.getChildAt(i))) pictureWords(*stamp, "阵亡");
        if (auto* body = bodyOf(card); placed && body && body->image())
            pictureWords(*body->image(), card.roleName(), BODY_NAME);
    }
};

// A critical hit on the enemy's one-row line-up at the stage's top edge, its number come to rest.
TEST_F(FightPlaybackGallery, FightPage2__criticalHitOnTheTopRow) {
    play(hitThenDart(team(2, 80, "黑帆船队"), team(2, 60, "白鲸号"), hit(1, 0, 0, 120, 1), 2, 1, 1));
    ASSERT_TRUE(
        until([&] { return fight() && !fight()->enemyLineup().empty() && labelShown(*fight()->enemyLineup()[0]); }));
    requireCards();
    waitMs(450);
    markPictureWords();
}

// A block on the back row of a full line-up: its number comes to rest over the front row.
TEST_F(FightPlaybackGallery, FightPage2__blockOnTheBackRow) {
    play(hitThenDart(team(6, 50, "黑帆船队"), team(1, 90, "白鲸号"), hit(2, 0, 4, 300, 2), 1, 0, 0));
    ASSERT_TRUE(
        until([&] { return fight() && fight()->selfLineup().size() == 6 && labelShown(*fight()->selfLineup()[4]); }));
    requireCards();
    waitMs(450);
    markPictureWords();
}

// The enemy's top-row member falls: its stamp drops in from the stage's top edge.
TEST_F(FightPlaybackGallery, FightPage2__deathOnTheTopRow) {
    play(fightOf(team(2, 80, "黑帆船队"), team(2, 60, "白鲸号"), Json::array({hit(1, 0, 1, 600, 0)})));
    ASSERT_TRUE(
        until([&] { return fight() && fight()->enemyLineup().size() == 2 && fight()->enemyLineup()[1]->dead(); }));
    requireCards();
    waitMs(50);
    markPictureWords();
}

// The enemy moves first: its badge stands beside its morale plate.
TEST_F(FightPlaybackGallery, FightPage2__enemyMovesFirst) {
    play(fightOf(team(3, 40, "黑帆船队"), team(3, 100, "白鲸号"), Json::array({hit(2, 0, 0, 100, 0)})));
    ASSERT_TRUE(until([&] { return fight() && fight()->badge() && fight()->badge()->visible(); }));
    waitMs(600);
    requireCards();
    markPictureWords();
}

}  // namespace
}  // namespace gallery
