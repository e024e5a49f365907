#pragma once

#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopupWindow.h"
#include "client/ui/displays/chongzhi/ChongZhiRoad.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::displays::pop {

// "首充翻倍": a player who never recharged tapped a lesser tier; the richest tier's doubled
// gold is offered beside it. Either button pays its tier (the order query, then the payment
// centre or the confirm page) and closes the prompt.
class FirstChongZhiMoreWindow : public components::KLPopupWindow {
public:
    using Entry = data::VipDataManager::Entry;

    static constexpr const char* TITLE = "首充翻倍";
    static constexpr const char* TEXT = "首次充值的元宝将翻倍一旦错过将不再有";

    explicit FirstChongZhiMoreWindow(Entry tapped);
    ~FirstChongZhiMoreWindow() override;

    void configUI() override;
    // Pays the tapped tier (false) or the richest one (true).
    void choose(bool richest);

    // "充" + V + "，您将获得" + G + "元宝" for the richest tier.
    static std::string offerLine(const Entry& richest);

    components::KLButton* tappedButton() const { return _tappedButton.get(); }
    components::KLButton* richestButton() const { return _richestButton.get(); }

private:
    Entry _tapped;
    Entry _richest;
    chongzhi::ChongZhiRoad _road;
    engine::core::NodeRef<components::KLButton> _tappedButton;
    engine::core::NodeRef<components::KLButton> _richestButton;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::pop
