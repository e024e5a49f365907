/*
 * Fills one invitation tier, whose picture, level label and claim argument are all fixed by its
 * position at construction. setData then adds the progress: the button state, the prizes and the
 * number of friends missing.
 */
#include "client/ui/displays/qiyu/GiftsCell2.h"

#include "engine/display/TextField.h"

namespace client::ui::displays::qiyu {

// Positions count from 0 and the pictures from 1, so position 0 takes "itemBg_1".
GiftsCell2::GiftsCell2(Atlas atlas, int position, std::function<void(int position)> claim)
    : TierWidget(std::move(atlas), "itemBg_" + std::to_string(position + 1),
                 [position, claim = std::move(claim)] {
                     if (claim) claim(position);
                 }),
      _position(position) {
    topLine(levelLabel(position));
    _shortfall = &bottomLine(SHORTFALL_START);
}

std::string GiftsCell2::levelLabel(int position) {
    static constexpr const char* LABELS[] = {"好友5级", "好友11级", "好友21级", "好友31级"};
    // A position outside 0 to 3 falls back to the first label, which keeps the array access in
    // range.
    return position >= 0 && position < 4 ? LABELS[position] : LABELS[0];
}

void GiftsCell2::setData(const net::data::huodong::cz::InvPrizeItem* tier) {
    if (!tier || tier == _tier) return;
    _tier = tier;
    // With 3 of 5 friends the state is -1; from 5 on, the fetched flag decides.
    if (tier->complete < tier->tasknum)
        setBtnState(-1);
    else if (tier->fetched == 0 || tier->fetched == 1)
        setBtnState(tier->fetched);
    setPrizes(tier->prizes.value());
    // A reached tier says so: the starting text, or a shortfall a reused row showed before,
    // would read as friends still missing.
    if (auto* line = _shortfall.get()) {
        const int missing = tier->missing();
        line->setText(missing > 0 ? "仅差" + std::to_string(missing) + "人" : std::string(REACHED));
    }
}

engine::display::TextField* GiftsCell2::shortfall() const { return _shortfall.get(); }

}  // namespace client::ui::displays::qiyu
