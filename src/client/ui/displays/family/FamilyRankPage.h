#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/ui/components/KLButton.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/displays/UIWindow.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/NodeRef.h"
#include "engine/display/TextField.h"
#include "engine/core/Subscriptions.h"

namespace client::net::data::banghui {
class Banghui;
class BanghuiDetail;
class BanghuiList;
}  // namespace client::net::data::banghui
namespace engine::display {
class TextField;
}

namespace client::ui::components {
class KLButton;
}

namespace client::ui::displays::family {

// Page "0509": the guild ranking as the server orders it, the player's own guild on a strip
// above the ranked ones. A tap on a row opens its buttons under it: the guild's details and
// its leader's line-up.
class FamilyRankPage : public UIWindow,
                       public kit::TakesKey<game::dataCenter::ClientDataType::FAMILY_RANK_LIST>,
                       public kit::TakesKey<game::dataCenter::ClientDataType::FAMILY_DETAIL> {
public:
    using Keys = game::dataCenter::ClientDataType;
    using Banghui = net::data::banghui::Banghui;
    static constexpr const char* ATLAS = "ui2_family_rank";
    static constexpr const char* NO_LINE_UP = "该队伍无法查看阵容";
    static constexpr std::size_t LEADER_CHARS = 3;
    static constexpr float ROW_HEIGHT = 64;
    static constexpr float BAR_HEIGHT = 100;
    // The strip's place number is red.
    static constexpr std::uint32_t PLACE_COLOUR = 0xFF0000;

    // One ranked guild; `guild` points into the list record the page keeps.
    struct Row {
        Banghui* guild = nullptr;
        bool open = false;
    };

    FamilyRankPage();
    ~FamilyRankPage() override;

    // The list: its first guild on the strip, the others as rows in the order sent.
    void setData(kit::From<Keys::FAMILY_RANK_LIST>,
                 const std::shared_ptr<net::data::banghui::BanghuiList>& list) override;
    // A guild's details: the detail window.
    void setData(kit::From<Keys::FAMILY_DETAIL>,
                 const std::shared_ptr<net::data::banghui::BanghuiDetail>& detail) override;
    void dispose() override;

    // A tap on a row: its buttons open under it, every other row's close.
    void openRow(int index);
    void details(const Banghui& guild);
    void lineUp(const Banghui& guild);

    kit::List<Row>* list() const { return _list.get(); }
    // The own guild's strip: place, name, leader, level and members.
    std::vector<std::string> stripTexts() const;

    components::KLButton* backButton() const { return _back.get(); }

protected:
    void initialize() override;
    void initUI() override;

private:
    void FamilyRankRender(kit::Cell& cell, const Row& row);

    std::shared_ptr<net::data::banghui::BanghuiList> _shown;
    engine::core::NodeRef<kit::List<Row>> _list;
    std::vector<engine::core::NodeRef<engine::display::TextField>> _strip;
    engine::core::NodeRef<components::KLButton> _back;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::family
