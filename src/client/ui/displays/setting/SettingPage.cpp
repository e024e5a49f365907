/*
 * Builds the settings page below the shared top bar and swaps one view at a time into it: the list
 * of rows, the about view or the help view. initUI() lays the tab panel, the return button and the
 * optional social block first, because they settle _contentTop, from which the place of each view
 * is worked out. Views change through showContent(), which keeps the title, the return button and
 * _view in step. Taps on rows come back to onRowTouch(), which swaps the view, opens a pop-up or
 * hands over to the platform.
 */
#include "client/ui/displays/setting/SettingPage.h"

#include "client/GlobalVars.h"
#include "client/game/GameClient.h"
#include "client/net/data/SwitchSetting.h"
#include "client/platforms/IPlatform.h"
#include "client/platforms/PlatformConfig.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLTitlePanel.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/displays/pop/CDKeyWindow.h"
#include "client/ui/displays/pop/GongGaoPopWindow.h"
#include "client/ui/displays/pop/InvitationCodeWindow.h"
#include "client/ui/displays/setting/AboutPage.h"
#include "client/ui/displays/setting/HelpPage.h"
#include "client/ui/displays/setting/SettingItemRender.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/TitledBoard.h"
#include "client/ui/kit/LayerColumn.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"
#include "client/utils/Constants.h"
#include "client/welcome/UIConfig.h"
#include "engine/app/SystemBrowser.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "engine/net/Url.h"
#include "engine/ui/Control.h"

namespace client::ui::displays::setting {

namespace {

using kit::Builder;
using utils::Constants;

constexpr const char* TXT_SETTING = "txt_setting";
constexpr const char* TXT_ABOUT = "txt_about";
constexpr const char* TXT_HELP = "txt_help";
constexpr float ABOUT_HEIGHT = 400;
// The tab panel's title row, above the views.
constexpr float TAB_ROW = 80;
// The views' distance from the stage's sides, the rows' gap and the least height of a list.
constexpr float SIDE = 25;
constexpr float ROW_GAP = 5;
constexpr float MIN_LIST_HEIGHT = 100;
constexpr float PANEL_FOOT = 20;

}  // namespace

// Both start empty. The address is read at each tap, and an empty one makes the tap do nothing;
// the handle is read once, when the social block is built, so it has to be set before that.
std::string SettingPage::weiXinUrl;
std::string SettingPage::weiXinHandle;

SettingPage::SettingPage() : UIWindow(1) { addAtlas(ATLAS); }

SettingPage::~SettingPage() = default;

// Each value is encoded on its own before the parts are joined, so that a "&" inside one can't
// start a new parameter: "a&b" goes out as "a%26b".
std::string SettingPage::feedbackUrl() {
    return Constants::Config_BaseURL + "faqin.php?_session=" + engine::net::Url::encode(GlobalVars::openId()) +
           "&server_id=" + engine::net::Url::encode(GlobalVars::serverId());
}

void SettingPage::initialize() {
    UIWindow::initialize();
    loadAtlas();
}

// The order counts: _atlas is fetched before the first onPanel(), whose builder takes it, and the
// social block is made before the first list, because it moves _contentTop down.
void SettingPage::initUI() {
    UIWindow::initUI();
    _atlas = getAtlas(ATLAS);
    // The tab panel stands under the shared top bar, as on the other titled pages; the page's
    // parts are placed on it.
    auto panel = std::make_unique<components::KLTitlePanel>();
    panel->setTouchable(false);
    panel->setY(kit::titledPageTop());
    auto& tabPanel = addChild(std::move(panel));
    _tabPanel = &tabPanel;
    _contentTop = TAB_ROW;

    const Builder page = onPanel();
    kit::Look back{.up = "btn_back", .down = "btn_back_down", .skins = GameUI::atlas_icon3()};
    components::KLButton& button = page.button(back, kit::topRight(-10, 10), [this] { showSettingList(); });
    // Hidden at first: the button leads back to the list, so showContent() shows it only for the
    // other views.
    button.setVisible(false);
    _btnReturn = &button;

    // A null setting counts as the social block being switched off.
    const auto& setting = GlobalVars::setting();
    if (setting && setting->openWeiXin) makeSocialBlock();
    showSettingList();
}

void SettingPage::makeSocialBlock() {
    // The button, the picture and the two lines, centred together under the tab panel.
    const Builder page = onPanel();
    auto block = page.row(kit::topCentre(0, TAB_ROW), 0);
    block.align(engine::ui::Align::Center);
    _weixinBtn = &block.button({.up = "weixin_up", .down = "weixin_down", .skins = _atlas}, [] {
        if (!weiXinUrl.empty()) engine::app::openUrl(weiXinUrl);
    });
    block.image("weixin_skin");
    // Light, as the page's other texts on its dark ground.
    kit::TextStyle style = kit::styles::rowLabel();
    style.font = "Verdana";
    block.text("获取游戏最新情报\n关注微信：" + weiXinHandle, {260, kit::styles::lineHeight(style) * 2}, style)
        .setTouchable(false);
    // The views start 10 below the block: one 120 high gives 80 + 120 + 10 = 210. The size is read
    // after the last part is in, so that it covers the button, the picture and the text.
    _contentTop = TAB_ROW + block.size().height + 10;
}

// The name is that of a picture in the atlas, not a text to show. The former picture is removed
// first, or the two would lie over each other.
void SettingPage::setTitle(const std::string& name) {
    if (auto* old = _title.get()) old->removeFromParent(true);
    _titleName = name;
    const Builder page = onPanel();
    _title = page.image(name, kit::at(20, 10));
}

kit::Box SettingPage::contentBox() {
    // Below the parts above, 25 in from the sides, ending inside the tab panel's background so
    // that the lists scroll within it.
    const Builder page = onPanel();
    // If the tab panel is gone, the page's own height stands in for it. With a panel 900 high and
    // no social block, the height left is 900 - 20 - 80 = 800.
    components::KLTitlePanel* tabs = _tabPanel.get();
    const float panel = tabs ? Builder::sizeOf(*tabs).height : page.height();
    return {SIDE, _contentTop, page.width() - 2 * SIDE, panel - PANEL_FOOT - _contentTop};
}

// Takes ownership of the view and hands it to the page. The former view is removed before the new
// one is added, so the page holds at most one. The view is only positioned here: its size has to
// be set by the caller.
void SettingPage::showContent(std::unique_ptr<engine::display::DisplayObject> content, View view,
                              const std::string& title) {
    if (auto* old = _content.get()) old->removeFromParent(true);
    _content.reset();
    setTitle(title);
    if (auto* back = _btnReturn.get()) back->setVisible(view != View::LIST);
    const Builder page = onPanel();
    auto& shown = addChild(std::move(content));
    page.moveTo(shown, kit::at(SIDE, _contentTop), {});
    _content = &shown;
    _view = view;
}

// Sizes a view before it is placed; anything that isn't a Control keeps its size. The height never
// drops below 100: where only 60 are left, the list is still 100 high.
void SettingPage::sizeToContent(engine::display::DisplayObject& scroller) {
    const kit::Box box = contentBox();
    if (dynamic_cast<engine::ui::Control*>(&scroller))
        onPanel().fitTo(scroller, {box.x, box.y, box.width, std::max(box.height, MIN_LIST_HEIGHT)});
}

// Made anew on each call, so it carries the atlas as it is then. Offsets given to it count from
// the tab panel's top, not from the stage's.
Builder SettingPage::onPanel() {
    return Builder(*this, _atlas, _subscriptions, kit::board(kit::titledPageTopDesign()));
}

// The list is built afresh on each call, also on the way back from another view, because
// showContent() has dropped the former one. GetTypes() is asked again each time and settles which
// rows appear and in what order.
void SettingPage::showSettingList() {
    using common::layerScrollController::LayerScrollContainer;
    auto list = std::make_unique<LayerScrollContainer>();
    sizeToContent(*list);
    list->setHorizontalScrollPolicy(engine::ui::ScrollPolicy::OFF);
    kit::LayerColumn column(*list, ROW_GAP);
    for (const std::string& type : SettingItemRender::GetTypes()) {
        auto row = components::KLLayerElementRender::make<SettingItemRender>(type, _atlas);
        // Each row reports its own type, so one handler serves them all.
        row->touchFun = [this](const std::string& tapped) { onRowTouch(tapped); };
        column.add(std::move(row));
    }
    list->unTouchableAllLayerExcept({SettingItemRender::LAYER_BTN, SettingItemRender::LAYER_BG});
    list->flattenAllLayersExcept({SettingItemRender::LAYER_BTN});
    showContent(std::move(list), View::LIST, TXT_SETTING);
}

// The about view takes its size through its constructor, the box's width and a fixed height of
// 400, and so needs no sizeToContent().
void SettingPage::showAboutView() {
    showContent(std::make_unique<AboutPage>(contentBox().width, ABOUT_HEIGHT), View::ABOUT, TXT_ABOUT);
}

void SettingPage::showHelpView() {
    auto help = std::make_unique<HelpPage>();
    sizeToContent(*help);
    showContent(std::move(help), View::HELP, TXT_HELP);
}

// A type without a branch here does nothing, so a new kind of row needs its own branch before a
// tap on it has an effect.
void SettingPage::onRowTouch(const std::string& type) {
    platforms::IPlatform& platform = platforms::PlatformConfig::platform();
    if (type == SettingItemRender::SYSTEM_NOTICE) {
        pop::GongGaoPopWindow::open();
    } else if (type == SettingItemRender::TYPE_HELP) {
        showHelpView();
    } else if (type == SettingItemRender::TYPE_ABOUT) {
        showAboutView();
    } else if (type == SettingItemRender::CHANGE_PASSWORD) {
        if (GameUI* ui = GameUI::current()) ui->swapPage(data::KLUiType::MODIFY_PASSWORD_PAGE);
    } else if (type == SettingItemRender::USER_CENTER) {
        // Connected before the platform is called: a logout reported during the call itself would
        // otherwise go unheard. The account switch below keeps the same order.
        watchLogout();
        platform.userCenter();
    } else if (type == SettingItemRender::SWITCH_ACCOUNT) {
        watchLogout();
        platform.switchAccount();
    } else if (type == SettingItemRender::TYPE_BBS) {
        platform.bbs();
    } else if (type == SettingItemRender::FEEDBACK) {
        // The address carries the player's session: it is opened, never written to a trace.
        engine::app::openUrl(feedbackUrl());
    } else if (type == SettingItemRender::CD_KEY) {
        components::KLPopUpManager::addPopUp(std::make_unique<pop::CDKeyWindow>());
    } else if (type == SettingItemRender::INVPRIZE_KEY) {
        components::KLPopUpManager::addPopUp(std::make_unique<pop::InvitationCodeWindow>());
    }
}

// The connection is kept in _logout so that logout() and dispose() can cut it; the callback
// captures this page and must not outlive it.
void SettingPage::watchLogout() {
    _logout = platforms::PlatformConfig::platform().logoutCallback([this] { logout(); });
}

void SettingPage::logout() {
    // Cut first, so that a second report from the platform can't start the logout again.
    _logout.disconnect();
    // The command client drops its posts in flight, the login's state goes and the login page
    // comes back.
    game::GameClient::inst().logout();
}

// A repeated call returns at once. The logout callback and the view go while the page is still
// whole, before the base class takes it down.
void SettingPage::dispose() {
    if (disposed()) return;
    _logout.disconnect();
    if (auto* content = _content.get()) content->removeFromParent(true);
    _content.reset();
    UIWindow::dispose();
}

}  // namespace client::ui::displays::setting
