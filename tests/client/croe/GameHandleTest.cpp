/*
 * Checks the hub that stores pushed values by key and hands them to screens, along with its
 * collection hints, its link to the page system and its notice window. A test registers page
 * classes for a key, brings pages up with go() and then pushes; each screen records what it gets
 * in its own list and in one shared log. Delayed pushes run on a timer source that the fixture
 * controls, so nothing is delivered late until after() moves the clock. Stored values are checked
 * separately from deliveries, because a push can be stored without reaching a screen.
 */
#include "client/croe/GameHandle.h"

#include "../ui/UiFixture.h"
#include "client/croe/HubUiHost.h"
#include "client/croe/PopNoticeWindow.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/player/PlayerData.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/kit/PageSpec.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/codec/Json.h"
#include "engine/display/AssetCache.h"
#include "engine/display/Texture.h"
#include "engine/testing/TouchHelpers.h"
#include "engine/ui/Button.h"

namespace {

using client::croe::GameHandle;
using client::croe::UiData;
using client::ui::GameUI;
using client::ui::components::KLPopUpManager;
using client::ui::data::PageClass;
using client::ui::kit::PageSpec;
using Json = engine::codec::Json;
using client::ui::kit::From;
using client::ui::kit::TakesKey;
using client::ui::kit::UiKey;

// Every screen writes "Class:key:value" into one log, so the order across classes shows.
std::vector<std::string>* deliveries = nullptr;

// Two keys of one record type, told apart by the key they came under.
constexpr UiKey<Json> K{"k"};
constexpr UiKey<Json> PLAYER{"playerData"};
constexpr UiKey<Json> TEAM{"teamRes"};
// No class is registered for this key and no test screen takes it.
constexpr UiKey<Json> NOT_A_KEY{"notAKey"};

// Base of the test screens that take Json. Both keys carry the same value type, so the From tag is
// what selects the overload. Self is the derived class, whose NAME goes into the log.
template <class Self>
struct Receiver : uitest::Probe, TakesKey<K>, TakesKey<PLAYER> {
    Receiver() : Probe({"ui_page"}) {}
    std::vector<std::shared_ptr<Json>> received;
    void setData(From<K>, const std::shared_ptr<Json>& value) override { note("k", value); }
    void setData(From<PLAYER>, const std::shared_ptr<Json>& value) override { note("playerData", value); }
    void note(const std::string& key, const std::shared_ptr<Json>& value) {
        received.push_back(value);
        // The value is dereferenced without a check, which relies on the hub not handing a null
        // record to a screen.
        if (deliveries) deliveries->push_back(Self::NAME + (":" + key + ":" + value->dump()));
    }
};
struct TitleBar : Receiver<TitleBar> {
    static constexpr const char* NAME = "TitleBar";
};
struct ActivitiesPage : Receiver<ActivitiesPage> {
    static constexpr const char* NAME = "ActivitiesPage";
};
struct TeamPage : Receiver<TeamPage> {
    static constexpr const char* NAME = "TeamPage";
};
// Takes no Json: a Json push passes it by.
struct PlainPage : uitest::Probe {};

template <class T>
PageClass cls() {
    return PageClass::of<T>(typeid(T).name());
}

// Each call makes a new object, so a test can tell the pushed value from an equal one by its
// pointer.
std::shared_ptr<Json> value(int n) { return std::make_shared<Json>(n); }

class GameHandleTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Only the pages this test registers: the game's own would come up at start.
        client::ui::GameUI::setPageTable(std::span<const client::ui::kit::PageSpec>{});
        writeSharedAtlases();
        writeAtlas("ui_page");
        // The atlases are written before this point because the GameUI needs them once it is on
        // the stage. The turns that follow, one per shared atlas and one more, let it get through
        // them before pages are registered.
        ui = &stage->addChild(std::make_unique<GameUI>());
        turns(int(GameUI::sharedAtlases().size()) + 1);
        // Page 04 is made of two classes and page 02 of one. isCache keeps the title bar alive off
        // the stage after a switch to 02, which the test of the detached screen needs.
        const std::vector<PageSpec> table = {
            PageSpec::of<ActivitiesPage>("04", {.index = 0}),
            PageSpec::of<TitleBar>("04", {.isCache = true}),
            PageSpec::of<TeamPage>("02"),
        };
        ui->registerPages(table);
        // Puts the hub's delays on the fixture's timers, so tests wait no real time and can stop
        // one millisecond before a push is due.
        hub().setTimerSource([this](int ms, std::function<void()> fire) { return timers.after(ms, std::move(fire)); });
        deliveries = &log;
    }
    void TearDown() override {
        // The log belongs to this fixture, so the global pointer is cleared before the base class
        // tears down and cannot outlive it.
        deliveries = nullptr;
        UiFixture::TearDown();
    }

    static GameHandle& hub() { return GameHandle::getInstance(); }
    // A stored null comes back as nullptr here; a test that needs to know whether a key is stored
    // asks isStored instead.
    static std::shared_ptr<Json> stored(const std::string& key) { return hub().data().getDataByType<Json>(key); }
    void go(const std::string& id) {
        ui->swapPage(id);
        turns(2);
    }
    // The clock moves before the timers are checked, so a push due exactly now is delivered within
    // this call.
    void after(int ms) {
        clock.advance(ms);
        timers.fireDue();
    }
    // Gives nullptr when the board shows no screen of the class.
    template <class T>
    T* onBoard() const {
        return dynamic_cast<T*>(ui->getUiFromStage(cls<T>()));
    }

    GameUI* ui = nullptr;
    std::vector<std::string> log;
};

TEST_F(GameHandleTest, DelayedPushesOfAKeyFoldIntoTheLastOneAndStoreNothingUntilItRuns) {
    hub().registerUiWithData("k", cls<TeamPage>());
    go("02");
    const auto old = value(0);
    // Saves straight into the store, which tells no screen, so the log stays empty and the pending
    // pushes can be seen to leave the old value alone.
    hub().data().saveClintData("k", old);

    hub().sendDataToUI(K, value(1), 1000);
    EXPECT_EQ(stored("k"), old);
    after(500);
    const auto b = value(2);
    // The first push was due at 1000. This one, made at 500, takes its place and is due at 1500:
    // nothing happens at 1000 or 1499, and the value 2 arrives at 1500.
    hub().sendDataToUI(K, b, 1000);
    after(500);  // the first push's time: it was replaced
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(stored("k"), old);
    after(499);
    EXPECT_TRUE(log.empty());
    after(1);
    EXPECT_EQ(log, std::vector<std::string>{"TeamPage:k:2"});
    EXPECT_EQ(stored("k"), b);
    EXPECT_FALSE(hub().hasPendingDelivery("k"));
    // A long further wait shows that the replaced push does not turn up later.
    after(5000);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(GameHandleTest, APushWithoutDelayCancelsThePendingOne) {
    hub().registerUiWithData("k", cls<TeamPage>());
    go("02");
    hub().sendDataToUI(K, value(1), 1000);
    after(500);
    const auto b = value(2);
    // Delivery and storing happen inside this call, with no time passing. The pending push has to
    // go, or at 1000 it would put the older value 1 back over the 2.
    hub().sendDataToUI(K, b);
    EXPECT_EQ(log, std::vector<std::string>{"TeamPage:k:2"});
    EXPECT_EQ(stored("k"), b);
    after(2000);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(stored("k"), b);
}

TEST_F(GameHandleTest, EachRegistrationReceivesTheSameObjectOnceInRegistrationOrder) {
    // Page 04 shows the title bar and the activities page but no team page.
    go("04");
    for (const PageClass& c :
         {cls<TitleBar>(), cls<ActivitiesPage>(), cls<PlainPage>(), cls<TeamPage>(), cls<TitleBar>()})
        hub().registerUiWithData("playerData", c);
    // A second activities page above the first, a nested one and one in a pop-up: only the
    // board's first one receives.
    auto* first = onBoard<ActivitiesPage>();
    auto& second = ui->stageView().addChild(std::make_unique<ActivitiesPage>());
    auto& nested = first->addChild(std::make_unique<TeamPage>());
    auto& popped = stage->addChild(std::make_unique<TeamPage>());

    const auto pushed = value(7);
    hub().sendDataToUI(PLAYER, pushed);

    // The title bar appears twice because it was registered twice. The plain page does not take
    // the key and the team page is not on the board, so neither leaves an entry, and neither stops
    // the registrations after it.
    EXPECT_EQ(log, (std::vector<std::string>{"TitleBar:playerData:7", "ActivitiesPage:playerData:7",
                                             "TitleBar:playerData:7"}));
    ASSERT_EQ(first->received.size(), 1u);
    // Compares pointers: the screen gets the pushed object itself, not an equal copy, and the
    // store below holds the same one.
    EXPECT_EQ(first->received[0].get(), pushed.get());
    EXPECT_TRUE(second.received.empty());
    EXPECT_TRUE(nested.received.empty());
    EXPECT_TRUE(popped.received.empty());
    EXPECT_EQ(stored("playerData").get(), pushed.get());
}

TEST_F(GameHandleTest, WithNoScreenOfTheClassUpEveryOpenPopUpOfItTakesThePush) {
    hub().registerUiWithData("k", cls<TeamPage>());
    // Page 04 has no team page, which is what sends the push on to the pop-ups.
    go("04");
    // Two windows of the class, one over the other; a pop-up of another class is passed by.
    auto* lower = dynamic_cast<TeamPage*>(KLPopUpManager::addPopUp(std::make_unique<TeamPage>()));
    // This window could take the key, but its class is not registered for it.
    auto* other = dynamic_cast<TitleBar*>(KLPopUpManager::addPopUp(std::make_unique<TitleBar>()));
    auto* upper = dynamic_cast<TeamPage*>(KLPopUpManager::addPopUp(std::make_unique<TeamPage>()));
    ASSERT_TRUE(lower && other && upper);
    hub().sendDataToUI(K, value(5));
    // The two entries look alike, so the counts below are needed to show that each window got one
    // rather than one window both.
    EXPECT_EQ(log, (std::vector<std::string>{"TeamPage:k:5", "TeamPage:k:5"}));
    EXPECT_EQ(lower->received.size(), 1u);
    EXPECT_EQ(upper->received.size(), 1u);
    EXPECT_TRUE(other->received.empty());
}

TEST_F(GameHandleTest, ADetachedSharedScreenMissesThePushButTheValueIsStored) {
    hub().registerUiWithData("playerData", cls<TitleBar>());
    hub().registerUiWithData("playerData", cls<TeamPage>());
    go("04");
    go("02");  // the title bar is kept off the stage, the team page is up
    // Found in the cache yet not in the stage: the title bar is alive, so it misses the push for
    // being detached, not for being gone.
    auto* title = ui->uiCache().find(cls<TitleBar>());
    ASSERT_NE(title, nullptr);
    ASSERT_FALSE(title->inStage());
    const auto pushed = value(3);
    hub().sendDataToUI(PLAYER, pushed);
    // The title bar is registered first; skipping it must not keep the push from the team page.
    EXPECT_EQ(log, std::vector<std::string>{"TeamPage:playerData:3"});
    EXPECT_EQ(stored("playerData"), pushed);
}

TEST_F(GameHandleTest, KeysWithoutScreensAndNullValuesAreStored) {
    // Without a registered class the push still ends in the store.
    hub().sendDataToUI(NOT_A_KEY, value(1));
    EXPECT_EQ(*stored("notAKey"), Json(1));

    hub().registerUiWithData("k", cls<TeamPage>());
    go("02");
    hub().sendDataToUI(K, value(1));
    // The null replaces the stored 1. The key still counts as stored, with null as its value,
    // unlike a key that was never pushed.
    hub().sendDataToUI(K, std::shared_ptr<Json>());
    EXPECT_TRUE(hub().data().getDataByType("k").isStored());
    EXPECT_EQ(stored("k"), nullptr);
    // A stored null reaches no screen: a screen's record is never null.
    EXPECT_EQ(log.back(), "TeamPage:k:1");
    EXPECT_FALSE(hub().data().getDataByType("never").isStored());
}

TEST_F(GameHandleTest, LogoutCancelsPendingPushesAndForgetsStoredValues) {
    hub().registerUiWithData("playerData", cls<TeamPage>());
    go("02");
    // This push has no delay, so it is stored at once; with no class registered for its key it
    // leaves the log empty. The next one is still waiting when the logout comes, which covers both
    // a stored value and a pending push.
    hub().sendDataToUI(TEAM, value(1));
    hub().sendDataToUI(PLAYER, value(2), 1000);
    session->logout();
    // Goes past the time of the delayed push, which would otherwise be delivered and stored after
    // the logout.
    after(2000);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(hub().data().getDataByType("teamRes").isStored());
    EXPECT_FALSE(hub().data().getDataByType("playerData").isStored());
}

TEST_F(GameHandleTest, OnlyAForcedHintAfterEnoughCountedOnesCollects) {
    struct Case {
        std::vector<bool> calls;
        int collections;
        int countAfter;
    };
    // Every call counts, forced or not. A forced one collects when three calls were counted before
    // it, and the count then returns to 0: of five forced calls the fourth collects and the fifth
    // leaves a count of 1. Four calls without force reach 4 and collect nothing.
    const Case cases[] = {
        {{true, true, true}, 0, 3},
        {{true, true, true, true}, 1, 0},
        {{true, true, true, true, true}, 1, 1},
        {{false, false, false, true}, 1, 0},
        {{false, false, false, false}, 0, 4},
    };
    for (const Case& c : cases) {
        // A hub of its own for each case, so the count starts at 0 and the shared one is left
        // alone.
        GameHandle fresh;
        for (bool force : c.calls) fresh.gc(force);
        EXPECT_EQ(fresh.forcedCollections(), c.collections) << c.calls.size();
        EXPECT_EQ(fresh.gcCount(), c.countAfter) << c.calls.size();
    }
}

TEST_F(GameHandleTest, ThePageSystemCountsItsSwitchesAndReadsTheLevelThroughTheHub) {
    client::croe::HubUiHost hubHost(hub());
    // The host is a local object behind a global pointer, so the pointer has to be cleared before
    // the test ends.
    client::ui::IUiHost::set(&hubHost);
    // Before there is a player the level is absent, not 0.
    EXPECT_EQ(hubHost.playerLevel(), std::nullopt);
    auto player = std::make_shared<client::net::data::player::PlayerData>();
    player->level = 12;
    hub().data().player = player;
    EXPECT_EQ(hubHost.playerLevel(), 12);

    go("04");
    go("02");
    EXPECT_GE(hub().gcCount(), 2);  // each finished switch hints, and so may the page cache
    client::ui::IUiHost::set(nullptr);
}

TEST_F(GameHandleTest, ACollectionDropsOnlyTexturesNobodyHolds) {
    auto& cache = engine::display::AssetCache::instance();
    // Starting from an empty cache makes the entry counts below exact.
    cache.clear();
    for (const char* name : {"held.png", "dropped.png"}) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
        IMG_SavePNG(s, (dir / name).string().c_str());
        SDL_FreeSurface(s);
    }
    // This variable keeps its texture in use. The pointer to the other one lives only inside the
    // assertion below and is gone when that statement ends.
    const auto held = cache.texture((dir / "held.png").string());
    ASSERT_NE(held, nullptr);
    ASSERT_NE(cache.texture((dir / "dropped.png").string()), nullptr);
    const std::size_t live = engine::display::AssetCache::liveTextures();
    EXPECT_EQ(cache.entryCount(), 2u);

    // From a count of 0, three hints are counted and the fourth collects.
    for (int i = 0; i < 4; ++i) hub().gc(true);
    EXPECT_EQ(hub().forcedCollections(), 1);
    EXPECT_EQ(cache.entryCount(), 1u);
    // The live count was taken when the dropped texture already had no holder, so the collection
    // must leave it unchanged; what goes is the entry in the cache, from 2 to 1.
    EXPECT_EQ(engine::display::AssetCache::liveTextures(), live);
    // The same object comes back, so the held texture kept its entry and was not loaded a second
    // time.
    EXPECT_EQ(cache.texture((dir / "held.png").string()), held);
    cache.clear();
}

}  // namespace

namespace {

using client::croe::PopNoticeWindow;

TEST_F(GameHandleTest, TheNoticeWindowsTypeChoosesItsButtonsAndWhetherOkCloses) {
    struct Case {
        int type;
        bool hasOk, hasClose, okCloses;
    };
    // Types 2 and -1 have no buttons, so a tap cannot close them. Types 999 and 7 both show OK
    // alone, but 7 stays open after it, as type 1 does.
    const Case cases[] = {
        {0, true, true, true},     {1, true, true, false},   {2, false, false, false},
        {-1, false, false, false}, {999, true, false, true}, {7, true, false, false},
    };
    auto& root = stage->addChild(std::make_unique<engine::display::Sprite>());
    hub().setHooks({[] { return nullptr; }, {}, {}, {}});
    hub().init(root);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        int confirmed = 0;
        PopNoticeWindow* window = hub().addPopNoticeWindow(
            "t", "x", [&] { ++confirmed; }, c.type);
        ASSERT_NE(window, nullptr);
        // Turns empty when the window is destroyed, which is how the test sees that OK closed it.
        // The plain pointer must not be used after the tap.
        engine::core::NodeRef<PopNoticeWindow> ref = window;
        EXPECT_EQ(window->okButton() != nullptr, c.hasOk);
        EXPECT_EQ(window->closeButton() != nullptr, c.hasClose);
        if (c.hasOk) {
            // Brings the layout up to date first, since the tap needs the button at its final
            // place.
            engine::testing::validateAll(*stage);
            ASSERT_TRUE(engine::testing::tap(*stage, *window->okButton()));
            // A turn passes before the result is checked, so a close begun by the tap can finish.
            turn();
            EXPECT_EQ(confirmed, 1);
            EXPECT_EQ(!ref, c.okCloses);
        }
        // A window that OK left open, or that has no OK, is closed here so that the next case
        // starts without it.
        if (ref) ref->close();
        turn();
    }
}

}  // namespace
