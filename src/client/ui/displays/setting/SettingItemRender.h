#pragma once

#include <functional>
#include <string>
#include <vector>

#include "client/ui/components/KLLayerElementRender.h"
#include "engine/ui/Button.h"

namespace client::ui::displays::setting {

// One row of the settings list, labelled by its type. The three toggle rows (music, game
// sounds, passive-skill display) carry an on and an off button that flip their setting in the
// game settings, which stores it at once and switches the players; a tap on a row's
// background (not a drag) calls touchFun with the row's type.
class SettingItemRender : public components::KLLayerElementRender {
public:
    static constexpr const char* TYPE_BGM = "typeBgm";
    static constexpr const char* TYPE_SOUND = "typeSound";
    static constexpr const char* TYPE_PASSIVE_SKILL = "typePassiveSkill";
    static constexpr const char* SYSTEM_NOTICE = "systemNotice";
    static constexpr const char* TYPE_HELP = "typeHelp";
    static constexpr const char* CHANGE_PASSWORD = "changePassword";
    static constexpr const char* CD_KEY = "cdKey";
    static constexpr const char* INVPRIZE_KEY = "invprizeKey";
    static constexpr const char* USER_CENTER = "userCenter";
    static constexpr const char* SWITCH_ACCOUNT = "switchAccount";
    static constexpr const char* TYPE_BBS = "typeBBS";
    static constexpr const char* FEEDBACK = "Feedback";
    static constexpr const char* TYPE_ABOUT = "typeAbout";
    static constexpr const char* TYPE_HUODONG = "typHuoDong";
    static constexpr const char* LAYER_BTN = "layerBtn";

    SettingItemRender(std::string type, Atlas atlas);
    ~SettingItemRender() override;

    // The row types the page lists, in order, for this channel, platform and server switches.
    static std::vector<std::string> GetTypes();
    // The label of a type; empty for a type that is not a row.
    static std::string labelOf(const std::string& type);
    static bool isToggle(const std::string& type);

    void initUI() override;

    std::function<void(const std::string&)> touchFun;

    const std::string& type() const { return _type; }
    engine::display::DisplayObject* background() const { return _bg.get(); }
    engine::ui::Button* onButton() const { return _btnOn.get(); }
    engine::ui::Button* offButton() const { return _btnOff.get(); }
    // The toggle's setting as the game settings hold it.
    bool settingOn() const;

protected:
    std::vector<std::string> layerNames() const override { return {LAYER_BG, LAYER_BTN, LAYER_TEXT}; }
    void onTouch(engine::display::TouchEvent& event) override;

private:
    void setSetting(bool on);
    void showState(bool on);

    std::string _type;
    engine::core::NodeRef<engine::display::DisplayObject> _bg;
    engine::core::NodeRef<engine::ui::Button> _btnOn;
    engine::core::NodeRef<engine::ui::Button> _btnOff;
    engine::core::Subscriptions _buttons;
};

}  // namespace client::ui::displays::setting
