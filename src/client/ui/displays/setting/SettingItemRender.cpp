/*
 * Decides which rows the settings list has and builds each of them. GetTypes() picks the types by
 * channel, platform and server switches, and a row looks up its label by its type. Toggle rows get
 * two buttons on the same spot, of which one is visible. A tap on a button goes through
 * setSetting(), which changes GameSetting and then shows the state read back from it; a tap on the
 * background goes out through touchFun.
 */
#include "client/ui/displays/setting/SettingItemRender.h"

#include <map>

#include "client/GlobalVars.h"
#include "client/common/GameSetting.h"
#include "client/net/data/SwitchSetting.h"
#include "client/platforms/IPlatform.h"
#include "client/platforms/PlatformConfig.h"
#include "client/platforms/PlatformConstants.h"
#include "client/ui/GameUI.h"
#include "client/ui/kit/LayerParts.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/Image.h"

namespace client::ui::displays::setting {

namespace {

using client::common::GameSetting;

// Both are compared with platformFlag in GetTypes() to choose the rows that depend on the channel.
constexpr int OWN_CHANNEL = 0;
constexpr int APP_STORE = 1003;

constexpr const char* ROW_BG = "listBg_none";

const std::map<std::string, std::string>& labels() {
    static const std::map<std::string, std::string> table = {
        {SettingItemRender::TYPE_BGM, "音乐"},
        {SettingItemRender::TYPE_SOUND, "游戏音效"},
        {SettingItemRender::TYPE_PASSIVE_SKILL, "被动技能显示"},
        {SettingItemRender::SYSTEM_NOTICE, "游戏公告"},
        {SettingItemRender::TYPE_HELP, "帮助"},
        {SettingItemRender::CHANGE_PASSWORD, "修改密码"},
        {SettingItemRender::CD_KEY, "礼包兑换码"},
        {SettingItemRender::INVPRIZE_KEY, "邀请码"},
        {SettingItemRender::USER_CENTER, "用户中心"},
        {SettingItemRender::SWITCH_ACCOUNT, "切换账号"},
        {SettingItemRender::TYPE_BBS, "玩家论坛"},
        {SettingItemRender::FEEDBACK, "意见反馈"},
        {SettingItemRender::TYPE_ABOUT, "关于"},
        {SettingItemRender::TYPE_HUODONG, "活动"},
    };
    return table;
}

}  // namespace

SettingItemRender::SettingItemRender(std::string type, Atlas pageAtlas) : _type(std::move(type)) {
    atlas = std::move(pageAtlas);
}

SettingItemRender::~SettingItemRender() = default;

std::vector<std::string> SettingItemRender::GetTypes() {
    std::vector<std::string> types = {TYPE_BGM, TYPE_SOUND, TYPE_PASSIVE_SKILL, SYSTEM_NOTICE, TYPE_HELP};
    const int channel = platforms::PlatformConstants::platformFlag;
    const std::shared_ptr<net::data::SwitchSetting>& setting = GlobalVars::setting();
    // Reads one switch by its member pointer. While the server's settings are missing, every
    // switch counts as off.
    const auto on = [&setting](bool net::data::SwitchSetting::*flag) { return setting && (*setting).*flag; };
    if (channel == OWN_CHANNEL || channel == APP_STORE) types.push_back(CHANGE_PASSWORD);
    // Channel 1003 lists this row only when its switch is on; all other channels list it
    // regardless. Channel 0 without settings therefore gets the five fixed rows, CHANGE_PASSWORD
    // and CD_KEY, before the platform's own rows.
    if (channel != APP_STORE || on(&net::data::SwitchSetting::openCDKEY)) types.push_back(CD_KEY);
    if (on(&net::data::SwitchSetting::openInv)) types.push_back(INVPRIZE_KEY);
    const platforms::IPlatform& platform = platforms::PlatformConfig::platform();
    if (platform.needUserCenterMenu()) types.push_back(USER_CENTER);
    if (platform.needSwitchAccountMenu()) types.push_back(SWITCH_ACCOUNT);
    if (platform.needBBSMenu()) types.push_back(TYPE_BBS);
    if (on(&net::data::SwitchSetting::openFeedback)) types.push_back(FEEDBACK);
    if (on(&net::data::SwitchSetting::openQQ)) types.push_back(TYPE_ABOUT);
    return types;
}

std::string SettingItemRender::labelOf(const std::string& type) {
    auto it = labels().find(type);
    return it == labels().end() ? std::string() : it->second;
}

bool SettingItemRender::isToggle(const std::string& type) {
    return type == TYPE_BGM || type == TYPE_SOUND || type == TYPE_PASSIVE_SKILL;
}

void SettingItemRender::initUI() {
    const kit::Builder stage(*this, GameUI::atlas_icon2(), _buttons);
    const kit::Builder::Size rowBg = stage.regionSize(ROW_BG);
    // A background picture without a height in the atlas gives a row 80 high.
    const kit::Size size{stage.width() - 50, rowBg.height > 0 ? rowBg.height : 80};
    kit::LayerParts parts(*this, atlas, _buttons, size);
    // The background comes from the shared atlas and not the page's own. It is what takes the
    // row's tap, so without it onTouch() is never attached.
    if (auto* bg = parts->skin(kit::picture(ROW_BG, GameUI::atlas_icon2()), parts->fill())) {
        bg->setTouchable(true);
        attachTap(*bg);
        _bg = bg;
    }
    parts.file(LAYER_BG);
    parts->text(labelOf(_type), {size.width / 2, kit::styles::lineHeight(kit::styles::rowLabel())}, kit::centreLeft(60),
                kit::styles::rowLabel());
    parts.file(LAYER_TEXT);
    // Other rows end here with no buttons, and _btnOn and _btnOff stay empty.
    if (!isToggle(_type)) return;
    const kit::Builder radios = parts->withAtlas(GameUI::atlas_icon());
    for (bool on : {true, false}) {
        const char* picture = on ? "radio_big_selected" : "radio_big";
        // Each button asks for the opposite of the state it stands for: a tap on the visible "on"
        // button calls setSetting(false).
        engine::ui::Button& button = radios.button(picture, 0, 0, [this, on] { setSetting(!on); });
        // Placed by its picture: the row is built before it reaches the stage, where a button
        // has not measured itself yet.
        radios.moveTo(button, kit::centreRight(-20), radios.regionSize(picture, 1));
        (on ? _btnOn : _btnOff) = &button;
    }
    parts.file(LAYER_BTN);
    // Both buttons have been visible until now; this hides the one that does not match the stored
    // setting.
    showState(settingOn());
}

bool SettingItemRender::settingOn() const {
    GameSetting& settings = GameSetting::getInstance();
    // The music setting is stored as a mute flag, so it is turned round here to make true mean
    // "on" for all three toggles.
    if (_type == TYPE_BGM) return !settings.bgm_mute();
    if (_type == TYPE_SOUND) return settings.clickSoundOpen();
    if (_type == TYPE_PASSIVE_SKILL) return settings.clickBuffOpen();
    return false;
}

void SettingItemRender::setSetting(bool on) {
    GameSetting& settings = GameSetting::getInstance();
    // Music and sound can only be flipped, not set, so they are touched only when the wanted state
    // differs. Without this test, asking for "off" while already off would turn them on.
    if (on != settingOn()) {
        if (_type == TYPE_BGM) settings.switchBGMMute();
        if (_type == TYPE_SOUND) settings.switchClickSoundOpen();
    }
    // This setting takes the value itself, so it needs no comparison and may be set again to what
    // it already is.
    if (_type == TYPE_PASSIVE_SKILL) settings.clickBuffOpen(on);
    // Shows what GameSetting now holds and not the value asked for, so the buttons cannot drift
    // from the stored setting.
    showState(settingOn());
}

// Either reference may be empty, on a row without buttons or once a button is gone, so each is
// tested before use.
void SettingItemRender::showState(bool on) {
    if (auto* button = _btnOn.get()) button->setVisible(on);
    if (auto* button = _btnOff.get()) button->setVisible(!on);
}

void SettingItemRender::onTouch(engine::display::TouchEvent&) {
    // The callback is optional: until the owner sets touchFun, a tap on the row does nothing.
    if (touchFun) touchFun(_type);
}

}  // namespace client::ui::displays::setting
