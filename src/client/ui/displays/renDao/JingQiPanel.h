#pragma once

#include <memory>
#include <string>

#include "client/ui/data/RenDaoItem.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/Panel.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "client/ui/components/KLIconLabel.h"
#include "engine/display/TextField.h"

namespace client::net::data::spirit {
class SpiritExchangeRes;
class SpiritSoulRes;
}  // namespace client::net::data::spirit
namespace client::ui::components {
class KLIconLabel;
}  // namespace client::ui::components
namespace engine::display {
class TextField;
}  // namespace engine::display

namespace client::ui::displays::renDao {

// The shells screen's exchange tab: the soul points the server reports, and every shell offered
// for them, each row with its cost, its level-1 values and an exchange button that asks first.
// A tap on a shell's icon opens its window in exchange mode. The balance is shown, never kept.
class JingQiPanel : public kit::Panel {
public:
    static constexpr const char* BALANCE_TEXT = "彩钻兑换贝壳  当前拥有:";
    static constexpr const char* NEED = "需:";
    static constexpr const char* DONE = "成功兑换贝壳";
    static constexpr const char* CONFIRM_TITLE = "提示";
    static constexpr float ROW_HEIGHT = 112;

    JingQiPanel(data::RenDaoItem::Atlas atlas, float width, float height);
    ~JingQiPanel() override;

    void showSoul(const net::data::spirit::SpiritSoulRes& soul);
    void exchanged(const net::data::spirit::SpiritExchangeRes& res);
    // The confirm before an exchange: "是否确认兑换贝壳[" + name + "]？".
    static std::string confirmText(const std::string& name);
    void askExchange(const data::RenDaoItem& item);

    std::string balance() const;
    kit::List<data::RenDaoItem>* list() const { return _list.get(); }

private:
    void JingQiListRender(kit::Cell& cell, const data::RenDaoItem& item);
    void centreLine();

    data::RenDaoItem::Atlas _atlas;
    kit::Box _tip;
    engine::core::NodeRef<engine::display::TextField> _text;
    engine::core::NodeRef<components::KLIconLabel> _balance;
    engine::core::NodeRef<kit::List<data::RenDaoItem>> _list;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::renDao
