#pragma once

#include <memory>

#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/data/MailDataManager.h"
#include "client/ui/displays/UIWindow.h"
#include "client/ui/displays/mail/MailItemRender2.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::net::data::mail {
class MailList;
}  // namespace client::net::data::mail
namespace client::ui::kit {
template <class Record>
class List;
class Tabs;
}  // namespace client::ui::kit

namespace client::ui::displays::mail {

// The mail page "0107", under the shared top bar: four tabs (all, fights, friends, system) over
// the rows of the mailbox stored under "MailData", which it asks for only when none is stored.
// Each tab looks at the box's first MAX_ITEM mails.
class MailPage : public UIWindow,
                 public kit::TakesKey<game::dataCenter::ClientDataType::MAIL_DATA>,
                 public kit::TakesKey<data::MailDataManager::MAIL_UNDONE> {
public:
    static constexpr const char* ATLAS = "ui_mail";
    using Row = MailItemRender2::Row;

    MailPage();
    ~MailPage() override;

    // The box arrived: it is kept, and the all tab shows it.
    void setData(kit::From<game::dataCenter::ClientDataType::MAIL_DATA>,
                 const std::shared_ptr<net::data::mail::MailList>& box) override;
    // A change was undone: the rows show the box again.
    void setData(kit::From<data::MailDataManager::MAIL_UNDONE>,
                 const std::shared_ptr<net::data::mail::MailList>& box) override;

    // Chooses a tab as a tap on it would.
    void selectTab(int tab);
    int selectedTab() const;
    kit::Tabs* tabs() const;
    kit::List<Row>* list() const;
    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    void showTab(int tab);

    std::shared_ptr<net::data::mail::MailList> _box;
    engine::core::NodeRef<kit::Tabs> _tabs;
    engine::core::NodeRef<kit::List<Row>> _list;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::mail
