#pragma once

#include <memory>
#include <string>

#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/data/xinfa/XinFaRow.h"
#include "client/ui/displays/UIWindow.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::displays::xinfa {

// The aura list "0104" ("霸气", from level 5): one row per team-wide attribute with its level,
// value and vigour, each with the button that opens its upgrade page.
class XinFaWindow : public UIWindow, public kit::TakesKey<game::dataCenter::ClientDataType::XIN_FA_LIST_DATA> {
public:
    static constexpr const char* ATLAS = "ui_xinfalist";
    static constexpr const char* TIP_1 = "霸气能够提升所有出航船员的攻防血气";
    static constexpr const char* TIP_2 = "通过消耗船员和灵魂可提升霸气";
    static constexpr int LEVEL = 5;
    static constexpr const char* NAME = "霸气";

    XinFaWindow();
    ~XinFaWindow() override;

    void setData(kit::From<game::dataCenter::ClientDataType::XIN_FA_LIST_DATA>,
                 const std::shared_ptr<net::data::jue::JueListData>& list) override;
    void createFromCache() override;

    // The short name of an aura type (0 hp, 1 mp, 2 atk, 3 def) and its attribute icon.
    static std::string typeName(int type);
    static std::string attrIcon(int type);
    // "灵力：" with the vigour over the requirement; the top level has none left to gather.
    static std::string vigourText(const data::xinfa::XinFaRow& row);

    kit::List<data::xinfa::XinFaRow>* list() const { return _list.get(); }
    void onUpgrade(const data::xinfa::XinFaRow& row);

protected:
    void initialize() override;
    void initUI() override;

private:
    void XinFaListRender(kit::Cell& cell, const data::xinfa::XinFaRow& row);
    void fill(const net::data::jue::JueListData& list);

    engine::core::NodeRef<kit::List<data::xinfa::XinFaRow>> _list;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::xinfa
