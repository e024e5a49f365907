#pragma once

#include <map>
#include <memory>
#include <vector>

#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/data/RenDaoItem.h"
#include "client/ui/displays/UIWindow.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/DisplayObject.h"
#include "engine/ui/Button.h"

namespace client::net::data::spirit {
class SpiritPanelData;
}  // namespace client::net::data::spirit
namespace engine::display {
class DisplayObject;
}  // namespace engine::display
namespace engine::ui {
class Button;
}  // namespace engine::ui

namespace client::ui::displays::renDao {

// Page "0505": which owned shell goes into the crew page's chosen member and slot. Every owned
// shell, held ones with their holder, one marked by its radio box; OK sends the change when one
// is marked and returns to the crew page on its shell view.
class RenDaoSelectPage : public UIWindow, public kit::TakesKey<game::dataCenter::ClientDataType::OPEN_RENDAO_PAGE> {
public:
    using Keys = game::dataCenter::ClientDataType;
    static constexpr const char* ATLAS = "ui2_rendao_select_page";
    static constexpr const char* HELD = "已装备在";
    static constexpr float ROW_HEIGHT = 112;

    RenDaoSelectPage();
    ~RenDaoSelectPage() override;

    void setData(kit::From<Keys::OPEN_RENDAO_PAGE>,
                 const std::shared_ptr<net::data::spirit::SpiritPanelData>& panel) override;
    void dispose() override;

    void onOk();
    // A tap on a row's radio box: marks it, or clears the mark when it is the marked row.
    void toggle(int row);

    int selected() const { return _selected; }

    kit::List<data::RenDaoItem>* list() const { return _list.get(); }
    engine::ui::Button* okButton() const { return _ok.get(); }

protected:
    void initialize() override;
    void initUI() override;

private:
    void showList();
    // The row renderer's fill.
    void RenDaoSelectListRender(kit::Cell& cell, const data::RenDaoItem& item);

    int _selected = -1;
    engine::core::NodeRef<kit::List<data::RenDaoItem>> _list;
    engine::core::NodeRef<engine::ui::Button> _ok;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::renDao
