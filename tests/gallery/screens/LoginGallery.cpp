// The login page's server list and the account form pages.
#include "client/ui/displays/login/LoginPage.h"
#include "engine/codec/Json.h"
#include "gallery/GalleryFixture.h"

namespace gallery {
namespace {

using client::ui::displays::login::LoginPage;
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
}

}  // namespace
}  // namespace gallery
