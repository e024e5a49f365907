#pragma once

#include <memory>
#include <string>

#include "client/ui/components/KLButton.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/data/FamilyDataManager.h"
#include "client/ui/displays/UIWindow.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::net::data::banghui {
class BanghuiMemberList;
}
namespace client::ui::components {
class KLButton;
}

namespace client::ui::displays::family {

// Page "0508": the players who applied to join the guild, by level or by arena rank. The
// leader and the vice-leader approve or reject each of them, or reject them all; anyone else
// sees the list alone. The server decides who is admitted.
class FamilyShenQingPage : public UIWindow, public kit::TakesKey<game::dataCenter::ClientDataType::FAMILY_SHENGQING> {
public:
    using Keys = game::dataCenter::ClientDataType;
    using Row = data::FamilyDataManager::ShenQingRow;
    static constexpr const char* ATLAS = "ui2_family_shenqing";
    static constexpr const char* NO_RIGHT = "你没有权限";
    static constexpr const char* BY_LEVEL = "level";
    static constexpr const char* BY_RANK = "rank";
    static constexpr std::size_t NAME_CHARS = 5;
    static constexpr float ROW_HEIGHT = 118;

    FamilyShenQingPage();
    ~FamilyShenQingPage() override;

    // The applications: kept as they came, shown by level.
    void setData(kit::From<Keys::FAMILY_SHENGQING>,
                 const std::shared_ptr<net::data::banghui::BanghuiMemberList>& list) override;
    void dispose() override;

    // Shows the kept applicants in that order ("level" or "rank"); sends nothing.
    void sortBy(const std::string& key);
    void approve(const Row& row);
    void reject(const Row& row);
    void rejectAll();
    // Whether the player's post lets him decide (leader or vice-leader).
    static bool decides();

    kit::List<Row>* list() const { return _list.get(); }
    components::KLButton* rejectAllButton() const { return _rejectAll.get(); }

    components::KLButton* backButton() const { return _back.get(); }

protected:
    void initialize() override;
    void initUI() override;

private:
    void FamilyShenQingRender(kit::Cell& cell, const Row& row);

    std::shared_ptr<const net::data::banghui::BanghuiMemberList> _kept;
    engine::core::NodeRef<kit::List<Row>> _list;
    engine::core::NodeRef<components::KLButton> _rejectAll;
    engine::core::NodeRef<components::KLButton> _back;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::family
