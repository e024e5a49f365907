#include "client/ui/components/UIAtlasManager.h"

#include "UiFixture.h"
#include "client/ui/components/AtlasItem.h"

namespace {

using client::ui::components::Loading;
using client::ui::components::UIAtlasManager;
using uitest::Probe;

class UIAtlasManagerTest : public uitest::UiFixture {
protected:
    UIAtlasManager& manager() { return UIAtlasManager::getInstance(); }
    Probe& onStage(std::vector<std::string> atlases) {
        return stage->addChild(std::make_unique<Probe>(std::move(atlases)));
    }
    void SetUp() override {
        UiFixture::SetUp();
        errorHook = manager().errorRaised.connect([this](const std::string& e) { errors.push_back(e); });
    }
    std::vector<std::string> errors;
    engine::core::Connection errorHook;
};

TEST_F(UIAtlasManagerTest, LoadsOneAtATimeInFirstRegistrationOrderAndCompletesEachControlOnItsLastAtlas) {
    writeAtlas("ui_a");
    writePngAtlas("ui_b");
    writeAtlas("ui_c");
    Probe& first = onStage({"ui_b", "ui_a"});
    Probe& second = onStage({"ui_a", "ui_c"});
    EXPECT_EQ(reads, (std::vector<std::string>{"ui_b"}));  // one read in flight, started inside load

    turn();
    EXPECT_EQ(reads, (std::vector<std::string>{"ui_b", "ui_a"}));
    EXPECT_EQ(first.initUICount, 0);
    turn();
    EXPECT_EQ(first.initUICount, 1);
    EXPECT_TRUE(first.atlasLoadComplete());
    EXPECT_EQ(second.initUICount, 0);
    turn();
    EXPECT_EQ(reads, (std::vector<std::string>{"ui_b", "ui_a", "ui_c"}));
    EXPECT_EQ(second.initUICount, 1);
    EXPECT_FALSE(manager().nowLoading());
    EXPECT_TRUE(first.getAtlas("ui_c"));  // any registered control may fetch any loaded atlas
    EXPECT_TRUE(errors.empty());
}

TEST_F(UIAtlasManagerTest, ControlWhoseAtlasesAreLoadedOrThatNamesNoneCompletesInsideItsOwnLoad) {
    writeAtlas("ui_a");
    onStage({"ui_a"});
    turn();
    Probe late({"ui_a"}, false);
    late.addAtlas("ui_a");
    EXPECT_FALSE(manager().load(late).connected());  // nothing left to wait for
    EXPECT_EQ(late.initUICount, 1);
    EXPECT_EQ(reads.size(), 1u);  // shared: read once

    Probe none({}, false);
    EXPECT_FALSE(manager().load(none).connected());  // names nothing: completed at once
    EXPECT_EQ(none.initUICount, 1);
}

TEST_F(UIAtlasManagerTest, BadAtlasIsReportedMarkedFailedAndTheChainGoesOn) {
    struct Case {
        const char* name;
        bool xml, texture;
        const char* garbage;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"ui_noxml", false, true, nullptr, "resources/ui/ui_noxml.xml 不存在，请核实！"},
        {"ui_notex", true, false, nullptr, "resources/ui/ui_notex.atf 不存在，请核实！"},
        {"ui_badtex", true, false, "not a texture", "加载ui资源时候出错，请check该资源是否存在!ui_badtex"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UIAtlasManager::resetInstance();
        errors.clear();
        errorHook = manager().errorRaised.connect([this](const std::string& e) { errors.push_back(e); });
        writeAtlas("ui_good");
        writeAtlas(c.name, {"bg"}, c.xml, c.texture);
        if (c.garbage) writeFile(UIAtlasManager::basePathOf(c.name) + ".atf", c.garbage);

        Probe& broken = onStage({c.name});
        Probe& healthy = onStage({"ui_good"});
        turns(3);
        EXPECT_EQ(errors, (std::vector<std::string>{c.error}));
        EXPECT_EQ(broken.initUICount, 0);
        EXPECT_EQ(healthy.initUICount, 1);
        EXPECT_FALSE(manager().nowLoading());
        broken.dispose();
        healthy.dispose();
        turn();
    }
}

TEST_F(UIAtlasManagerTest, AControlGivingUpOnItsBadAtlasLeavesTheNextAtlasLoading) {
    writeAtlas("ui_good");
    writeAtlas("ui_noxml", {"bg"}, false, true);
    Probe& broken = stage->addChild(std::make_unique<Probe>(std::vector<std::string>{"ui_noxml"}, false));
    errorHook = manager().errorRaised.connect([&](const std::string& e) {
        errors.push_back(e);
        broken.dispose();  // the screen closes when its atlas cannot load
    });
    Probe& healthy = onStage({"ui_good"});
    turns(2);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(healthy.initUICount, 1);
}

TEST_F(UIAtlasManagerTest, SharedAtlasIsFreedWithItsLastUser) {
    writeAtlas("ui_a");
    Probe& one = onStage({"ui_a"});
    Probe& two = onStage({"ui_a"});
    turn();
    EXPECT_EQ(one.initUICount + two.initUICount, 2);
    std::weak_ptr<const engine::display::TextureAtlas> atlas = one.getAtlas("ui_a");
    one.dispose();
    EXPECT_TRUE(manager().isLoaded("ui_a"));
    two.dispose();
    EXPECT_TRUE(manager().items().empty());
    EXPECT_EQ(manager().indexLoaded(), 0);
    // Kept decoded among the recently freed until enough others are freed after it.
    EXPECT_TRUE(manager().isKept("ui_a"));
    EXPECT_FALSE(atlas.expired());
    for (std::size_t i = 0; i < UIAtlasManager::RECENT_ATLASES; ++i) {
        const std::string name = "ui_other" + std::to_string(i);
        writeAtlas(name);
        Probe& other = onStage({name});
        turn();
        other.dispose();
    }
    EXPECT_FALSE(manager().isKept("ui_a"));
    EXPECT_TRUE(atlas.expired());
}

// A page shown again finds its atlases kept decoded: they take their turns in the chain after
// the read in flight, as any atlas does (a page is completed after it asked), and come back as
// the very atlases that were freed, not decoded again.
TEST_F(UIAtlasManagerTest, AtlasesOfAControlShownAgainAreTakenFromTheRecentlyFreed) {
    writeAtlas("ui_a");
    writeAtlas("ui_b");
    writeAtlas("ui_c");
    Probe& first = onStage({"ui_a", "ui_b"});
    turns(2);
    EXPECT_EQ(first.initUICount, 1);
    std::shared_ptr<const engine::display::TextureAtlas> freed = first.getAtlas("ui_a");
    first.dispose();
    Probe& reading = onStage({"ui_c"});  // its read in flight
    Probe& again = onStage({"ui_b", "ui_a"});
    EXPECT_EQ(again.initUICount, 0);
    EXPECT_FALSE(manager().isKept("ui_a"));  // in use again
    turn();
    EXPECT_EQ(reading.initUICount, 1);
    EXPECT_EQ(again.initUICount, 0);
    turns(2);
    EXPECT_EQ(again.initUICount, 1);
    EXPECT_EQ(again.getAtlas("ui_a"), freed);
    EXPECT_EQ(manager().indexLoaded(), 3);
    EXPECT_FALSE(manager().nowLoading());
}

TEST_F(UIAtlasManagerTest, DisposingTheOnlyUserOfTheAtlasBeingReadDropsItsBytes) {
    writeAtlas("ui_a");
    writeAtlas("ui_b");
    Probe& reading = onStage({"ui_a"});
    Loading::showLoading();
    reading.dispose();
    turn();
    EXPECT_TRUE(manager().items().empty());
    EXPECT_FALSE(Loading::isLoading());  // nothing waits: the overlay comes down

    Probe& next = onStage({"ui_b"});
    Probe& after = onStage({"ui_a"});
    next.dispose();  // its read is in flight; "ui_a" waits after it
    turn();
    EXPECT_EQ(reads, (std::vector<std::string>{"ui_a", "ui_b", "ui_a"}));
    turn();
    EXPECT_EQ(after.initUICount, 1);
}

TEST_F(UIAtlasManagerTest, ReleasingLoadedAtlasesBeforeTheLoadingPositionKeepsItOnTheSameWaitingAtlas) {
    for (const char* name : {"ui_a", "ui_b", "ui_c"}) writeAtlas(name);
    Probe& a = onStage({"ui_a"});
    Probe& b = onStage({"ui_b"});
    turns(2);
    Probe& c = onStage({"ui_c"});
    EXPECT_EQ(manager().indexLoaded(), 2);
    a.dispose();
    b.dispose();
    EXPECT_EQ(manager().indexLoaded(), 0);
    EXPECT_EQ(c.getAtlas("ui_c"), nullptr);  // still waiting
    turn();
    EXPECT_EQ(c.initUICount, 1);
    EXPECT_EQ(manager().indexLoaded(), 1);
}

TEST_F(UIAtlasManagerTest, GetAtlasWithoutRegistrationRaisesTheError) {
    Probe stranger({}, false);
    EXPECT_EQ(manager().getAtlas(stranger, "ui_a"), nullptr);
    EXPECT_EQ(errors, (std::vector<std::string>{"还没有add，不能够得到atlas的引用,atlasName=ui_a"}));
}

TEST_F(UIAtlasManagerTest, BytesArrivingAfterTheControlIsDestroyedCallNothing) {
    writeAtlas("ui_a");
    auto owned = std::make_unique<Probe>(std::vector<std::string>{"ui_a"});
    Probe* raw = owned.get();
    stage->addChild(std::move(owned));
    stage->removeChild(*raw, true);  // destroyed with the graveyard, never disposed by hand
    engine::core::Graveyard::instance().flush();
    turn();
    EXPECT_TRUE(manager().items().empty());
    EXPECT_FALSE(manager().nowLoading());
}

// A control is completed only while it holds its load; dropping it leaves the atlases loading
// for the others, and a later load of the same control takes over.
TEST_F(UIAtlasManagerTest, DroppedLoadHandleCompletesNothing) {
    writeAtlas("ui_a");
    Probe& kept = onStage({"ui_a"});
    Probe dropped({"ui_a"}, false);
    dropped.addAtlas("ui_a");
    auto waiting = manager().load(dropped);
    EXPECT_TRUE(waiting.connected());
    waiting.disconnect();
    Probe reloaded({"ui_a"}, false);
    reloaded.addAtlas("ui_a");
    auto earlier = manager().load(reloaded);
    auto later = manager().load(reloaded);
    earlier.disconnect();
    turn();
    EXPECT_EQ(kept.initUICount, 1);
    EXPECT_EQ(dropped.initUICount, 0);
    EXPECT_EQ(reloaded.initUICount, 1);
    EXPECT_FALSE(later.connected());  // done with once the control was completed
    EXPECT_EQ(reads.size(), 1u);
}

}  // namespace
