/*
 * Checks when icon atlases are loaded, shared, retried and freed as texture pools open and close.
 * An icon asks for its atlas when it is created in a pool; the fixture's reader logs the file
 * reads, and turn() or pump() runs the completions, so a test can look at the state between two
 * loads. The pool manager is a singleton that IconFixture resets around each test, and tests that
 * loop over cases reset it again themselves.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <vector>

#include "IconFixture.h"
#include "client/common/image/RIFaceIcon.h"
#include "client/common/image/ResTexturePoolItem.h"
#include "client/common/image/ResTexturePoolNeed.h"
#include "engine/display/TextureSource.h"

namespace {

using client::common::image::ResTexturePool;
using client::common::image::RIFaceIcon;
using engine::display::TextureSource;

class ResTexturePoolTest : public icons::IconFixture {
protected:
    void SetUp() override {
        IconFixture::SetUp();
        // Face ids 1 to 3 live in the atlases Face/icon/icon_1 to icon_3.
        writeTable("Face", {{"1", {{"icon", {{"texture", "f1"}}}}},
                            {"2", {{"icon", {{"texture", "f2"}}}}},
                            {"3", {{"icon", {{"texture", "f3"}}}}},
                            {"11", {{"icon", {{"texture", "f11"}}}}}});
        // Each atlas holds the regions of all four faces, so an icon that stays empty does so
        // because its atlas did not load, not for want of a region.
        for (int i = 0; i < 4; ++i) writeIconAtlas("Face/icon/icon_" + std::to_string(i), {"f1", "f2", "f3", "f11"});
    }
    ResTexturePool& pools() { return ResTexturePool::getInstance(); }
    // Keeps icons in creation order, so icons[10] is the eleventh one made. The icons live on the
    // heap, so references from icon() survive the growth of the vector, but not an erase or clear
    // of their entry.
    std::vector<std::unique_ptr<RIFaceIcon>> icons;
    RIFaceIcon& icon(long long id, int pool) { return *icons.emplace_back(std::make_unique<RIFaceIcon>(id, pool)); }
};

TEST_F(ResTexturePoolTest, PoolIdsCountUpAndIconsJoinTheTopOpenPool) {
    auto one = pools().addOnePool(), two = pools().addOnePool(), three = pools().addOnePool();
    // Ids start at 1 because 0 is the base pool, which exists without being added.
    EXPECT_EQ(std::vector<int>({one.id(), two.id(), three.id()}), std::vector<int>({1, 2, 3}));
    // Resetting the handle releases its pool while the pool above it stays open.
    two.reset();
    EXPECT_EQ(pools().getPoolByIndex(2), nullptr);
    // -1 names no pool, so the icon joins the top one, 3.
    EXPECT_EQ(icon(1, -1).poolItem(), 3);
    EXPECT_EQ(icon(2, 2).poolItem(), 3);  // a released id joins the top pool
    EXPECT_EQ(icon(3, 1).poolItem(), 1);
    auto four = pools().addOnePool();
    // A released id is not handed out again: the new pool is 4, not 2, so an old id cannot come to
    // mean a different pool.
    EXPECT_EQ(four.id(), 4);
    EXPECT_EQ(pools().currentPool().index(), 4);
    pools().releaseOnePool(0);  // never the base pool
    pools().releaseOnePool(2);  // released already
    EXPECT_NE(pools().getPoolByIndex(0), nullptr);
    EXPECT_EQ(pools().currentPool().index(), 4);
}

TEST_F(ResTexturePoolTest, IconsOfOnePathShareOneLoadAndAtlasesLoadOneAtATime) {
    int ok = 0;
    auto pool = pools().addOnePool([&] { ++ok; });
    // Face 11 has its own row and region but lives in the same atlas as face 1.
    for (int i = 0; i < 10; ++i) icon(11, pool.id());  // all in Face/icon/icon_1
    icon(2, pool.id());
    icon(3, pool.id());
    EXPECT_EQ(readsOf("Face/icon/icon_1"), 2);  // description and texture, together
    EXPECT_EQ(readsOf("Face/icon/icon_2"), 0);  // waits for the first
    // One turn completes both files of icon_1, which shows its ten icons and starts the load of
    // icon_2.
    turn();
    EXPECT_EQ(readsOf("Face/icon/icon_2"), 2);
    EXPECT_EQ(readsOf("Face/icon/icon_3"), 0);
    EXPECT_TRUE(icons[0]->atlasExist());
    EXPECT_FALSE(icons[10]->atlasExist());
    pump();
    EXPECT_EQ(readsOf("Face/icon/icon_1"), 2);
    for (const auto& i : icons) EXPECT_TRUE(i->atlasExist());
    // The callback waits for the whole queue: three atlases and twelve icons make one call.
    EXPECT_EQ(ok, 1);
    // An icon of a path the pool holds shows at once, and no callback follows.
    EXPECT_TRUE(icon(1, pool.id()).atlasExist());
    pump();
    EXPECT_EQ(ok, 1);
}

TEST_F(ResTexturePoolTest, AFailedAtlasCountsAsDoneAndTheNextOneStillLoads) {
    const auto atlas2 = appDir() / "andResources/texture/Face/icon/icon_2";
    // Each damage hits one file of an atlas that was just written whole. The temporary streams
    // close at the end of their statement, so the damage is on disk before the load starts.
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"texture missing", [&] { std::filesystem::remove(atlas2.string() + ".atf"); }},
        {"description damaged", [&] { std::ofstream(atlas2.string() + ".xml") << "<TextureAtlas><Sub"; }},
        {"texture damaged", [&] { std::ofstream(atlas2.string() + ".atf") << "ATF garbage"; }},
    };
    for (const auto& [what, damage] : damages) {
        SCOPED_TRACE(what);
        ResTexturePool::resetInstance();
        // Writes both files anew, which also undoes the damage of the previous round.
        writeIconAtlas("Face/icon/icon_2", {"f2"});
        damage();
        int ok = 0;
        auto pool = pools().addOnePool([&] { ++ok; });
        auto& a = icon(1, pool.id());
        // The damaged atlas is second of three, so the third shows whether the queue goes on after
        // a failure.
        auto& b = icon(2, pool.id());
        auto& c = icon(3, pool.id());
        pump();
        EXPECT_TRUE(a.atlasExist());
        EXPECT_FALSE(b.atlasExist());
        EXPECT_TRUE(c.atlasExist());
        EXPECT_EQ(ok, 1);
        // The scale is 1 here, as set by IconFixture, so the predicted size is the full 90.
        EXPECT_FLOAT_EQ(b.cWidth(), 90);  // an empty icon keeps its predicted size
        // The failed path is not tried again in this pool.
        const int reads2 = readsOf("Face/icon/icon_2");
        EXPECT_FALSE(icon(2, pool.id()).atlasExist());
        pump();
        EXPECT_EQ(readsOf("Face/icon/icon_2"), reads2);
        EXPECT_EQ(ok, 1);
        icons.clear();
        reads.clear();
    }
}

TEST_F(ResTexturePoolTest, EachFileHasThreeAttempts) {
    struct Case {
        const char* file;
        int failures;
        bool loaded;
        int reads;  // of both files together
    };
    // A file that fails twice loads on its third read, and one that fails three times is given up.
    // Either way it is read three times and the other file once, 3 + 1 = 4, so the loaded flag is
    // what tells the cases apart.
    for (const Case& c :
         {Case{"texture/Face/icon/icon_1.xml", 2, true, 4}, Case{"texture/Face/icon/icon_1.xml", 3, false, 4},
          Case{"texture/Face/icon/icon_1.atf", 3, false, 4}}) {
        SCOPED_TRACE(std::string(c.file) + " x" + std::to_string(c.failures));
        ResTexturePool::resetInstance();
        reads.clear();
        // The key is the path below andResources, the form in which the reader looks it up. The
        // reader counts the number down, so each case sets it afresh.
        failures = {{c.file, c.failures}};
        int ok = 0;
        auto pool = pools().addOnePool([&] { ++ok; });
        auto& i = icon(1, pool.id());
        pump();
        EXPECT_EQ(i.atlasExist(), c.loaded);
        EXPECT_EQ(ok, 1);  // a failed need ends once, like a loaded one
        EXPECT_EQ(readsOf("Face/icon/icon_1"), c.reads);
    }
}

TEST_F(ResTexturePoolTest, ReleasingPoolsFreesTheirOwnAtlases) {
    // Counts are compared with this start value, since other textures may be alive already.
    const auto base = TextureSource::liveCount();
    auto first = pools().addOnePool();
    auto second = pools().addOnePool();
    auto& a = icon(1, first.id());
    auto& b = icon(1, second.id());
    pump();
    EXPECT_TRUE(a.atlasExist());
    EXPECT_TRUE(b.atlasExist());
    EXPECT_EQ(TextureSource::liveCount(), base + 2);  // two pools, two copies
    // The icon goes before its pool. After the erase the reference a is dead, while b stays valid.
    a.dispose();
    icons.erase(icons.begin());
    first.reset();
    // The flush finishes destruction that was put off, so the count below is final.
    engine::core::Graveyard::instance().flush();
    EXPECT_EQ(TextureSource::liveCount(), base + 1);
    EXPECT_TRUE(b.atlasExist());
}

TEST_F(ResTexturePoolTest, AnIconWhosePoolIsReleasedWhileItsAtlasLoadsShowsNothing) {
    const auto base = TextureSource::liveCount();
    int ok = 0;
    auto pool = pools().addOnePool([&] { ++ok; });
    auto& waiting = icon(1, pool.id());
    // The reads have started but no completion has run, so the data arrives for a pool that is
    // gone.
    pool.reset();
    pump();
    engine::core::Graveyard::instance().flush();
    EXPECT_FALSE(waiting.atlasExist());
    EXPECT_EQ(ok, 0);
    // The late data must leave no texture behind.
    EXPECT_EQ(TextureSource::liveCount(), base);
}

TEST_F(ResTexturePoolTest, APoolReleasedFromItsOwnCallbackIsSafe) {
    // Declared before the callback exists, so the callback can capture it and release the pool
    // while the pool is still calling.
    ResTexturePool::Handle pool;
    int ok = 0;
    pool = pools().addOnePool([&] {
        ++ok;
        pool.reset();
    });
    icon(1, pool.id());
    icon(2, pool.id());
    pump();
    engine::core::Graveyard::instance().flush();
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(pools().currentPool().index(), 0);
}

}  // namespace
