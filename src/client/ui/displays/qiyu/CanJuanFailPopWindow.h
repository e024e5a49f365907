#pragma once

#include <string>

#include "client/net/data/canjuan/CanjuanRobRes.h"
#include "client/ui/components/KLPopupWindow.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::displays::qiyu {

// "夺取碎片失败": a robbery that brought no fragment, with the offer to fight the same holder
// again (energy permitting) or to close and see the next waiting window.
class CanJuanFailPopWindow : public components::KLPopupWindow {
public:
    static constexpr const char* TITLE = "夺取碎片失败";
    static constexpr const char* FLED_TEXT = "船长船长，对手战败后立即逃之夭夭，追赶不及，未能获得碎片";
    static constexpr const char* LOST_TEXT = "败给对手，未能获取碎片";

    explicit CanJuanFailPopWindow(net::data::canjuan::CanjuanRobRes res);
    ~CanJuanFailPopWindow() override;

    static std::string textOf(const net::data::canjuan::CanjuanRobRes& res);

    void configUI() override;
    // Closing, by any button, forgets the robbery target; only the window's own buttons show
    // the next waiting window.
    void dispose() override;
    void onRefight();
    void onClose();

private:
    net::data::canjuan::CanjuanRobRes _res;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::qiyu
