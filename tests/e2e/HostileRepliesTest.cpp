// Hostile replies into the running game: a captain of the local world past the tutorial, each
// feature's page open, and every (module, action) the processors route fed with mutated
// packets: hostile numbers, texts, missing members and wrong shapes. The packets enter where
// the request queue hands a received reply over, so they go through the real processors, Mods
// and data managers into the pages and the windows they open. Under the sanitizer build any
// report stops the run; in every build a crash does, and a text field that shows markup from
// one of the server's texts fails the case.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "client/Eventer.h"
#include "client/PHPEvent.h"
#include "client/game/GameClient.h"
#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/AccountProcessor.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/OpenWindow.h"
#include "client/ui/data/WarDataManager.h"
#include "client/ui/displays/qiyu/QiYuPage.h"
#include "devserver/CmdService.h"
#include "engine/codec/Json.h"
#include "engine/codec/JsonElement.h"
#include "engine/core/Trace.h"
#include "engine/display/TextField.h"
#include "engine/display/TextMarkup.h"
#include "support/HubRoad.h"
#include "support/ScopedSession.h"
#include "support/StageSearch.h"

namespace {

using client::ui::components::KLPopUpManager;
using client::ui::data::KLUiType;
using Json = engine::codec::Json;

// ---- The hostile mutations of a packet's data.

// The colour a hostile text asks for: no screen of the game uses it, so a run drawn in it
// came from a server's text.
constexpr std::uint32_t HOSTILE_COLOUR = 0xFF00FE;
const std::string HOSTILE_TEXT = "<font color='#FF00FE'><b>\xE9\xAD\x94</b></font>\xE2\x80\xAE<font color='#ff00fe'>x";

// A copy of the value with every scalar (number, text, flag) replaced as `leaf` says.
Json mapLeaves(const Json& value, const std::function<Json(const Json&)>& leaf) {
    if (value.is_object()) {
        Json out = Json::object();
        for (const auto& [key, member] : value.items()) out[key] = mapLeaves(member, leaf);
        return out;
    }
    if (value.is_array()) {
        Json out = Json::array();
        for (const Json& element : value) out.push_back(mapLeaves(element, leaf));
        return out;
    }
    return leaf(value);
}

Json numbers(const Json& data, const Json& number) {
    return mapLeaves(data, [&](const Json& v) { return v.is_number() ? number : v; });
}

// Numbers in turn at either end of the int range and beyond it, so a screen that adds or
// subtracts two of them meets both signs.
Json alternatingNumbers(const Json& data) {
    const Json cycle[] = {2147483647, -2147483648LL, 1e300, -1e300, 2147483648LL, -1};
    std::size_t next = 0;
    return mapLeaves(data, [&](const Json& v) { return v.is_number() ? cycle[next++ % std::size(cycle)] : v; });
}

Json texts(const Json& data, const Json& text) {
    return mapLeaves(data, [&](const Json& v) { return v.is_string() ? text : v; });
}

// Every object with every other member dropped, from the first (`odd` false) or the second.
Json dropAlternate(const Json& value, bool odd) {
    if (value.is_array()) {
        Json out = Json::array();
        for (const Json& element : value) out.push_back(dropAlternate(element, odd));
        return out;
    }
    if (!value.is_object()) return value;
    Json out = Json::object();
    bool drop = !odd;
    for (const auto& [key, member] : value.items()) {
        if (!drop) out[key] = dropAlternate(member, odd);
        drop = !drop;
    }
    return out;
}

// Every object below the top emptied: the packet keeps its own members.
Json emptyNested(const Json& data) {
    if (!data.is_object()) return data;
    Json out = Json::object();
    for (const auto& [key, member] : data.items())
        out[key] = member.is_object() ? Json::object() : member.is_array() ? Json::array() : member;
    return out;
}

// Every member and element wrapped in the other shape: values in arrays, or in objects.
Json wrapped(const Json& value, bool inArrays) {
    const auto wrap = [inArrays](Json v) { return inArrays ? Json::array({std::move(v)}) : Json{{"0", std::move(v)}}; };
    if (value.is_object()) {
        Json out = Json::object();
        for (const auto& [key, member] : value.items()) out[key] = wrap(wrapped(member, inArrays));
        return out;
    }
    if (value.is_array()) {
        Json out = Json::object();
        for (std::size_t i = 0; i < value.size(); ++i) out[std::to_string(i)] = wrapped(value[i], inArrays);
        return out;
    }
    return value;
}

struct Mutation {
    const char* name;
    Json (*apply)(const Json& data);
};

const Mutation MUTATIONS[] = {
    {"numbers 1e300", [](const Json& d) { return numbers(d, 1e300); }},
    {"numbers -1e300", [](const Json& d) { return numbers(d, -1e300); }},
    {"numbers 2147483647", [](const Json& d) { return numbers(d, 2147483647); }},
    {"numbers -2147483648", [](const Json& d) { return numbers(d, -2147483648LL); }},
    {"numbers at both ends", [](const Json& d) { return alternatingNumbers(d); }},
    {"numbers as the text Infinity", [](const Json& d) { return numbers(d, "-Infinity"); }},
    {"numbers as texts that are none", [](const Json& d) { return numbers(d, "x"); }},
    {"texts with markup and bidi controls", [](const Json& d) { return texts(d, HOSTILE_TEXT); }},
    {"long texts", [](const Json& d) { return texts(d, std::string(3000, 'W')); }},
    {"every other member missing", [](const Json& d) { return dropAlternate(d, false); }},
    {"the other members missing", [](const Json& d) { return dropAlternate(d, true); }},
    {"nested records empty", [](const Json& d) { return emptyNested(d); }},
    {"no members", [](const Json&) { return Json::object(); }},
    {"values in arrays", [](const Json& d) { return wrapped(d, true); }},
    {"values in objects", [](const Json& d) { return wrapped(d, false); }},
    {"data a huge number", [](const Json&) { return Json(1e300); }},
    {"data a text", [](const Json&) { return Json(HOSTILE_TEXT); }},
    {"data a list",
     [](const Json& d) {
         return Json::array({d, d});
     }},
    {"data null", [](const Json&) { return Json(); }},
};

namespace fs = std::filesystem;

using Route = std::pair<int, int>;

// Where a feature's replies are fed: its page, turned to one of its cells when the page is
// the activity hub, and the modules whose replies it shows; a window opened over it, if any.
struct Feature {
    const char* name;
    const char* page;
    const char* cell;  // the hub's entry type, or null
    std::vector<int> modules;
    void (*window)() = nullptr;
};

// A reply that once reached a screen unchecked: packets fed in turn on a feature, each the
// world's packet (or an empty object) with a patch merged over it.
struct SiteCase {
    const char* name;
    const char* site;
    Feature feature;
    std::vector<std::pair<Route, Json>> patches;
};

// The development fixtures' packets, by module and action.
std::map<Route, std::vector<Json>> fixturePackets() {
    std::map<Route, std::vector<Json>> packets;
    for (const auto& file : fs::directory_iterator(TOLVANE_RECORD_FIXTURES)) {
        if (file.path().extension() != ".json") continue;
        std::ifstream in(file.path());
        const Json family = Json::parse(in);
        for (const auto& [name, packet] : family.items()) {
            if (!packet.is_object() || !packet.contains("mod") || !packet.contains("act")) continue;
            if (!packet["mod"].is_number_integer() || !packet["act"].is_number_integer()) continue;
            packets[{packet["mod"].get<int>(), packet["act"].get<int>()}].push_back(packet.value("data", Json()));
        }
    }
    return packets;
}

class HostileRepliesTest : public e2e::HubRoad {
protected:
    HostileRepliesTest() {
        // A captain past every level gate, with the money to open what the pages offer.
        seedPlayer({{"level", 60}, {"vip", 10}, {"yuanbao", 100000}, {"yinbi", 1000000}, {"tili", 100}});
    }
    void SetUp() override {
        // The trace of thousands of hostile records would bury what the run reports.
        previousSink = engine::core::Trace::setSink([](const std::string&) {});
        HubRoad::SetUp();
        if (HasFatalFailure()) return;
        // The world's replies on the road are the first bases of the mutations.
        captured = client::Eventer::getInstance().addEventListener(
            client::PHPEvent::DATA_BACK, [this](engine::core::Event& event) { capture(event); });
        reachHomePastTutorial("hostile01");
        // Every turn draws its frame, as the app does: the lists fill the rows they show, and the
        // text fields lay out and draw what they were given.
        drawFrames();
    }

    void TearDown() override {
        HubRoad::TearDown();
        engine::core::Trace::setSink(previousSink);
    }

    static client::net::client::KLClient& klClient() { return *client::game::GameClient::inst().client(); }

    // Opens the feature's page and feeds its modules' every routed action, each with every
    // mutation of its bases (the world's packet, then a fixture's, else an empty object).
    void feedFeature(const Feature& feature) {
        ASSERT_TRUE(open(feature)) << "the page did not open";
        for (const Route& route : klClient().routedActions()) {
            if (std::find(feature.modules.begin(), feature.modules.end(), route.first) == feature.modules.end())
                continue;
            for (const Json& base : basesOf(route))
                for (const Mutation& mutation : MUTATIONS) {
                    feed(route, mutation.apply(base), mutation.name);
                    if (HasFatalFailure()) return;
                    reopenIfLeft(feature);
                }
        }
    }

    // The case's packets fed in turn on its feature, each the world's packet patched.
    void feedSite(const SiteCase& c) {
        SCOPED_TRACE(c.site);
        ASSERT_TRUE(open(c.feature)) << "the page did not open";
        for (const auto& [route, patch] : c.patches) {
            Json data = world.count(route) && world[route].is_object() ? world[route] : Json::object();
            data.merge_patch(patch);
            feed(route, data, c.site);
            if (HasFatalFailure()) return;
        }
    }

    // The packet as the only one of a reply, where the request queue hands a received reply
    // to the command client; then a few frames, and the stage looked over.
    void feed(const Route& route, const Json& data, const char* mutation) {
        Json reply = Json::array({devserver::CmdService::packet(route.first, route.second, data)});
        engine::codec::JsonDocument document;
        ASSERT_TRUE(document.read(engine::codec::dumpJson(reply)));
        feeding = true;
        (void)klClient().modAccount().onReadReply(document.root());
        feeding = false;
        waitMs(100);
        expectNoServerMarkup(route, mutation);
    }

    // A shown text field whose text draws a run in the hostile colour.
    void expectNoServerMarkup(const Route& route, const char* mutation) {
        for (auto* field : testsupport::allOn<engine::display::TextField>(*stage)) {
            if (!field->markup() || !shown(*field)) continue;
            for (const auto& run : engine::display::TextMarkup::parse(field->text()))
                if (run.color == HOSTILE_COLOUR) {
                    ADD_FAILURE() << route.first << "/" << route.second << " (" << mutation
                                  << ") shows a server's markup in " << ownersOf(*field) << ": " << field->text();
                    return;
                }
        }
    }

    static bool shown(const engine::display::DisplayObject& object) {
        for (const engine::display::DisplayObject* o = &object; o; o = o->parent())
            if (!o->visible() || o->alpha() <= 0) return false;
        return true;
    }
    static std::string ownersOf(const engine::display::DisplayObject& object) {
        std::string names;
        for (const engine::display::DisplayObject* o = object.parent(); o; o = o->parent()) {
            const std::string name = typeid(*o).name();
            if (name.find("client") != std::string::npos) names += (names.empty() ? "" : " < ") + name;
        }
        return names;
    }

    std::vector<Json> basesOf(const Route& route) {
        std::vector<Json> bases;
        if (auto it = world.find(route); it != world.end()) bases.push_back(it->second);
        if (auto it = fixtures.find(route); it != fixtures.end() && !it->second.empty()) {
            if (bases.empty() || bases.front() != it->second.front()) bases.push_back(it->second.front());
        }
        if (bases.empty()) bases.push_back(Json::object());
        return bases;
    }

    // The feature's page (and cell), opened as the game switches to it, with its requests
    // answered.
    bool open(const Feature& feature) {
        KLPopUpManager::removePopUps([](const engine::display::DisplayObject&) { return true; });
        ui()->swapPage(feature.page);
        if (!framesUntil([&] { return ui()->nowPageIndex() == feature.page; })) return false;
        settle();
        waitMs(300);
        if (feature.cell && !turnTo(feature.cell)) {
            std::string offered;
            for (const auto& entry : client::ui::displays::qiyu::QiYuPage::entries()) offered += " " + entry.type;
            ADD_FAILURE() << "the hub has no " << feature.cell << " among" << offered;
            return false;
        }
        if (feature.window) {
            feature.window();
            settle();
            waitMs(300);
        }
        return true;
    }
    // Back to the feature's page when a reply left it (a fight, another page), with the
    // windows the reply opened closed.
    void reopenIfLeft(const Feature& feature) {
        closeWindows();
        if (ui()->nowPageIndex() != feature.page) open(feature);
    }
    static void closeWindows() {
        while (auto* window = KLPopUpManager::findPopUp([](const engine::display::DisplayObject&) { return true; }))
            if (!KLPopUpManager::removePopUp(*window, true)) break;
        client::ui::components::Loading::hideLoading();
    }

    void capture(engine::core::Event& event) {
        auto* reply = dynamic_cast<client::PHPEvent*>(&event);
        if (feeding || !reply) return;
        const Json& packets = reply->data();
        if (!packets.is_array()) return;
        for (const Json& packet : packets) {
            if (!packet.is_object() || !packet.contains("mod") || !packet.contains("act")) continue;
            if (!packet["mod"].is_number_integer() || !packet["act"].is_number_integer()) continue;
            world.emplace(Route{packet["mod"].get<int>(), packet["act"].get<int>()}, packet.value("data", Json()));
        }
    }

    std::map<Route, Json> world;
    std::map<Route, std::vector<Json>> fixtures = fixturePackets();
    bool feeding = false;
    engine::core::Trace::Sink previousSink;
    engine::core::Connection captured;
};

// Each feature's page and the modules whose replies it shows; a test each, so every one starts
// from the world's own state.
const std::vector<Feature> FEATURES{
    {"Home", KLUiType::INDEX_PAGE, nullptr, {2, 3, 16, 31, 98}},
    {"LineUp", KLUiType::TEAM_PAGE, nullptr, {9}},
    {"Crew", KLUiType::DISCIPLE_PAGE, nullptr, {8}},
    {"Aura", KLUiType::XINFA_PAGE, nullptr, {14}},
    {"Equipment", KLUiType::EQUIP_PAGE, nullptr, {5}},
    {"Skills", KLUiType::SKILL_PAGE, nullptr, {6}},
    {"Bag", KLUiType::BAG_PAGE, nullptr, {7}},
    {"Handbook", KLUiType::WARBOOK_PAGE, nullptr, {12}},
    {"Mail", KLUiType::MAIL_PAGE, nullptr, {15}},
    {"Friends", KLUiType::ENYUAN_PAGE, nullptr, {21}},
    {"Story", KLUiType::WAR_PAGE, nullptr, {4, 11}},
    {"Dungeons", KLUiType::FB_PAGE, nullptr, {99}},
    {"Arena", KLUiType::PK_PAGE, nullptr, {13}},
    {"Shop", KLUiType::STORE_PAGE, nullptr, {17}},
    {"SecretShop", KLUiType::CORVASSE_PAGE, nullptr, {17}},
    {"Rewards", KLUiType::REWARD_PAGE, nullptr, {28, 37}},
    {"HubMeals", KLUiType::QIYU_PAGE, "laMian", {18}},
    {"HubLevelPrizes", KLUiType::QIYU_PAGE, "LevelPrizeData", {19}},
    {"HubTreasureLand", KLUiType::QIYU_PAGE, "langhuanfudiQuery", {20}},
    {"HubWorship", KLUiType::QIYU_PAGE, "CanBaiQueryResult", {22}},
    {"HubGuidance", KLUiType::QIYU_PAGE, "ZhiDianData", {23}},
    {"HubPrayer", KLUiType::QIYU_PAGE, "xuYuan", {25}},
    {"HubFortuneSlot", KLUiType::QIYU_PAGE, "zhaocaiQuery", {26}},
    {"HubMonthCard", KLUiType::QIYU_PAGE, "monthCardQuery", {28}},
    {"HubStakes", KLUiType::QIYU_PAGE, "caiQuan", {29}},
    {"HubFishing", KLUiType::QIYU_PAGE, "kaorouFirstPage", {33}},
    {"DiceBoard", KLUiType::TANBAO_PAGE, nullptr, {30}},
    {"BloodBattle", KLUiType::FIRE_PAGE, nullptr, {6, 24}},
    {"WorldBoss", KLUiType::DRUSK_FIGHT_PAGE, nullptr, {27}},
    {"Shells", KLUiType::RENDAO_PAGE, nullptr, {32}},
    {"Guild", KLUiType::FAMILY_PAGE, nullptr, {34}},
    {"Chat", KLUiType::CHAT_PAGE, nullptr, {10, 34}},
};

// The replies that reached a screen unchecked, each on the page that shows it.
const std::vector<SiteCase> SITES{
    {"SecretShopNextFreeTime",
     "the secret shop's next free time past any integer (CorvassePage)",
     {"", KLUiType::CORVASSE_PAGE, nullptr, {}},
     {{{17, 5}, {{"nextFreeTime", 1e300}}}}},
    {"ArenaRank",
     "an arena panel without a rank, then one past any int (ArenaRowParts)",
     {"", KLUiType::PK_PAGE, nullptr, {}},
     {{{13, 1}, {{"rank", nullptr}}}, {{13, 1}, {{"rank", 1e300}}}}},
    {"TreasureLandDaysLeft",
     "the treasure land's seconds left past any int (LangHunFuDiCell)",
     {"", KLUiType::QIYU_PAGE, "langhuanfudiQuery", {}},
     {{{20, 1}, {{"left", 1e300}}}, {{20, 2}, {{"left", 1e300}}}}},
    {"BloodBattleRunsEntered",
     "the blood battle's runs entered at the int's lower end (XueZhanIndexCell)",
     {"", KLUiType::FIRE_PAGE, nullptr, {}},
     {{{24, 1}, {{"enter", -2147483648LL}}}}},
    {"PrayerSoul",
     "a wish's soul at the int's upper end (QiYuDataManager)",
     {"", KLUiType::QIYU_PAGE, "xuYuan", {}},
     {{{25, 3}, {{"soulId", 2147483647}, {"souleGet", 2147483647}}}}},
    {"FragmentMerge",
     "a fragment count at the int's upper end, merged once more (CanJuanDataManager)",
     {"", KLUiType::FIRE_PAGE, nullptr, {}},
     {{{6, 3},
       {{"skills", Json::array({{{"skill_id", 21030001},
                                 {"skill_count", 2147483647},
                                 {"canjuan", Json::array({{{"id", 12030001}, {"count", -2147483648LL}}})}}})}}},
      {{6, 5}, {{"skill_id", 21030001}}}}},
    {"StaminaBought",
     "stamina bought at the int's upper end (TiLiAddPopWindow)",
     {"",
      KLUiType::WAR_PAGE,
      nullptr,
      {},
      [] { (void)client::ui::data::openWindow(client::ui::data::WarDataManager::TILI_WINDOW); }},
     {{{4, 9}, {{"used", 2147483647}}}}},
};

// Every module a reply can route to has a page where its replies are fed.
TEST(HostileRepliesTable, EveryRoutedModuleIsFedOnAPage) {
    testsupport::ScopedSession session;
    client::net::client::KLClient routing("unused", 0);
    std::set<int> fedModules;
    for (const Feature& feature : FEATURES) fedModules.insert(feature.modules.begin(), feature.modules.end());
    for (const Route& route : routing.routedActions())
        EXPECT_TRUE(fedModules.count(route.first)) << "no page takes the replies of module " << route.first;
}

class HostileFeatureReplies : public HostileRepliesTest, public ::testing::WithParamInterface<Feature> {};
TEST_P(HostileFeatureReplies, EveryRoutedActionOfItsModules) { feedFeature(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Features, HostileFeatureReplies, ::testing::ValuesIn(FEATURES),
                         [](const auto& tested) { return std::string(tested.param.name); });

class HostileSiteReplies : public HostileRepliesTest, public ::testing::WithParamInterface<SiteCase> {};
TEST_P(HostileSiteReplies, ReachesTheScreenChecked) { feedSite(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Sites, HostileSiteReplies, ::testing::ValuesIn(SITES),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
