// The settings page with every row a channel and the switches can list, with its social block,
// and its about and help views.
#include "client/GlobalVars.h"
#include "client/net/data/SwitchSetting.h"
#include "client/ui/displays/setting/SettingPage.h"
#include "engine/testing/TouchHelpers.h"
#include "engine/ui/Scroller.h"
#include "gallery/GalleryFixture.h"

namespace gallery {
namespace {

using client::ui::displays::setting::SettingPage;

// The null check stops the test before the view is called on a page that did not open.
GALLERY_SCREEN(SettingPage, about) {
    showPage("0108");
    SettingPage* settings = page<SettingPage>();
    ASSERT_NE(settings, nullptr);
    settings->showAboutView();
    settleFrames(500);
}

// Replaces the shared settings object instead of editing it, so flags set by an earlier screen are
// dropped. Call it before showPage, so the page opens with these switches in place.
void switchEverythingOn() {
    auto switches = std::make_shared<client::net::data::SwitchSetting>();
    switches->fromObject({{"openCDKEY", true}, {"openInv", true}, {"openFeedback", true}, {"openQQ", true}});
    client::GlobalVars::setting() = switches;
}

GALLERY_SCREEN(SettingPage, everyRow) {
    switchEverythingOn();
    showPage("0108");
    ASSERT_NE(page<SettingPage>(), nullptr);
}

// A drag up the rows scrolls the list to its last rows.
GALLERY_SCREEN(SettingPage, scrolledToTheEnd) {
    switchEverythingOn();
    showPage("0108");
    SettingPage* settings = page<SettingPage>();
    ASSERT_NE(settings, nullptr);
    auto* list = dynamic_cast<engine::ui::Scroller*>(settings->content());
    ASSERT_NE(list, nullptr);
    // Layout has to be brought up to date first, since the scroll range read next depends on
    // measured rows.
    engine::testing::validateAll(*stage);
    // With a range of 0 the final check would pass without any scrolling.
    ASSERT_GT(list->maxVerticalScrollPosition(), 0) << "more rows than the panel holds";
    // The finger moves 500 units up, from y 600 to y 100; the long settle then lets the movement
    // end before the position is compared.
    engine::testing::drag(*stage, {320, 600}, {320, 100});
    settleFrames(2000);
    EXPECT_NEAR(list->verticalScrollPosition(), list->maxVerticalScrollPosition(), 1);
}

GALLERY_SCREEN(SettingPage, help) {
    showPage("0108");
    SettingPage* settings = page<SettingPage>();
    ASSERT_NE(settings, nullptr);
    settings->showHelpView();
    settleFrames(500);
}

GALLERY_SCREEN(SettingPage, socialBlock) {
    // Only a missing settings object is created, so switches that are already set keep their
    // values.
    if (!client::GlobalVars::setting())
        client::GlobalVars::setting() = std::make_shared<client::net::data::SwitchSetting>();
    client::GlobalVars::setting()->openWeiXin = true;
    // This is a static member, so the value outlives this screen.
    SettingPage::weiXinHandle = "tolvane";
    showPage("0108");
    ASSERT_NE(page<SettingPage>(), nullptr);
}

}  // namespace
}  // namespace gallery
