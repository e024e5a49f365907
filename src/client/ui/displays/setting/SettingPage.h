#pragma once

#include <string>

#include "client/ui/displays/UIWindow.h"
#include "client/ui/kit/Geometry.h"
#include "engine/core/Connection.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/Button.h"

namespace client::ui::components {
class KLTitlePanel;
}
namespace client::ui::kit {
class Builder;
}

namespace client::ui::displays::setting {

// The settings page: the player's switches and the account and service entries in one
// scrolling list, with an about and a help view in its place. The rows shown depend on the
// build's channel, the channel platform and the server's feature switches. A logout that the
// channel reports after its user centre or an account switch leaves the game for the login
// page.
class SettingPage : public UIWindow {
public:
    static constexpr const char* ATLAS = "ui_setting";
    enum class View { NONE, LIST, ABOUT, HELP };

    // Deployment values of the social block: the page the button opens and the account handle.
    static std::string weiXinUrl;
    static std::string weiXinHandle;

    SettingPage();
    ~SettingPage() override;

    // The feedback page of the chosen server, the player's values percent-encoded.
    static std::string feedbackUrl();

    void showSettingList();
    void showAboutView();
    void showHelpView();
    // A tap on a row's background.
    void onRowTouch(const std::string& type);
    void dispose() override;

    View view() const { return _view; }
    engine::display::DisplayObject* content() const { return _content.get(); }
    engine::ui::Button* returnButton() const { return _btnReturn.get(); }
    engine::ui::Button* weixinButton() const { return _weixinBtn.get(); }
    // The title picture of the current view.
    const std::string& titleName() const { return _titleName; }
    // Where the views begin, in design pixels below the tab panel's top.
    float contentTop() const { return _contentTop; }

protected:
    void initialize() override;
    void initUI() override;

private:
    // A builder on the tab panel's box, under the shared top bar.
    kit::Builder onPanel();
    void makeSocialBlock();
    void setTitle(const std::string& name);
    // Where the list and the help view go, in design pixels of the page.
    kit::Box contentBox();
    void sizeToContent(engine::display::DisplayObject& scroller);
    void showContent(std::unique_ptr<engine::display::DisplayObject> content, View view, const std::string& title);
    void watchLogout();
    void logout();

    Atlas _atlas;
    View _view = View::NONE;
    std::string _titleName;
    float _contentTop = 0;
    engine::core::NodeRef<components::KLTitlePanel> _tabPanel;
    engine::core::NodeRef<engine::display::DisplayObject> _title;
    engine::core::NodeRef<engine::ui::Button> _btnReturn;
    engine::core::NodeRef<engine::ui::Button> _weixinBtn;
    engine::core::NodeRef<engine::display::DisplayObject> _content;
    engine::core::Subscriptions _subscriptions;
    engine::core::Connection _logout;
};

}  // namespace client::ui::displays::setting
