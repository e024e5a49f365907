#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/common/image/ResTexturePool.h"
#include "client/net/data/spirit/SpiritData.h"
#include "client/ui/data/RenDaoItem.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/PageTimer.h"
#include "client/ui/kit/Panel.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLIconLabel.h"
#include "engine/display/Point.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"

namespace client::net::data::spirit {
class SpiritLearnRes;
class SpiritMultiLearnRes;
class SpiritPanelData;
}  // namespace client::net::data::spirit
namespace client::skills::effects {
class EffectSet;
}  // namespace client::skills::effects
namespace client::ui::components {
class KLButton;
class KLIconLabel;
}  // namespace client::ui::components
namespace engine::display {
class Image;
class Sprite;
class TextField;
}  // namespace engine::display

namespace client::ui::displays::renDao {

// The shells screen's buy tab: the owned shells newest first, four to a row; the five traders,
// the current one marked; and the gold buy, the ten-buy and the one buy with their prices. A buy
// is free while free buys are left, else costs the current trader's silver; the gold buy is for
// the first three traders. A bought shell flies into the list, or is sold at once when it adds
// nothing; soul points a buy yields fly off to the top. One buy at a time: the tab is busy from
// the request until its result has been shown.
class XiuXiPanel : public kit::Panel {
public:
    static constexpr const char* BUSY = "报告船长，正在购买中";
    static constexpr const char* FULL = "船长！我们无法携带更多的贝壳了！";
    static constexpr const char* NO_GOLD = "元宝不足";
    static constexpr const char* NO_SILVER = "银币不足";
    static constexpr const char* FREE = "免费次数：";
    // The name of the silver coin a sold shell sends off.
    static constexpr const char* COIN = "silverCoin";
    static constexpr int TYPE_ONE = 0;
    static constexpr int TYPE_GOLD = 1;
    static constexpr int TYPE_TEN = 10;
    static constexpr int TRADERS = 5;
    static constexpr int GOLD_TRADERS = 3;
    static constexpr int FOLLOW_UP_MS = 500;
    static constexpr std::array<int, TRADERS> FACES{52030052, 52030053, 52030054, 52030055, 52010012};
    static constexpr std::array<const char*, TRADERS> NAMES{"珊瑚商人", "渔港商人", "珍珠商人", "深海商人", "龙宫商人"};
    using Row = std::vector<data::RenDaoItem>;

    XiuXiPanel(data::RenDaoItem::Atlas atlas, float width, float height);
    ~XiuXiPanel() override;

    void opened(const net::data::spirit::SpiritPanelData& panel);
    void bought(const net::data::spirit::SpiritLearnRes& res);
    void boughtTen(const net::data::spirit::SpiritMultiLearnRes& res);
    // A press of a buy button: the notice that refuses it, or nothing and the request goes out.
    void press(int type);
    // The refusal of a press, checked in order (busy, carrying, gold, silver); empty to buy.
    std::string refusal(int type) const;
    void dispose() override;

    // The ten-buy's notice: kept, soul points, sold.
    static std::string tenNotice(int kept, int soul, int sold);

    int trader() const { return _pos; }
    bool busy() const { return _moving; }
    std::string freeText() const;
    bool freeShown() const;
    std::string silverText() const;
    components::KLButton* button(int type) const;
    kit::List<Row>* list() const { return _list.get(); }
    // The icon of a bought shell while it flies to its cell; null otherwise.
    engine::display::DisplayObject* flying() const { return _flying.get(); }
    // Each trader's portrait draws as one cached picture (once the portraits have loaded).
    bool tradersFlattened() const;

private:
    void tail(std::optional<net::data::spirit::SpiritData> flyIn, bool single);
    void followUp(std::optional<net::data::spirit::SpiritData> flyIn, bool single);
    void flyIn(const net::data::spirit::SpiritData& spirit);
    // Where the icon stands on the newest shell's cell (it is put there), in this panel's pixels.
    engine::display::Point newestCell(const kit::Builder& tab, engine::display::DisplayObject& icon) const;
    void flattenTraders();
    void showSoul(int soul);
    void refreshList();
    void RenDaoListRender(kit::Cell& cell, const Row& row);
    void take(int pos, int freeUsed);
    // While a buy waits for its reply: a failed command, a hint for it or the busy overlay giving
    // up all end the wait without a reply, and the tab takes presses again.
    void watch();

    data::RenDaoItem::Atlas _atlas;
    int _pos = 0;
    int _freeUsed = 0;
    bool _moving = false;
    bool _awaiting = false;
    kit::PageTimer _watch;
    kit::Box _listBox;
    kit::PageTimer _timer;
    common::image::ResTexturePool::Handle _pool;
    std::array<kit::Box, TRADERS> _frames{};
    std::array<engine::core::NodeRef<engine::display::Sprite>, TRADERS> _traders{};
    engine::core::NodeRef<engine::display::DisplayObject> _flying;
    engine::core::NodeRef<engine::display::DisplayObject> _selected;
    engine::core::NodeRef<engine::display::Sprite> _plate;
    engine::core::NodeRef<kit::List<Row>> _list;
    engine::core::NodeRef<components::KLButton> _gold;
    engine::core::NodeRef<components::KLButton> _ten;
    engine::core::NodeRef<components::KLButton> _one;
    engine::core::NodeRef<components::KLIconLabel> _silver;
    engine::core::NodeRef<engine::display::TextField> _free;
    engine::core::NodeRef<engine::display::Sprite> _effectLayer;
    std::unique_ptr<skills::effects::EffectSet> _effects;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::renDao
