/*
 * Builds the payout window from its own copy of the spin's result. The constructor sets the height
 * and the panel offset and adds the atlas, which configUI() then uses to lay out the picture, the
 * speech bubble over it and the button. The payout line comes last because it is measured upward
 * from the finished button, and its caption and digits hang on the gold icon.
 */
#include "client/ui/displays/qiyu/ZhaoCaiResultWindow.h"

#include <algorithm>

#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLCommonUI.h"
#include "client/ui/displays/qiyu/HubParts.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Clip.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"
#include "client/welcome/UIConfig.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::qiyu {

namespace {

constexpr float PANEL_OFFSET = 30;
// Used at the left, right and top, so the picture is 40 narrower than the panel and ends 53 above
// its bottom.
constexpr float PICTURE_INSET = 20;
constexpr float BUBBLE_TOP = 40;
constexpr float OK_BOTTOM = 30;
constexpr float LINE_ABOVE_OK = 20;
constexpr float DIGITS_GAP = 10;
constexpr float DIGITS_SCALE = 0.7F;

}  // namespace

std::string ZhaoCaiResultWindow::speech(int cost, int payout) {
    std::string paid = std::to_string(cost);
    // A price of 300 against a payout of 120 is spoken as 30; at equal amounts the price stays
    // whole.
    if (cost > payout) paid.pop_back();
    return "呀~~~！，船长您的" + paid + "元宝变成" + std::to_string(payout) + "元宝了，真是赚翻啦！";
}

ZhaoCaiResultWindow::ZhaoCaiResultWindow(const net::data::huodong::ZhaoCaiResult& result)
    : KLPopupWindow(true), _result(result) {
    setDesignHeight(HEIGHT);
    // The panel holds the host's picture with the speech over it and the payout line below:
    // it stands close to the frame.
    setPanelOffsetHeight(PANEL_OFFSET);
    addAtlas(ATLAS);
}

ZhaoCaiResultWindow::~ZhaoCaiResultWindow() = default;

components::KLButton* ZhaoCaiResultWindow::okButton() const { return _ok.get(); }
engine::display::TextField* ZhaoCaiResultWindow::speechText() const { return _speech.get(); }

void ZhaoCaiResultWindow::configUI() {
    const kit::Builder panel(*this, getAtlas(ATLAS), _subscriptions, panelBox());

    // The host's picture covers its clipped area.
    const kit::Builder picture =
        kit::clipped(panel, kit::area(panel.width() - 2 * PICTURE_INSET, panel.height() - PICTURE_INSET - 53)
                                .left(PICTURE_INSET)
                                .top(PICTURE_INSET));
    picture.cover("icon");

    const kit::Size bubble = panel.regionSize("textSkin");
    const kit::Builder speaking = panel.within(kit::area(bubble.width, bubble.height).right(0).top(BUBBLE_TOP));
    speaking.image("textSkin", kit::topLeft());
    kit::TextStyle said = parts::plainLine(welcome::UIConfig::COLOR_SHEN_ZHONG, false);
    said.wordWrap = true;
    said.markup = false;
    _speech = &speaking.text(speech(_result.cost, _result.ybCount), kit::area().inset(12), said);

    _ok = &panel.button(parts::cellButton(panel.atlas(), "ok_btn_up", "ok_btn_down"), kit::bottomCentre(0, -OK_BOTTOM),
                        [this] { closeWindow(); });
    const float okTop = panel.boxOf(*_ok).y;
    // The payout: the caption, the gold icon on the window's middle, the red digits.
    const kit::Size icon = panel.withAtlas(GameUI::atlas_icon()).regionSize("icon_gold");
    // With the button's top at 400 and an icon 40 high the line starts at 340.
    const float lineTop = okTop - LINE_ABOVE_OK - icon.height;
    auto* gold = panel.withAtlas(GameUI::atlas_icon()).image("icon_gold", kit::topCentre(0, lineTop));
    // Without the icon the caption and digits have nothing to stand beside; the speech and the
    // button are already in place.
    if (!gold) return;
    panel.image("text", kit::leftOf(*gold, 4));
    auto digits = components::KLCommonUI::getNumberImage(_result.ybCount, "red_");
    auto& shown = panel.put(std::move(digits), kit::rightOf(*gold, DIGITS_GAP));
    // Multiplies the scale the digits came with, so 1 becomes 0.7.
    shown.setScale(shown.scaleX() * DIGITS_SCALE);
    // The first placement used the unscaled size, so the shrunken digits are set beside the icon
    // again.
    panel.moveTo(shown, kit::rightOf(*gold, DIGITS_GAP));
}

}  // namespace client::ui::displays::qiyu
