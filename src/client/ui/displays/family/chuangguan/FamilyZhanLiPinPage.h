#pragma once

#include <memory>
#include <string>

#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/displays/UIWindow.h"
#include "client/ui/kit/TakesKey.h"
#include "client/ui/kit/List.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::net::data::banghui {
class BangEvents;
class BangPrizes;
class BanghuiMemberList;
}  // namespace client::net::data::banghui
namespace client::ui::components {
class KLButton;
}
namespace client::ui::kit {
class Cell;
}

namespace client::ui::displays::family::chuangguan {

// Page "0516": the war chests the guild has won, as one entry with the chest's icon, name,
// description and count, or none. The leader's distribute button on the entry opens the member
// picker; the log button opens the hand-out log of every member.
class FamilyZhanLiPinPage : public UIWindow,
                            public kit::TakesKey<game::dataCenter::ClientDataType::FAMILY_ZHANLI_PIN_OPEN>,
                            public kit::TakesKey<game::dataCenter::ClientDataType::FAMILY_ZHANLI_PIN__FENPEI_JILU>,
                            public kit::TakesKey<game::dataCenter::ClientDataType::FAMILY_MEMBER> {
public:
    using Keys = game::dataCenter::ClientDataType;
    static constexpr const char* ATLAS = "ui2_family_zhanlipin";
    static constexpr const char* DESCRIPTION = "联盟四处征战所获战利品，由盟主分配";
    static constexpr const char* COUNT = "数量：{0}";
    static constexpr float ENTRY_HEIGHT = 300;

    // The entry of the guild's stock; `distribute` whether its button shows, decided when the
    // entry is made.
    struct Entry {
        std::string title;
        long long itemid = 0;
        int count = 0;
        bool distribute = false;
    };

    FamilyZhanLiPinPage();
    ~FamilyZhanLiPinPage() override;

    void setData(kit::From<Keys::FAMILY_ZHANLI_PIN_OPEN>,
                 const std::shared_ptr<net::data::banghui::BangPrizes>& prizes) override;
    void setData(kit::From<Keys::FAMILY_ZHANLI_PIN__FENPEI_JILU>,
                 const std::shared_ptr<net::data::banghui::BangEvents>& events) override;
    void setData(kit::From<Keys::FAMILY_MEMBER>,
                 const std::shared_ptr<net::data::banghui::BanghuiMemberList>& members) override;

    // The entry's distribute button.
    void distribute(const Entry& entry);
    void showLog();

    kit::List<Entry>* entries() const { return _cells.get(); }
    components::KLButton* logButton() const { return _log.get(); }
    components::KLButton* backButton() const { return _back.get(); }

protected:
    void initialize() override;
    void initUI() override;

private:
    void FamilyZhanLiPinCell(kit::Cell& cell, const Entry& entry);

    engine::core::NodeRef<kit::List<Entry>> _cells;
    engine::core::NodeRef<components::KLButton> _log;
    engine::core::NodeRef<components::KLButton> _back;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::family::chuangguan
