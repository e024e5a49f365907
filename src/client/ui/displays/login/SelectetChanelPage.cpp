/*
 * Lays out the server list in a scroll container and turns a tap on a button into a login on that
 * server. The page keeps its own channel data, from which initUI builds a recent section and a
 * full one below it. A taken tap fills in the session's server values, then sends the requests and
 * switches automatic connecting off. Disposing the page switches it on again, with _entering
 * recording whether a tap was taken at all.
 */
#include "client/ui/displays/login/SelectetChanelPage.h"

#include "client/GlobalVars.h"
#include "client/Session.h"
#include "client/game/GameClient.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/croe/GameHandle.h"
#include "client/net/data/JsonMember.h"
#include "client/platforms/IPlatform.h"
#include "client/platforms/PlatformConfig.h"
#include "client/platforms/PlatformConstants.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/NoticeDataManager.h"
#include "client/ui/displays/login/ChannelButton.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/DesignSize.h"
#include "client/utils/Constants.h"
#include "engine/display/Image.h"
#include "engine/ui/ScrollContainer.h"

namespace client::ui::displays::login {

using components::Loading;
using kit::Builder;
using utils::Constants;

namespace {

constexpr kit::DesignSize SIZE{SelectetChanelPage::WIDTH, SelectetChanelPage::HEIGHT};
// Taken off on both sides, so the content is 588 - 2 * 24 = 540 wide.
constexpr float FRAME_INSET = 24;
constexpr float HEADER_GAP = 10;
constexpr float ROW_GAP = 12;
constexpr float COLUMN_GAP = 16;

}  // namespace

SelectetChanelPage::SelectetChanelPage(engine::codec::Json channelData) : _channelData(std::move(channelData)) {}

SelectetChanelPage::~SelectetChanelPage() = default;

float SelectetChanelPage::cWidth() const { return SIZE.stageWidth(); }
float SelectetChanelPage::cHeight() const { return SIZE.stageHeight(); }

void SelectetChanelPage::initialize() {
    VJBaseControl::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

void SelectetChanelPage::initUI() {
    // The busy overlay has to go before the player can choose, and touchBtnHandler later reads the
    // overlay as a sign of a login under way.
    Loading::hideLoading();
    const Atlas atlas = getAtlas(ATLAS);
    const Builder build(*this, atlas, _subscriptions, {0, 0, WIDTH, HEIGHT});
    build.image("border", kit::at(0, 0));
    auto made = std::make_unique<engine::ui::ScrollContainer>();
    made->setHorizontalScrollPolicy(engine::ui::ScrollPolicy::OFF);
    made->setVerticalScrollPolicy(engine::ui::ScrollPolicy::AUTO);
    _scroller = &build.fit(std::move(made), kit::area().inset(FRAME_INSET));

    const ChannelList list(_channelData);
    // Each section returns where it ended, so the full list starts below however many recent
    // servers there are.
    float top = addSection("text_denglu", list.recent(), 0);
    addSection("text_all", list.all(), top + ROW_GAP);
}

// The header centred, then the section's buttons two a row; returns the section's bottom.
float SelectetChanelPage::addSection(const char* header, const std::vector<ChannelList::Entry>& entries, float top) {
    engine::ui::ScrollContainer* scroller = _scroller.get();
    const Atlas atlas = getAtlas(ATLAS);
    // The scroller's content, in design pixels across its inner width.
    const Builder content(scroller->viewPort(), atlas, _subscriptions, {0, 0, WIDTH - 2 * FRAME_INSET, 0});
    const Builder::Size headerSize = content.regionSize(header);
    // A missing header picture is skipped, and the buttons are placed from the measured header
    // size either way.
    if (auto* image = scroller->addContent(content.picture(header)))
        content.moveTo(*image, kit::topCentre(0, top), headerSize);
    const float y = top + headerSize.height + HEADER_GAP;
    const Builder::Size cell = content.regionSize("chanel_upSkin");
    // Two buttons a row, the pair centred.
    const float left = content.position(kit::topCentre(), {2 * cell.width + COLUMN_GAP, 0}).x;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto button = std::make_unique<ChannelButton>(
            entries[i].server, atlas, [this](const engine::codec::Json& entry) { return touchBtnHandler(entry); });
        // With cells 250 by 60 the pair is 516 wide, so left is 12 in a width of 540. Entry 3 then
        // goes to column 1 of row 1, at x 278 and 72 below y.
        const float x = left + float(i % 2) * (cell.width + COLUMN_GAP);
        const float rowY = y + float(i / 2) * (cell.height + ROW_GAP);
        if (auto* added = scroller->addContent(std::move(button))) content.moveTo(*added, kit::at(x, rowY), cell);
    }
    // Rounds up so that an odd last button counts as a full row: 5 entries take 3 rows. No entries
    // give 0 rows, and the section ends right below its header gap.
    const std::size_t rows = (entries.size() + 1) / 2;
    return y + float(rows) * (cell.height + ROW_GAP);
}

// The scroller also holds the section headers, so the cast picks out the buttons; without a
// scroller the result is empty.
std::vector<ChannelButton*> SelectetChanelPage::buttons() const {
    std::vector<ChannelButton*> found;
    if (engine::ui::ScrollContainer* scroller = _scroller.get())
        for (int i = 0; i < scroller->numContent(); ++i)
            if (auto* button = dynamic_cast<ChannelButton*>(scroller->contentAt(i))) found.push_back(button);
    return found;
}

bool SelectetChanelPage::touchBtnHandler(const engine::codec::Json& entry) {
    // One command login at a time: a tap while the last one waits for its answer is dropped.
    if (_entering && Loading::isLoading()) return false;
    // Stays set for the rest of the page's life. Once the overlay is down the test above lets a
    // new tap through, so the player can try again.
    _entering = true;
    // The session values first: everything called below reads them.
    GlobalVars::serverId() = net::data::textOf(entry, "server_id");
    GlobalVars::serverName() = net::data::textOf(entry, "name");
    Constants::setServer(entry);
    game::GameClient& client = game::GameClient::inst();
    client.requestEnterGame();
    client.requestWriteRecentChannel(net::data::textOf(entry, "channel"), GlobalVars::openId());
    client.isAutoConnected = false;
    // Platform start-up is run from here only for the App Store flag.
    if (platforms::PlatformConstants::platformFlag == platforms::PlatformConstants::PLATFORM_AppStore)
        platforms::PlatformConfig::platform().platformInit();
    if (const auto& notices = croe::GameHandle::getInstance().data().noticeData) notices->loadGongGao();
    // Tells the button that its tap was taken, as opposed to the false of a dropped one.
    return true;
}

void SelectetChanelPage::dispose() {
    // A repeated call must not reach the flag below, or it could switch automatic connecting on
    // again after something else had turned it off.
    if (disposed()) return;
    // Back to connecting again by itself once the list is gone; only a tap here turned it off.
    if (_entering && Session::find()) game::GameClient::inst().isAutoConnected = true;
    VJBaseControl::dispose();
}

}  // namespace client::ui::displays::login
