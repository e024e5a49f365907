#pragma once

#include <string>

#include "client/ui/kit/Look.h"
#include "engine/core/NodeRef.h"

namespace client::ui::components {
class KLButton;
class KLIconLabel;
}  // namespace client::ui::components
namespace client::ui::data {
struct EquipRow;
}
namespace client::ui::kit {
class Builder;
}
namespace engine::display {
class TextField;
}

namespace client::ui::displays::equip {

// What the strengthening window and its result page share: the piece's card with its level,
// attribute and refine badge on the strip across its foot, and the preview box's rows (an
// attribute or level before and after one arrow, and the price of a strengthening).
namespace StrengthParts {

using Label = engine::core::NodeRef<components::KLIconLabel>;

constexpr const char* ATLAS = "ui_equip_strength";
constexpr const char* TITLE = "txt_equip_strength";
constexpr const char* RESULT_HEADING = "强化结果";
constexpr const char* PREVIEW_HEADING = "再强化预览";
constexpr const char* COST_PREFIX = "需";
// Automatic strengthening is a VIP 3 privilege.
constexpr int AUTO_VIP = 3;

// The left part of the page, the card with its strip; the strip's two labels.
struct Card {
    Label level;
    Label attr;
};
Card card(const kit::Builder& content, const data::EquipRow& equip, const std::string& level, const std::string& attr);

// The right box, with room for the given number of rows under each heading.
kit::Builder previewBox(const kit::Builder& content);
engine::display::TextField& heading(const kit::Builder& box, const std::string& text, float y);
struct Change {
    Label from;
    Label to;
};
// One row "icon from -> icon to" at y, with a line under it.
Change change(const kit::Builder& box, const std::string& icon, const std::string& from, const std::string& to,
              float y);
// "需" and the silver label with the price.
Label cost(const kit::Builder& box, double price, float y);
void setChange(const Change& change, const std::string& from, const std::string& to);
void setText(const Label& label, const std::string& text);

// The price as the product gives it: 454.5 shows its half.
std::string priceText(double price);
// A displayed value cut towards zero.
std::string whole(double value);

// The price of strengthening the piece from a level, and whether the player may: below the
// cap of 3 x the player's level, with silver for the whole part of the price.
double price(const data::EquipRow& equip, int level);
bool allowed(const data::EquipRow& equip, int level);
// The attribute one strengthening adds: the piece's "add".
double addOf(const data::EquipRow& equip);
// The player's VIP level and silver; 0 before the player record.
int vip();
// The red action buttons of both screens, greyed while a strengthening is barred.
kit::Look actionLook(const char* icon);

// A tap on a screen's auto button (nothing without a selected piece or an enabled button): below
// the VIP level of the privilege the screen's notice, else the button disabled and the run of
// the selected piece started behind the busy overlay.
void startAutoRun(components::KLButton* button, const char* vipNotice);
// Back to the page the strengthening was opened from. The run ends when leaving is asked, not
// when the next page is up: no step goes out meanwhile.
void leave();

}  // namespace StrengthParts

}  // namespace client::ui::displays::equip
