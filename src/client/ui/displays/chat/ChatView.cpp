/*
 * Lays out the list, send button and countdown of a chat tab, leaving the send action to the
 * derived class. The constructor makes an empty list; createChatList() fills it from the manager's
 * entries and is called again when lines change. The page drives the cooldown from outside through
 * timego(), updateTxt() and runtime(), in that order.
 */
#include "client/ui/displays/chat/ChatView.h"

#include <utility>
#include <vector>

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/message/MessageChat.h"
#include "client/net/data/message/MessageChatItem.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Styles.h"
#include "client/ui/kit/TextCut.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::chat {

namespace {

constexpr float WIDTH = 640;
constexpr float LIST_SIDE = 30;
constexpr float FOOT = 150;

// A server text (a speaker's name, a line) is shown as it is, never as markup.
kit::TextStyle nameStyle() {
    // Without wrapping a long name stays on one line, within the MESSAGE_TOP high strip that the
    // row reserves for it.
    kit::TextStyle style = kit::styles::rowLabel();
    style.bold = true;
    style.wordWrap = false;
    return style;
}
kit::TextStyle lineStyle() {
    kit::TextStyle style = kit::styles::rowLabel();
    style.size = kit::styles::rowText().size;
    return style;
}
// 640 - 60 - 20 - 20 = 540. Measuring and drawing both use this width; if they differed, the
// wrapped text would not fit the row's height.
float lineWidth() { return WIDTH - 2 * LIST_SIDE - 2 * ChatView::MESSAGE_INDENT - 20; }

}  // namespace

ChatView::ChatView(int channel, kit::Builder::Atlas atlas, std::shared_ptr<const Item> item, float height)
    : _channel(channel), _item(std::move(item)), _atlas(std::move(atlas)), _height(height) {
    const kit::Builder view = builder();
    // For a height of 610 the list is 580 by 450 at (30, 10), and the shadow 10 wider on each
    // side: 600 by 470 at (20, 0). The foot stays free for the button and the countdown.
    const kit::Box box = view.box(kit::area().across(LIST_SIDE).top(10).bottom(FOOT));
    view.nine(GameUI::atlas_icon2(), "shadow", {24, 24, 1, 1},
              {box.x - 10, box.y - 10, box.width + 20, box.height + 20});
    _list = &view.list<Entry>(box, {.gap = ROW_GAP, .flatten = true, .toTopAfterMs = 0}, &ChatView::ChatElementRender,
                              &ChatView::renderHeight);
    kit::Look send{.up = "btn_send", .down = "btn_send_down", .skins = _atlas, .disabled = "btn_send_disabled"};
    // `this->` is needed because the local Look hides the method's name. The pure virtual send()
    // runs on a press, not during construction.
    _send = &view.button(send, kit::bottomRight(-40, -15), [this] { this->send(); });
    kit::TextStyle count = kit::styles::rowLabel();
    count.hAlign = engine::display::TextField::HAlign::CENTER;
    _countdown = &view.text("", kit::area(120, 34).right(55).bottom(92), count);
}

ChatView::~ChatView() = default;

kit::Builder ChatView::builder() { return kit::Builder(*this, _atlas, _subscriptions, {0, 0, WIDTH, _height}); }

// A missing name counts as empty, and VIP 0 is left out: "Ann" with level 3 gives "Ann(VIP3)：".
std::string ChatView::nameLine(const net::data::message::MessageChat& line) {
    std::string text = line.name.value_or(std::string());
    if (line.vip > 0) text += "(VIP" + std::to_string(line.vip) + ")";
    return text + "：";
}

// Has to match the layout in ChatElementRender(): the name strip plus the wrapped message. An
// entry without content is measured as an empty message.
float ChatView::renderHeight(const Entry& entry) {
    const std::string message = entry.content ? entry.content->message.value_or(std::string()) : std::string();
    return MESSAGE_TOP + kit::Builder::textHeight(message, lineWidth(), lineStyle());
}

void ChatView::ChatElementRender(kit::Cell& cell, const Entry& entry) {
    if (!entry.content) return;
    const auto& line = *entry.content;
    cell.text(nameLine(line), kit::area().left(0).right(0).top(0).height(MESSAGE_TOP), nameStyle());
    cell.text(line.message.value_or(std::string()),
              kit::area().left(MESSAGE_INDENT).width(lineWidth()).top(MESSAGE_TOP).bottom(0), lineStyle());
}

void ChatView::createChatList() {
    auto* list = _list.get();
    if (!list) return;
    const auto& entries =
        croe::GameHandle::getInstance().data().manager<data::MessageDataManager>().entriesOf(_channel);
    // A line longer than LONGEST characters keeps its first CUT_TO, in the stored line too.
    for (const Entry& entry : entries) {
        // Entries without content or text have nothing to cut but still get a row.
        if (!entry.content || !entry.content->message) continue;
        // 60 characters stay whole, 61 become 59. A cut line is below the limit, so later passes
        // leave it alone. Cutting before updateRows() lets the rows be measured with the final
        // text.
        if (kit::characterCount(*entry.content->message) > LONGEST)
            entry.content->message = kit::firstCharacters(*entry.content->message, CUT_TO);
    }
    // A new line adds one row (and the oldest may go): the rows shown keep their build.
    list->updateRows(std::vector<Entry>(entries.begin(), entries.end()),
                     [](const Entry& a, const Entry& b) { return a.content == b.content && a.time == b.time; });
}

// Just keeps the record; a tab that displays it can override this.
void ChatView::updateLaBa(std::shared_ptr<const Item> item) { _item = std::move(item); }

void ChatView::timego(int seconds) {
    if (auto* send = _send.get()) send->setEnabled(false);
    updateTxt(seconds);
}

// Also shows "0" on the last step, until runtime() clears the text.
void ChatView::updateTxt(int seconds) {
    if (auto* text = _countdown.get()) text->setText(std::to_string(seconds));
}

void ChatView::runtime() {
    if (auto* text = _countdown.get()) text->setText("");
    if (auto* send = _send.get()) send->setEnabled(true);
}

}  // namespace client::ui::displays::chat
