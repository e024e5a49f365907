#pragma once

#include <string>

#include "client/common/image/ResTexturePool.h"
#include "client/net/data/arena/ArenaPrize.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopupWindow.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::displays::pk {

// What an arena prize exchange gave: the item with its name and description, how many training
// scrolls the bag holds, and the ways on: to crew training, or the same exchange again.
class PkPrizeGetResultPop : public components::KLPopupWindow {
public:
    static constexpr const char* TITLE = "恭喜船长！";
    static constexpr const char* ROSTER_PAGE = "0101";

    explicit PkPrizeGetResultPop(net::data::arena::ArenaPrize prize);
    ~PkPrizeGetResultPop() override;

    void configUI() override;
    void onFoster();
    void onAgain();
    void dispose() override;

    // The congratulation line and the owned-count line as shown.
    const std::string& headline() const { return _headline; }
    const std::string& ownedLine() const { return _owned; }
    components::KLButton* againButton() const { return _again.get(); }
    components::KLButton* fosterButton() const { return _foster.get(); }

private:
    net::data::arena::ArenaPrize _prize;
    std::string _headline;
    std::string _owned;
    client::common::image::ResTexturePool::Handle _pool;
    engine::core::NodeRef<components::KLButton> _foster;
    engine::core::NodeRef<components::KLButton> _again;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::pk
