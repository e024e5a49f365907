#pragma once

#include "client/net/data/huodong/cz/InvPrizeItem.h"
#include "client/ui/displays/qiyu/TierWidget.h"

namespace engine::display {
class TextField;
}  // namespace engine::display

namespace client::ui::displays::qiyu {

// A tier of the invitation rewards at a position (0 to 3): its friend level, fixed by the
// position, and how many invited friends are still missing; claimable once enough friends
// have reached that level.
class GiftsCell2 : public TierWidget {
public:
    static constexpr const char* SHORTFALL_START = "差多少人";
    // The shortfall label of a tier whose friends have all reached its level.
    static constexpr const char* REACHED = "已达成";

    GiftsCell2(Atlas atlas, int position, std::function<void(int position)> claim);

    // The level label of a position ("好友5级" past the four tiers).
    static std::string levelLabel(int position);
    int position() const { return _position; }
    // The tier's friends who have reached its level (0 without a tier).
    int amount() const { return _tier ? _tier->complete : 0; }
    void setData(const net::data::huodong::cz::InvPrizeItem* tier);
    const net::data::huodong::cz::InvPrizeItem* data() const { return _tier; }
    engine::display::TextField* shortfall() const;

private:
    int _position;
    const net::data::huodong::cz::InvPrizeItem* _tier = nullptr;
    engine::core::NodeRef<engine::display::TextField> _shortfall;
};

}  // namespace client::ui::displays::qiyu
