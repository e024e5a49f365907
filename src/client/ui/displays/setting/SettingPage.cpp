#include "client/ui/displays/setting/SettingPage.h"

#include "client/FontSize.h"
#include "client/GlobalVars.h"
#include "client/game/GameClient.h"
#include "client/common/KLUtil.h"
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
#include "client/ui/kit/Builder.h"
#include "client/utils/Constants.h"
#include "client/welcome/UIConfig.h"
#include "engine/app/SystemBrowser.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "engine/net/Url.h"
#include "engine/ui/UiEventType.h"

namespace client::ui::displays::setting {

namespace {

using client::common::KLUtil;
using kit::Builder;
using utils::Constants;

constexpr const char* TXT_SETTING = "txt_setting";
constexpr const char* TXT_ABOUT = "txt_about";
constexpr const char* TXT_HELP = "txt_help";
constexpr float ABOUT_HEIGHT = 400;

float layoutScale() { return static_cast<float>(Constants::uiScale()); }

// The main board's height; the whole stage before the bars have set it.
float boardHeight() {
    return static_cast<float>(Constants::MainBoardHeight > 0 ? Constants::MainBoardHeight : Constants::StageHeight);
}

}  // namespace

std::string SettingPage::weiXinUrl;
std::string SettingPage::weiXinHandle;

SettingPage::SettingPage() : UIWindow(1) { addAtlas(ATLAS); }

SettingPage::~SettingPage() = default;

std::string SettingPage::feedbackUrl() {
    return Constants::Config_BaseURL + "faqin.php?_session=" + engine::net::Url::encode(GlobalVars::openId()) +
           "&server_id=" + engine::net::Url::encode(GlobalVars::serverId());
}

void SettingPage::initialize() {
    UIWindow::initialize();
    loadAtlas();
}

void SettingPage::initUI() {
    UIWindow::initUI();
    _atlas = getAtlas(ATLAS);
    const float scale = layoutScale();
    auto panel = std::make_unique<components::KLTitlePanel>();
    panel->setTouchable(false);
    auto& tabPanel = addChild(std::move(panel));
    _tabPanel = &tabPanel;
    _contentTop = 80 * scale;

    const Builder icons(*this, GameUI::atlas_icon3(), _subscriptions);
    const float backX = Builder::stageSize().width - icons.regionSize("btn_back").width - 10;
    engine::ui::Button& back = icons.button("btn_back", backX, 10, [this] { showSettingList(); });
    if (auto down = KLUtil::getImage("btn_back_down", GameUI::atlas_icon3())) back.setDownSkin(std::move(down));
    back.setVisible(false);
    _btnReturn = &back;

    const auto& setting = GlobalVars::setting();
    if (setting && setting->openWeiXin) makeSocialBlock();
    showSettingList();
}

void SettingPage::makeSocialBlock() {
    // The button, the picture and the two lines, centred together under the tab panel.
    const Builder page(*this, _atlas, _subscriptions);
    const Builder::Size button = page.regionSize("weixin_up");
    const Builder::Size skin = page.regionSize("weixin_skin");
    const float textW = 260;
    const float textH = Builder::toDesign(static_cast<float>(FontSize::NORMAL())) * 3;
    const float blockH = std::max({button.height, skin.height, textH});
    const float top = Builder::toDesign(_contentTop);
    float x = (Builder::stageSize().width - button.width - skin.width - textW) / 2;
    engine::ui::Button& weixin = page.button("weixin_up", x, top + (blockH - button.height) / 2, [] {
        if (!weiXinUrl.empty()) engine::app::openUrl(weiXinUrl);
    });
    if (auto down = KLUtil::getImage("weixin_down", _atlas)) weixin.setDownSkin(std::move(down));
    _weixinBtn = &weixin;
    x += button.width;
    page.image("weixin_skin", x, top + (blockH - skin.height) / 2);
    x += skin.width;
    kit::TextStyle style;
    style.size = static_cast<float>(FontSize::NORMAL());
    style.markup = false;
    page.text("获取游戏最新情报\n关注微信：" + weiXinHandle, {x, top + (blockH - textH) / 2, textW, textH}, style)
        .setTouchable(false);
    _contentTop = Builder::px(top + blockH + 10);
}

void SettingPage::setTitle(const std::string& name) {
    if (auto* old = _title.get()) old->removeFromParent(true);
    _titleName = name;
    const Builder page(*this, _atlas, _subscriptions);
    _title = page.image(name, 20, 10);
}

void SettingPage::showContent(std::unique_ptr<engine::display::DisplayObject> content, View view,
                              const std::string& title) {
    if (auto* old = _content.get()) old->removeFromParent(true);
    _content.reset();
    setTitle(title);
    if (auto* back = _btnReturn.get()) back->setVisible(view != View::LIST);
    content->setPosition(25 * layoutScale(), _contentTop);
    _content = &addChild(std::move(content));
    _view = view;
}

void SettingPage::showSettingList() {
    using common::layerScrollController::LayerScrollContainer;
    const float scale = layoutScale();
    auto list = std::make_unique<LayerScrollContainer>();
    const float width = static_cast<float>(Constants::StageWidth) - 50 * scale;
    const float height = boardHeight() - _contentTop - 30 * scale;
    list->setSize(width, std::max(height, 100 * scale));
    list->setHorizontalScrollPolicy(engine::ui::ScrollPolicy::OFF);
    float y = 0;
    for (const std::string& type : SettingItemRender::GetTypes()) {
        auto row = components::KLLayerElementRender::make<SettingItemRender>(type, _atlas);
        row->touchFun = [this](const std::string& tapped) { onRowTouch(tapped); };
        row->setPosition(0, y);
        y += row->renderHeight() + 5 * scale;
        list->addElement(std::move(row));
    }
    list->unTouchableAllLayerExcept({SettingItemRender::LAYER_BTN, SettingItemRender::LAYER_BG});
    list->flattenAllLayersExcept({SettingItemRender::LAYER_BTN});
    showContent(std::move(list), View::LIST, TXT_SETTING);
}

void SettingPage::showAboutView() {
    const float width = Builder::toDesign(static_cast<float>(Constants::StageWidth)) - 50;
    showContent(std::make_unique<AboutPage>(width, ABOUT_HEIGHT), View::ABOUT, TXT_ABOUT);
}

void SettingPage::showHelpView() {
    const float scale = layoutScale();
    auto help = std::make_unique<HelpPage>();
    const float height = boardHeight() - _contentTop - 30 * scale;
    help->setSize(static_cast<float>(Constants::StageWidth) - 50 * scale, std::max(height, 100 * scale));
    showContent(std::move(help), View::HELP, TXT_HELP);
}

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

void SettingPage::watchLogout() {
    _logout = platforms::PlatformConfig::platform().logoutCallback([this] { logout(); });
}

void SettingPage::logout() {
    _logout.disconnect();
    // The command client drops its posts in flight, the login's state goes and the login page
    // comes back.
    game::GameClient::inst().logout();
}

void SettingPage::dispose() {
    if (disposed()) return;
    _logout.disconnect();
    if (auto* content = _content.get()) content->removeFromParent(true);
    _content.reset();
    UIWindow::dispose();
}

}  // namespace client::ui::displays::setting
