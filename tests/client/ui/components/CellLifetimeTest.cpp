/*
 * Follows pictures that arrive late: into a live cell, a disposed cell, a destroyed screen and a
 * cell that is already flattened. Cells ask for their picture when they are built, and pump() lets
 * the loading finish, so whatever a test does between the two happens while the load is under way.
 * The graveyard is flushed by hand to choose the moment at which disposed cells are destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CellFixture.h"
#include "client/common/image/ResTextureImageBase.h"
#include "client/ui/components/ItemIcon2.h"
#include "client/ui/components/SkillIcon.h"
#include "engine/core/Graveyard.h"
#include "engine/display/Screen.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"

namespace {

using namespace client::ui::components;
using client::common::image::ResTextureImageBase;
using client::common::image::ResTexturePool;

class CellLifetimeTest : public cells::CellFixture {
protected:
    void SetUp() override {
        CellFixture::SetUp();
        writeIconAtlas("ZhuangBei/smallIcon_0", {"e1"});
        writeTable("ZhuangBei", {{"22010001", {{"aptitude", 3}, {"smallIcon", {{"texture", "e1"}}}}}});
    }
};

// A screen as the screens hold their icons: a pool opened with it and cells drawn from it.
struct IconScreen : engine::display::Sprite {
    // Keeps the pointer for the callback, so the counter must outlive the screen. As a member of
    // the derived struct, the pool handle is released before the Sprite base.
    explicit IconScreen(int* arrivals) : pool(ResTexturePool::getInstance().addOnePool([arrivals] { ++*arrivals; })) {}
    ResTexturePool::Handle pool;
};

// The cast is not checked: the cell must hold a pool picture, not an atlas image or no icon.
ResTextureImageBase& pictureOf(const KLCell& cell) { return *dynamic_cast<ResTextureImageBase*>(cell.icon()); }

TEST_F(CellLifetimeTest, APictureLandingInALiveCellShowsAndOneLandingInADisposedCellDoesNothing) {
    int arrivals = 0;
    IconScreen screen(&arrivals);
    auto& live = screen.addChild(std::make_unique<ItemIcon2>(22010001, screen.pool.id()));
    auto& gone = screen.addChild(std::make_unique<ItemIcon2>(22010001, screen.pool.id()));
    ResTextureImageBase& goneIcon = pictureOf(gone);
    gone.dispose();  // while its atlas is still loading
    pump();
    EXPECT_TRUE(pictureOf(live).atlasExist());
    EXPECT_TRUE(live.isFlattened());
    // Has to be read before the flush below, which destroys the disposed cell and its icon with
    // it.
    EXPECT_FALSE(goneIcon.atlasExist());
    engine::core::Graveyard::instance().flush();
    EXPECT_EQ(screen.numChildren(), 1);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(CellLifetimeTest, AScreenGoneWhileItsIconsLoadReleasesItsPoolAndHearsNothing) {
    int arrivals = 0;
    auto screen = std::make_unique<IconScreen>(&arrivals);
    // Copied out because the handle is gone once the screen is reset, and the pool is looked up by
    // this id afterwards.
    const int id = screen->pool.id();
    screen->addChild(std::make_unique<ItemIcon2>(22010001, id));
    screen->addChild(std::make_unique<SkillIcon>(21000005, id));
    screen.reset();
    engine::core::Graveyard::instance().flush();
    EXPECT_EQ(ResTexturePool::getInstance().getPoolByIndex(id), nullptr);
    pump();
    EXPECT_EQ(arrivals, 0);
    EXPECT_EQ(&ResTexturePool::getInstance().currentPool(), ResTexturePool::getInstance().getPoolByIndex(0));
}

TEST_F(CellLifetimeTest, APictureThatLandsAfterTheCellWasFlattenedStillShows) {
    // An opaque red icon atlas in place of the fixture's transparent one.
    std::vector<std::uint8_t> red;
    for (int i = 0; i < 16; ++i)
        red.insert(red.end(), {255, 255, 0, 0, 0, 0, 0, 0, 0x00, 0xF8, 0x00, 0xF8, 0, 0, 0, 0});
    writeIconAtlas("ZhuangBei/smallIcon_0", {"e1"}, red);

    auto screen = engine::display::Screen::headless(64, 64);
    engine::display::Stage stage(64, 64);
    stage.setColor(0x000000);
    auto pool = ResTexturePool::getInstance().addOnePool();
    auto& cell = stage.addChild(std::make_unique<ItemIcon2>(22010001, pool.id()));
    auto centre = [&] {
        stage.render(screen->renderer());
        const auto px = engine::display::Screen::readPixels(screen->renderer());
        // Reads the middle of the 50-pixel cell. The shift drops the lowest byte and leaves red,
        // green and blue, so 0xffffffff becomes 0xffffff.
        return engine::display::Screen::pixelAt(*px, 25, 25) >> 8;
    };
    EXPECT_EQ(centre(), 0xffffffu);  // the white frame, nothing over it yet
    // Checked before the load is pumped, to be sure that the picture lands after the flattening.
    ASSERT_TRUE(cell.isFlattened());
    pump();
    const std::uint32_t shown = centre();
    EXPECT_EQ(shown >> 16, 0xffu);  // the red picture, drawn in the flattened cell
    // The shift binds tighter than the mask, so this is the green byte: 0xff0000 gives 0, white
    // would give 0xff and fail.
    EXPECT_LT(shown >> 8 & 0xff, 0x80u);
}

}  // namespace
