// The settings page's about view.
#include "client/ui/displays/setting/SettingPage.h"
#include "gallery/GalleryFixture.h"

namespace gallery {
namespace {

using client::ui::displays::setting::SettingPage;

GALLERY_SCREEN(SettingPage, about) {
    showPage("0108");
    SettingPage* settings = page<SettingPage>();
    ASSERT_NE(settings, nullptr);
    settings->showAboutView();
    settleFrames(500);
}

}  // namespace
}  // namespace gallery
