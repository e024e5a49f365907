#pragma once

#include "engine/ui/TextInput.h"
#include "client/ui/components/KLButton.h"
#include <memory>

#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/displays/UIWindow.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::net::data::banghui {
class Banghui;
class BanghuiList;
class BangApplyRes;
class BanghuiDetail;
}  // namespace client::net::data::banghui
namespace engine::ui {
class TextInput;
}
namespace client::ui::components {
class KLButton;
}

namespace client::ui::displays::family {

// Page "0507": the guilds in ranking order, or those a search by name found; a tap opens a row's
// buttons: the leader's line-up, the guild's details, and join (or withdraw the application).
class FamilyJoinPage : public UIWindow,
                       public kit::TakesKey<game::dataCenter::ClientDataType::FAMILY_RANK_LIST>,
                       public kit::TakesKey<game::dataCenter::ClientDataType::FAMILY_JOIN_SEARCH_RES>,
                       public kit::TakesKey<game::dataCenter::ClientDataType::FAMILY_APPLY_RES>,
                       public kit::TakesKey<game::dataCenter::ClientDataType::FAMILY_DETAIL> {
public:
    using Keys = game::dataCenter::ClientDataType;
    using Banghui = net::data::banghui::Banghui;
    static constexpr const char* ATLAS = "ui2_family_join";
    static constexpr const char* HINT = "输入联盟名称";
    static constexpr const char* APPLIED = "已申请";
    static constexpr const char* NO_LINE_UP = "该队伍无法查看阵容";
    static constexpr std::size_t LEADER_CHARS = 3;
    static constexpr float ROW_HEIGHT = 84;
    static constexpr float BAR_HEIGHT = 100;

    // One guild of the list; `guild` points into the list record the page keeps.
    struct Row {
        Banghui* guild = nullptr;
        bool open = false;
    };

    FamilyJoinPage();
    ~FamilyJoinPage() override;

    void setData(kit::From<Keys::FAMILY_RANK_LIST>,
                 const std::shared_ptr<net::data::banghui::BanghuiList>& list) override;
    void setData(kit::From<Keys::FAMILY_JOIN_SEARCH_RES>,
                 const std::shared_ptr<net::data::banghui::BanghuiList>& list) override;
    void setData(kit::From<Keys::FAMILY_APPLY_RES>,
                 const std::shared_ptr<net::data::banghui::BangApplyRes>& res) override;
    void setData(kit::From<Keys::FAMILY_DETAIL>,
                 const std::shared_ptr<net::data::banghui::BanghuiDetail>& detail) override;
    void dispose() override;

    void search();
    // A tap on a row: its buttons open under it, every other row's close.
    void openRow(int index);
    void lineUp(const Banghui& guild);
    void details(const Banghui& guild);
    void join(const Banghui& guild);

    kit::List<Row>* list() const { return _list.get(); }
    engine::ui::TextInput* searchInput() const { return _input.get(); }
    components::KLButton* searchButton() const { return _search.get(); }

protected:
    void initialize() override;
    void initUI() override;

private:
    void show(std::shared_ptr<net::data::banghui::BanghuiList> list, bool dropOwnLine);
    void FamilyJoinCell(kit::Cell& cell, const Row& row);

    std::shared_ptr<net::data::banghui::BanghuiList> _shown;
    int _open = -1;
    engine::core::NodeRef<kit::List<Row>> _list;
    engine::core::NodeRef<engine::ui::TextInput> _input;
    engine::core::NodeRef<components::KLButton> _search;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::family
