/*
 * Builds the time texts, labels, strips and text styles that the hub's cells share. remainLine
 * picks the wording and leaves the duration to timeSwitch. The stack helpers add a text at a
 * placeholder width, let it grow to its content and then rearrange the stack. The other styles
 * start from plainLine, so a change there reaches them all.
 */
#include "client/ui/displays/qiyu/HubParts.h"

#include <algorithm>

#include "client/FontSize.h"
#include "client/ui/GameUI.h"
#include "client/ui/kit/Skin.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::qiyu::parts {

std::string timeSwitch(long long seconds) {
    // The lower bound turns a negative time into "0秒".
    if (seconds < 60) return std::to_string(std::max(0LL, seconds)) + "秒";
    std::string text;
    const long long days = seconds / 86400;
    // The operators run from left to right: the rest of the day first, then its whole hours. 93784
    // seconds give 1 day, 7384 / 3600 = 2 hours and 184 / 60 = 3 minutes.
    const long long hours = seconds % 86400 / 3600;
    const long long minutes = seconds % 3600 / 60;
    if (days > 0) text += std::to_string(days) + "天";
    if (hours > 0) text += std::to_string(hours) + "小时";
    if (minutes > 0) text += std::to_string(minutes) + "分钟";
    return text;
}

std::string remainLine(long long remain, const std::string& running, const std::string& over) {
    if (remain == 0) return over;
    // The negated time is what is left for claiming, so -90 reads as 1 minute. Zero has to be
    // handled before this, as it has a text of its own.
    if (remain < 0) return "活动已结束，请在" + timeSwitch(-remain) + "内领取奖励~";
    if (remain < 60) return "活动将在1分钟之内结束";
    return running + timeSwitch(remain);
}

engine::display::TextField& fitText(kit::Stack& stack, std::string content, kit::TextStyle style) {
    style.wordWrap = false;
    style.hAlign = engine::display::TextField::HAlign::LEFT;
    style.vAlign = engine::display::TextField::VAlign::CENTER;
    // The width of 1 is only a start: the automatic size widens the text to its content. The stack
    // placed its children by the old width, so it must be rearranged afterwards. The caller's
    // wrapping and alignment are overridden for the same reason.
    auto& text = stack.text(std::move(content), kit::Size{1, kit::styles::lineHeight(style)}, style);
    text.setAutoSize(engine::display::TextField::AutoSize::HORIZONTAL);
    stack.rearrange();
    return text;
}

engine::display::TextField& platedText(const kit::Builder& builder, kit::Stack& stack, std::string content,
                                       kit::TextStyle style) {
    constexpr float MARGIN = 3;
    style.wordWrap = false;
    style.hAlign = engine::display::TextField::HAlign::LEFT;
    style.vAlign = engine::display::TextField::VAlign::CENTER;
    auto tag = std::make_unique<engine::display::Sprite>();
    const kit::Builder inside = builder.into(*tag);
    const float height = kit::styles::lineHeight(style);
    auto& text = inside.text(std::move(content), kit::Box{MARGIN, 0, 1, height}, style);
    text.setAutoSize(engine::display::TextField::AutoSize::HORIZONTAL);
    // The plate's width is known only once the text has been sized: a text 40 wide gets a plate of
    // 40 + 2 * 3 = 46.
    const float width = inside.boxOf(text).width;
    if (auto* plate =
            inside.nine(GameUI::atlas_icon2(), "numBg", {4, 4, 1, 1}, kit::Box{0, 0, width + 2 * MARGIN, height}))
        tag->setChildIndex(*plate, 0);
    stack.add(std::move(tag));
    stack.rearrange();
    return text;
}

void goldLabel(const kit::Builder& builder, kit::Stack& stack, int gold, const kit::TextStyle& style) {
    // If the icon is missing, the amount is still added.
    if (auto icon = builder.withAtlas(GameUI::atlas_icon()).picture("icon_gold")) stack.add(std::move(icon));
    fitText(stack, std::to_string(gold), style);
}

kit::Box wideStrip(const kit::Builder& cell, float top) {
    constexpr float WIDTH = 540;
    const kit::Builder shared = cell.withAtlas(GameUI::atlas_icon2());
    const kit::Size strip = shared.regionSize("tipSkin");
    // A height of 40 stands in when the atlas has no size for the strip, so the box returned can
    // still hold a line.
    const kit::Box box = cell.box(kit::area(WIDTH, strip.height > 0 ? strip.height : 40).centreX().top(top));
    shared.nine(GameUI::atlas_icon2(), "tipSkin", {8, 8, 1, 1}, box);
    return box;
}

kit::TextStyle stripLine(std::uint32_t color, bool bold) {
    kit::TextStyle style = plainLine(color);
    style.size = static_cast<float>(FontSize::LITTLE_SMALL());
    style.bold = bold;
    return style;
}

kit::Look cellButton(const kit::Builder::Atlas& atlas, std::string up, std::string down, std::string disabled) {
    kit::Look look;
    look.up = std::move(up);
    look.down = std::move(down);
    look.disabled = std::move(disabled);
    // The look carries the cell's atlas so that the three names are looked up there.
    look.skins = atlas;
    return look;
}

kit::TextStyle boldLine(std::uint32_t color, bool centred) {
    kit::TextStyle style = plainLine(color, centred);
    style.bold = true;
    return style;
}

kit::TextStyle plainLine(std::uint32_t color, bool centred) {
    kit::TextStyle style;
    style.size = static_cast<float>(FontSize::NORMAL());
    style.color = color;
    style.hAlign = centred ? engine::display::TextField::HAlign::CENTER : engine::display::TextField::HAlign::LEFT;
    style.vAlign = engine::display::TextField::VAlign::CENTER;
    style.wordWrap = false;
    return style;
}

float hostSpeech(const kit::Builder& panel, const std::string& speech) {
    auto* host = panel.image("npc", kit::at(10, 10));
    // Without the picture the size is zero, so the bubble starts 20 from the left and has no
    // height. With a picture 120 wide, drawn from 10 to 130, the bubble starts at 140, which
    // leaves a gap of 10.
    const kit::Size size = host ? panel.regionSize("npc") : kit::Size{0, 0};
    const kit::Builder bubble = panel.within(kit::area(0, size.height).left(size.width + 20).right(10).top(10));
    bubble.skin(kit::picture("text_skin"), bubble.fill());
    bubble.text(speech, bubble.fill({15, 15, 15, 15}), kit::styles::windowBody());
    return size.height;
}

}  // namespace client::ui::displays::qiyu::parts
