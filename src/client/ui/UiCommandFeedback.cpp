/*
 * Forwards the command channel's feedback calls to the shared Loading overlay and the current UI
 * host, keeping no state of its own.
 */
#include "client/ui/UiCommandFeedback.h"

#include "client/ui/IUiHost.h"
#include "client/ui/components/Loading.h"

namespace client::ui {

void UiCommandFeedback::showLoading() { components::Loading::showLoading(); }

void UiCommandFeedback::hideLoading() { components::Loading::hideLoading(); }

void UiCommandFeedback::addSystemNotice(const std::string& text) { IUiHost::get().addSystemNotice(text); }

}  // namespace client::ui
