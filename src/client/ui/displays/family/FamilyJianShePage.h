#pragma once

#include <memory>
#include <string>

#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/data/FamilyDataManager.h"
#include "client/ui/displays/UIWindow.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::net::data::banghui {
class BangContribRes;
class BangContribStatus;
}  // namespace client::net::data::banghui
namespace client::ui::components {
class KLButton;
class KLIconLabel;
}  // namespace client::ui::components

namespace client::ui::displays::family {

// Page "0511": building up the guild once a day, plainly or for gold, with the guild's recent
// events below. A member who has built today is refused here, before anything is sent.
class FamilyJianShePage : public UIWindow,
                          public kit::TakesKey<game::dataCenter::ClientDataType::FAMILY_JIANSHE>,
                          public kit::TakesKey<game::dataCenter::ClientDataType::FAMILY_JIANSHE_RES> {
public:
    using Keys = game::dataCenter::ClientDataType;
    static constexpr const char* ATLAS = "ui2_family_jianshe_page";
    static constexpr const char* PLAIN_CAPTION = "100联盟经验";
    static constexpr const char* GOLD_CAPTION = "300联盟经验";
    static constexpr const char* BUILT = "你今天已经建设过联盟了";
    static constexpr const char* DONE = "成功建设联盟，联盟经验增加了";
    static constexpr int PLAIN = 0;
    static constexpr int GOLD = 1;

    FamilyJianShePage();
    ~FamilyJianShePage() override;

    void setData(kit::From<Keys::FAMILY_JIANSHE>,
                 const std::shared_ptr<net::data::banghui::BangContribStatus>& status) override;
    void setData(kit::From<Keys::FAMILY_JIANSHE_RES>,
                 const std::shared_ptr<net::data::banghui::BangContribRes>& res) override;
    void dispose() override;

    // A construction button (PLAIN or GOLD).
    void build(int type);
    // The gold construction's price as the guild table writes it; empty without its row.
    static std::string goldPrice();

    int contrib() const { return _contrib; }
    // Whether the buttons show their pictures of a day already built.
    bool showsBuilt() const { return _showsBuilt; }
    components::KLButton* plainButton() const { return _plain.get(); }
    components::KLButton* goldButton() const { return _gold.get(); }
    components::KLIconLabel* priceLabel() const { return _price.get(); }
    kit::List<data::FamilyDataManager::EventRow>* events() const { return _events.get(); }

    components::KLButton* backButton() const { return _back.get(); }

protected:
    void initialize() override;
    void initUI() override;

private:
    void showBuilt();

    int _contrib = 0;
    bool _showsBuilt = false;
    engine::core::NodeRef<components::KLButton> _plain;
    engine::core::NodeRef<components::KLButton> _gold;
    engine::core::NodeRef<components::KLIconLabel> _price;
    engine::core::NodeRef<kit::List<data::FamilyDataManager::EventRow>> _events;
    engine::core::NodeRef<components::KLButton> _back;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::family
