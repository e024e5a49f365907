/*
 * Runs a back key press through a fixed order of checks, where the first match decides the outcome
 * and ends the handling. The exit window is remembered between presses, so a repeated press does
 * not stack a second question.
 */
#include "client/ui/common/BackKeyHandler.h"

#include "client/Lang.h"
#include "client/ui/IUiHost.h"
#include "client/ui/common/ReturnPanelHandler.h"
#include "client/ui/components/Loading.h"
#include "engine/app/Application.h"
#include "engine/display/DisplayObject.h"

namespace client::ui::common {

BackKeyHandler::BackKeyHandler(std::function<void()> onConfirmExit, std::function<void()> channelExit)
    : _onConfirmExit(std::move(onConfirmExit)), _channelExit(std::move(channelExit)) {}

BackKeyHandler::Outcome BackKeyHandler::onKeyDown(int keyCode) {
    if (keyCode != engine::app::Application::BACK_KEY_CODE) return Outcome::NotBackKey;
    if (components::Loading::isLoading()) return Outcome::Ignored;
    if (ReturnPanelHandler::inst().removeOne()) return Outcome::PanelClosed;
    if (_channelExit) {
        _channelExit();
        return Outcome::ExitAsked;
    }
    // A closed window may still exist as an object, so it counts as open only while it has a
    // parent and is not disposed.
    if (auto* open = _exitWindow.get(); open && open->parent() && !open->disposed()) return Outcome::ExitAlreadyOpen;
    _exitWindow = IUiHost::get().addPopNoticeWindow(std::string(Lang::GAME_NOTICE_TISHI),
                                                  std::string(Lang::GAME_NOTICE_EXIT), _onConfirmExit);
    return Outcome::ExitAsked;
}

}  // namespace client::ui::common
