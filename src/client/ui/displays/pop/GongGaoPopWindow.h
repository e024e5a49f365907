#pragma once

#include <string>

#include "client/ui/common/IReturnable.h"
#include "client/ui/components/KLPopupWindow.h"
#include "client/ui/displays/pop/GongGaoList.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::displays::pop {

// The announcements window: the day's announcements, each a title over its body, in a
// vertical list. It sits on the back-key stack from when it is made until it is disposed, so
// the back key closes it when it is the newest such panel.
class GongGaoPopWindow : public components::KLPopupWindow, public common::IReturnable {
public:
    static constexpr const char* ATLAS = "ui_bag";
    static constexpr const char* DEFAULT_TITLE = "公 告";

    explicit GongGaoPopWindow(std::string title = DEFAULT_TITLE);
    ~GongGaoPopWindow() override;

    // Opens a new window modal on the pop-up layer; null without a layer.
    static GongGaoPopWindow* open();

    void configUI() override;
    void returnToLastPnl() override;
    void dispose() override;

    GongGaoList* list() const { return _list.get(); }

private:
    std::string _title;
    engine::core::NodeRef<GongGaoList> _list;
    bool _queued = false;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::pop
