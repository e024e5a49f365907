// The login page's server list, the account form pages and the choice of the first crew member.
#include <functional>

#include "client/ui/components/KLButton.h"
#include "client/ui/displays/login/ChannelButton.h"
#include "client/ui/displays/login/LoginPage.h"
#include "client/ui/displays/login/SelectPlayerPage.h"
#include "engine/codec/Json.h"
#include "engine/display/Image.h"
#include "gallery/GalleryFixture.h"

namespace gallery {
namespace {

using client::ui::displays::login::ChannelButton;
using client::ui::displays::login::LoginPage;
using client::ui::displays::login::SelectPlayerPage;
using Json = engine::codec::Json;

GALLERY_SCREEN(LoginPage, servers) {
    showPage("00");
    LoginPage* login = page<LoginPage>();
    ASSERT_NE(login, nullptr);
    Json servers = Json::object();
    const char* badges[] = {"xinfu", "baoman", "tuijian", "weihu", ""};
    for (int channel = 1; channel <= 5; ++channel) {
        Json entry = {{"server_id", 1000 + channel}, {"name", "第" + std::to_string(channel) + "区 远航"}};
        if (*badges[channel - 1]) entry[badges[channel - 1]] = 1;
        servers[std::to_string(channel)] = entry;
    }
    login->showChanelView({{"last_login", 3}, {"logined", Json::array({3, 1})}, {"servers", servers}});
    settleFrames();
    // The badges' words are checked against the server names beside them.
    std::function<void(engine::display::DisplayObject&)> markBadges = [&](engine::display::DisplayObject& o) {
        auto* c = dynamic_cast<engine::display::DisplayObjectContainer*>(&o);
        for (int i = 0; c && i < c->numChildren(); ++i) {
            engine::display::DisplayObject* child = c->getChildAt(i);
            if (dynamic_cast<ChannelButton*>(c) && dynamic_cast<engine::display::Image*>(child))
                pictureWords(*child, "badge");
            else if (child)
                markBadges(*child);
        }
    };
    markBadges(*stage);
}

// The middle slot picked: its four values and its OK button show in place of its wish.
GALLERY_SCREEN(SelectPlayerPage, secondSlotSelected) {
    showPage("08");
    settleFrames(int(SelectPlayerPage::PAGE_FADE_SECONDS * 1000));
    auto* choice = page<SelectPlayerPage>();
    ASSERT_NE(choice, nullptr);
    ASSERT_TRUE(tapOn(choice->slots()[1].portrait.get()));
    settleFrames(300);
    ASSERT_EQ(choice->selected(), 1);
}

}  // namespace
}  // namespace gallery
