#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "client/ui/components/VJBaseControl.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace engine::display {
class DisplayObject;
class Sprite;
}  // namespace engine::display
namespace client::net::data::player {
class PlayerData;
}
namespace client::ui::components {
class KLIconLabel;
}

namespace client::ui::displays::title {

class IBaseInfoView;

// The top information bar over most pages: the player's info block and four resource labels
// (stamina, energy, gold, silver), fed by the "playerData" pushes while it is on the stage and
// refreshed from the last stored value whenever it comes back. A tap asks for the recovery
// times and then opens the player information window.
class TitleInfoUI : public components::VJBaseControl,
                    public kit::TakesKey<game::dataCenter::ClientDataType::PLAYER_DATA> {
public:
    using PlayerRecord = std::shared_ptr<net::data::player::PlayerData>;
    // Makes the info block on the bar's atlas: a display object that implements IBaseInfoView.
    using InfoViewFactory = std::function<std::unique_ptr<engine::display::DisplayObject>(const Atlas&)>;

    static constexpr const char* ATLAS = "ui_title";
    static constexpr int SILVER_TEN_THOUSANDS_FROM = 1000000;
    // Design pixels of the stage's top that the bar's labels take; the info block below them
    // reaches down to bottom().
    static constexpr float HEIGHT = 90;
    // Where a page's content begins below the whole bar, in design pixels: where the
    // full-screen pages stand their heading panel (kit::titledPageTop), past the info block.
    static float bottom();

    // Without a factory the bar shows the labels only.
    static void setInfoViewFactory(InfoViewFactory factory);

    // "1000000" up to a million, then whole ten thousands followed by "万".
    static std::string silverText(int yinbi);

    TitleInfoUI();
    ~TitleInfoUI() override;

    void setData(kit::From<game::dataCenter::ClientDataType::PLAYER_DATA>, const PlayerRecord& data) override;
    void reAddToStage() override;
    void dispose() override;

    const PlayerRecord& data() const { return _data; }
    components::KLIconLabel* strengthLabel() const;
    components::KLIconLabel* breathLabel() const;
    components::KLIconLabel* goldLabel() const;
    components::KLIconLabel* silverLabel() const;
    IBaseInfoView* infoView() const;

protected:
    void initialize() override;
    void initUI() override;

private:
    void show(const net::data::player::PlayerData& player);
    void onTap();

    engine::core::NodeRef<engine::display::DisplayObject> _infoView;
    engine::core::NodeRef<components::KLIconLabel> _strengthLabel;
    engine::core::NodeRef<components::KLIconLabel> _breathLabel;
    engine::core::NodeRef<components::KLIconLabel> _goldLabel;
    engine::core::NodeRef<components::KLIconLabel> _silverLabel;
    PlayerRecord _data;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::title
