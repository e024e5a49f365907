#pragma once

#include <functional>
#include <memory>
#include <string>

#include "client/ui/components/KLPopupWindow.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/TextField.h"
#include "engine/ui/Button.h"

namespace client::ui::displays::pop {

// The game-wide message and confirm box: a title, a message and a button layout chosen by
// its type. 0: a close and an OK button, OK runs the action and closes; 1: the corner close
// button and an OK that runs the action and leaves the window open; 2 and -1: no button, only
// the code that opened it closes it; 999: one OK that runs the action and closes (the
// one-button alert of show). The message is the client's own text and may carry its colour
// markup; a caller that joins a server text into it escapes that text first
// (engine::display::TextMarkup::escape).
class NoticePopWindow : public components::KLPopupWindow {
public:
    static constexpr const char* QUIT_TEXT = "要退出游戏吗？";
    static constexpr int OK_CLOSES = 999;
    static constexpr float HEIGHT = 500;

    NoticePopWindow(std::string title, std::string desc, std::function<void()> okFunc = {}, int type = 0);
    ~NoticePopWindow() override;

    // Closes the alert of the previous show if it is still open, then opens a type-999 window
    // with no title on the pop-up layer.
    static NoticePopWindow* show(const std::string& desc, std::function<void()> okFunc = {});
    // The same window, not yet opened: the previous alert is closed, and this one is the alert
    // once it is on the pop-up layer.
    static std::unique_ptr<NoticePopWindow> replacingAlert(const std::string& desc, std::function<void()> okFunc = {});
    // The alert opened by the last show while it is open.
    static NoticePopWindow* alert();

    // True when the window has no yellow close button: after dispose, and always for types
    // other than 0.
    bool isDisposed() const;
    // Removes and disposes the window; releases the next delayed pop-up unless it is the quit
    // question.
    void closeWindow();
    void configUI() override;
    void dispose() override;

    int type() const { return _type; }
    const std::string& descStr() const { return _descStr; }
    engine::ui::Button* okButton() const { return _btnOk.get(); }
    engine::ui::Button* exitButton() const { return _btnExit.get(); }
    engine::display::TextField* descField() const { return _desc.get(); }

private:
    void onOk();

    std::string _titleStr;
    std::string _descStr;
    std::function<void()> _onOkFun;
    int _type;
    engine::core::NodeRef<engine::ui::Button> _btnExit;
    engine::core::NodeRef<engine::ui::Button> _btnOk;
    engine::core::NodeRef<engine::display::TextField> _desc;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::pop
