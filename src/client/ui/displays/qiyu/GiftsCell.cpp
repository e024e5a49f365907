/*
 * Fills one spending tier: button state, prizes and threshold label. The gold spent must be set
 * through setAmount before setData, which compares the two.
 */
#include "client/ui/displays/qiyu/GiftsCell.h"

#include "client/ui/displays/qiyu/HubParts.h"
#include "engine/display/Sprite.h"

namespace client::ui::displays::qiyu {

GiftsCell::GiftsCell(Atlas atlas, std::function<void(int amount)> claim)
    : TierWidget(std::move(atlas), "itemIcon", [this, claim = std::move(claim)] {
          if (claim && _tier) claim(_tier->amount);
      }) {}

void GiftsCell::setData(const net::data::huodong::cz::ConsumeHuodongItem* tier) {
    if (!tier || tier == _tier) return;
    _tier = tier;
    // With 500 spent, a threshold of 1000 gives -1. With 1000 spent it is reached, and the fetched
    // flag decides.
    if (_consume < tier->amount)
        setBtnState(-1);
    else if (tier->fetched == 0 || tier->fetched == 1)
        setBtnState(tier->fetched);
    setPrizes(tier->prizes.value());
    // The label is rebuilt for each new tier, so the old one must go first or both amounts would
    // overlap.
    if (auto* old = _label.get()) old->removeFromParent(true);
    auto& label = addChild(std::make_unique<engine::display::Sprite>());
    _label = &label;
    const kit::Builder under = builder(label);
    auto row = under.row(kit::topCentre(0, frameBottom()), 2);
    parts::goldLabel(under, row, tier->amount, parts::plainLine(welcome::UIConfig::COLOR_SHEN_ZHONG, false));
}

}  // namespace client::ui::displays::qiyu
