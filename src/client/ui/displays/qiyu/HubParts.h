#pragma once

#include <string>

#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/TextStyle.h"
#include "engine/display/Image.h"

namespace engine::display {
class TextField;
}  // namespace engine::display

// What the welfare cells of the activity hub share: their texts of time and their labels.
namespace client::ui::displays::qiyu::parts {

// A whole number of seconds as days, hours and minutes ("1天1小时1分钟", "2小时"), each part
// only when above 0 and the seconds below a minute dropped; under a minute, the seconds ("45秒").
std::string timeSwitch(long long seconds);
// The time line of an activity with a remaining time: 1 to 59 seconds "活动将在1分钟之内结束",
// a minute or more `running` + the duration, below 0 the claiming time left, 0 `over`.
std::string remainLine(long long remain, const std::string& running, const std::string& over);

// A text as wide as it reads, on one line, in a stack.
engine::display::TextField& fitText(kit::Stack& stack, std::string content, kit::TextStyle style);
// A text as wide as it reads on a dark plate of its own, in a stack of the builder: a red
// number on a row's wood reads on it.
engine::display::TextField& platedText(const kit::Builder& builder, kit::Stack& stack, std::string content,
                                       kit::TextStyle style);
// The gold icon and an amount, in a stack of the builder.
void goldLabel(const kit::Builder& builder, kit::Stack& stack, int gold, const kit::TextStyle& style);

// The shared strip "tipSkin" stretched across the cell for a long line, its top at `top`; the
// box it covers.
kit::Box wideStrip(const kit::Builder& cell, float top);
// The smaller line of such a strip.
kit::TextStyle stripLine(std::uint32_t color, bool bold);

// A hub window's host: the picture "npc" of the builder's atlas at the panel's top left with his
// speech in the bubble "text_skin" beside it; the height the two take from the panel's top.
float hostSpeech(const kit::Builder& panel, const std::string& speech);

// A button of a cell's own pictures: up, pressed (none: the up one) and disabled.
kit::Look cellButton(const kit::Builder::Atlas& atlas, std::string up, std::string down, std::string disabled = {});

// Bold text in the normal size: dark on the light plates, light on the dark strips.
kit::TextStyle boldLine(std::uint32_t color, bool centred = true);
kit::TextStyle plainLine(std::uint32_t color, bool centred = true);

}  // namespace client::ui::displays::qiyu::parts
