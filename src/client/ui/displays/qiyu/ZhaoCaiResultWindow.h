#pragma once

#include <string>

#include "client/net/data/huodong/ZhaoCaiResult.h"
#include "client/ui/components/KLPopupWindow.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::components {
class KLButton;
}  // namespace client::ui::components
namespace engine::display {
class TextField;
}  // namespace engine::display

namespace client::ui::displays::qiyu {

// What a spin of the fortune slot paid: the host's picture, his line on how the price paid
// turned into the payout, and the payout in red digits beside the gold icon; one button closes it.
class ZhaoCaiResultWindow : public components::KLPopupWindow {
public:
    static constexpr const char* ATLAS = "ui_zhaocai_result";
    static constexpr float HEIGHT = 560;

    // "呀~~~！，船长您的" P "元宝变成" payout "元宝了，真是赚翻啦！", P the price paid, or the
    // price without its last digit when the price was more than the payout.
    static std::string speech(int cost, int payout);

    explicit ZhaoCaiResultWindow(const net::data::huodong::ZhaoCaiResult& result);
    ~ZhaoCaiResultWindow() override;

    const net::data::huodong::ZhaoCaiResult& result() const { return _result; }
    components::KLButton* okButton() const;
    engine::display::TextField* speechText() const;

protected:
    void configUI() override;

private:
    net::data::huodong::ZhaoCaiResult _result;
    engine::core::NodeRef<components::KLButton> _ok;
    engine::core::NodeRef<engine::display::TextField> _speech;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::qiyu
