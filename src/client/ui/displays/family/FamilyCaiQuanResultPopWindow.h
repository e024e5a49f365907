#pragma once

#include <string>
#include <vector>

#include "client/net/data/item/SimpleItemData.h"
#include "client/ui/components/KLPopupWindow.h"
#include "client/ui/kit/List.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace engine::display {
class TextField;
}

namespace client::ui::displays::family {

// The outcome of a rock-paper-scissors challenge: won with its prizes, or lost, naming both
// hands (the winner's first) and the opponent.
class FamilyCaiQuanResultPopWindow : public components::KLPopupWindow {
public:
    using Items = std::vector<net::data::item::SimpleItemData>;
    static constexpr int WIN = 1;
    static constexpr int LOST = -1;
    static constexpr const char* WON_TITLE = "恭喜你";
    static constexpr const char* LOST_TITLE = "很遗憾";
    static constexpr const char* UNCHALLENGED = "你赢了无人对你进行挑战,获得以下物品";
    static constexpr float HEIGHT = 620;
    static constexpr float ROW_GAP = 15;

    FamilyCaiQuanResultPopWindow(int type, Items items, std::string winHand, std::string lostHand,
                                 std::string opponent);
    ~FamilyCaiQuanResultPopWindow() override;

    void configUI() override;

    // The title and the line under it for a result of that type.
    static std::string titleOf(int type);
    static std::string labelOf(int type, const std::string& winHand, const std::string& lostHand,
                               const std::string& opponent);

    engine::display::TextField* label() const { return _label.get(); }
    kit::List<net::data::item::SimpleItemData>* items() const { return _list.get(); }

private:
    int _type;
    Items _data;
    std::string _win;
    std::string _lost;
    std::string _winName;
    engine::core::NodeRef<engine::display::TextField> _label;
    engine::core::NodeRef<kit::List<net::data::item::SimpleItemData>> _list;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::family
