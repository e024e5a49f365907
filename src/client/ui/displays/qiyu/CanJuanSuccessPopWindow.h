#pragma once

#include <string>

#include "client/net/data/canjuan/CanjuanRobRes.h"
#include "client/ui/components/KLPopupWindow.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::displays::qiyu {

// "获得技能碎片": the fragment a robbery or a mission's random event brought, the skill it is
// part of and how many pieces that skill needs. Its OK shows the next waiting window.
class CanJuanSuccessPopWindow : public components::KLPopupWindow {
public:
    static constexpr const char* ATLAS = "ui_icon_canjuan_2";
    static constexpr const char* TITLE = "获得技能碎片";

    explicit CanJuanSuccessPopWindow(net::data::canjuan::CanjuanRobRes res);
    ~CanJuanSuccessPopWindow() override;

    // The texts of the window for a fragment: the headline, the piece's name and the note on
    // how many pieces make the skill.
    struct Texts {
        std::string headline;
        std::string piece;
        std::string desc;
        std::string note;
    };
    static Texts textsOf(int canjuanId);

    void configUI() override;
    // Closing, by any button, forgets the robbery target; only the window's own buttons show
    // the next waiting window.
    void dispose() override;
    void onOk();

private:
    net::data::canjuan::CanjuanRobRes _res;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::qiyu
