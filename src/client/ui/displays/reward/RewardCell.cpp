/*
 * Draws a prize page from its activity record and passes the player's takes on as requests.
 * updateUI() throws the whole content away and builds it anew from the record, so a changed record
 * is shown by calling it again. The countdown writes the time left back into that record, which
 * lets a rebuild go on from the current second. take() leads to send(), which changes no entry
 * itself; it parks the list position in RewardDataManager, where onRewardUpdate() picks it up
 * after the rebuild.
 */
#include "client/ui/displays/reward/RewardCell.h"
#include "engine/display/Image.h"

#include "client/FontSize.h"
#include "client/common/KLUtil.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/huodong/lt/LTHuodongData.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/RewardDataManager.h"
#include "client/ui/displays/reward/ItemPreview.h"
#include "client/ui/displays/reward/RewardElementRender.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/List.h"

#include "client/ui/kit/TitledBoard.h"
#include "engine/display/TextMarkup.h"
namespace client::ui::displays::reward {

namespace {

using data::RewardDataManager;
using net::data::huodong::lt::LTHuodongItem;
using net::data::huodong::lt::LTHuodongPrizes;

constexpr float DESC_HEIGHT = 114;
constexpr float DESC_TOP = 90;

RewardDataManager& rewards() { return croe::GameHandle::getInstance().data().manager<RewardDataManager>(); }

// The title is drawn with markup off, so unlike the introduction in updateUI() it needs no
// escaping.
kit::TextStyle titleStyle() {
    kit::TextStyle style;
    style.size = static_cast<float>(FontSize::NORMAL());
    style.bold = true;
    style.color = welcome::UIConfig::COLOR_WHITE;
    style.hAlign = engine::display::TextField::HAlign::CENTER;
    style.vAlign = engine::display::TextField::VAlign::CENTER;
    style.markup = false;
    return style;
}

kit::TextStyle lineStyle() {
    kit::TextStyle style;
    style.size = static_cast<float>(FontSize::LITTLE_SMALL());
    style.color = welcome::UIConfig::COLOR_SHEN_ZHONG;
    return style;
}

}  // namespace

RewardCell::RewardCell(Atlas atlas) : _atlas(std::move(atlas)) {}

RewardCell::~RewardCell() = default;

std::string RewardCell::countdownText(double seconds) {
    if (seconds <= 0) return "活动倒计时：<font color='#ff0000'>已到期</font>";
    return "活动倒计时：<font color='#ff0000'>" + common::KLUtil::getFormatTimeCn(static_cast<std::int64_t>(seconds)) +
           "</font>";
}

// Before the page is created the record is only stored; createUIWidthData() draws it later.
void RewardCell::setActivity(Activity activity) {
    _activity = std::move(activity);
    if (isCreate()) updateUI();
}

void RewardCell::onRewardUpdate(Activity activity) {
    if (!activity) return;
    _activity = std::move(activity);
    if (!isCreate()) return;
    updateUI();
    // The rebuild made a new list, so the position saved by send() can only be applied after
    // updateUI().
    if (auto* list = _list.get()) list->setVerticalScrollPosition(rewards().scrollPos);
}

void RewardCell::createUIWidthData() {
    if (isCreate()) return;
    KLLayerPageListRender::createUIWidthData();
    updateUI();
}

void RewardCell::removeDisExceptData() {
    // The record stays, and its countdown goes on counting into it.
    removeAllChildren();
    _subscriptions.clear();
    _shown = false;
    KLLayerPageListRender::removeDisExceptData();
}

// Clears before it builds, so repeated calls do not stack one content on another. Without a record
// the page stays empty.
void RewardCell::updateUI() {
    removeAllChildren();
    _subscriptions.clear();
    if (!_activity) return;
    _shown = true;
    const float pageHeight = RewardDataManager::pageHeight;
    const kit::Builder page(*this, _atlas, _subscriptions, kit::band(0, pageHeight));
    auto* bg = page.imageOfHeight("bg", pageHeight, kit::topCentre());
    // The content is as wide as the background, but no wider than the page, and centred: a page of
    // 720 with a background of 640 gives a column of 640 at x 40.
    const float width = bg ? std::min(page.width(), kit::Builder::sizeOf(*bg).width) : page.width();
    const kit::Builder content = page.within({(page.width() - width) / 2, 0, width, pageHeight});
    content.image("reward_title", kit::topCentre(0, 20));
    const kit::Size plate = content.regionSize("reward_title");
    content.text(_activity->title.value_or("").empty() ? std::string(" ") : *_activity->title,
                 {plate.width, plate.height > 0 ? plate.height : 50}, kit::topCentre(0, 20), titleStyle());

    const kit::Box descBox{40, DESC_TOP, width - 80, DESC_HEIGHT};
    content.nine(GameUI::atlas_icon2(), "descBg", {20, 20, 1, 1}, descBox);
    const kit::Builder desc = content.within(kit::inset(descBox, {.top = 10, .right = 15, .bottom = 10, .left = 15}));
    _timeLine = &desc.text(countdownText(0), {0, 0, desc.width(), 30}, lineStyle());
    desc.text(
        "<font color='#753f27'>活动介绍：</font>" + engine::display::TextMarkup::escape(_activity->desc.value_or("")),
        {0, 32, desc.width(), desc.height() - 32}, lineStyle());
    // remainTime is in milliseconds and the countdown in seconds: 90000 starts it at 90. With no
    // time left, the expired line set above stays.
    if (_activity->remainTime > 0) {
        _countdown.start(_activity->remainTime / 1000, [this](double seconds) { showTime(seconds); });
    } else {
        // A countdown still running for an earlier record would write its time into this one, as
        // showTime() stores into the current record.
        _countdown.stop();
    }
    // The list starts at 90 + 114 + 10 = 214; on a page 800 high that leaves it 800 - 214 - 25 =
    // 561.
    const float listTop = descBox.y + descBox.height + 10;
    createBagList(page, {(page.width() - descBox.width) / 2, listTop, descBox.width, pageHeight - listTop - 25});
}

// Gets the seconds left from the countdown: 89 is stored as 89000. The text line may be gone while
// the count goes on, hence its own check.
void RewardCell::showTime(double seconds) {
    if (_activity) _activity->remainTime = seconds * 1000;
    if (auto* line = _timeLine.get()) line->setText(countdownText(seconds));
}

void RewardCell::createBagList(const kit::Builder& page, const kit::Box& box) {
    auto& list = page.list<LTHuodongPrizes>(
        box, {.rowHeight = RewardElementRender::HEIGHT, .gap = 5},
        [this](kit::Cell& cell, const LTHuodongPrizes& entry) {
            // The take callback holds a copy of the entry, so a later tap does not depend on the
            // row it was filled from.
            RewardElementRender::fill(
                cell, entry, _atlas, _list ? _list->poolId() : -1, [this, entry] { take(entry); },
                [this](const LTHuodongItem& item) {
                    if (auto* shown = _list.get()) {
                        shown->stopScrolling();
                        ItemPreview::show(item.itemId, item.num, item.extra, shown->poolId());
                    }
                });
        });
    // Set before the rows are, because the fill callback reads the icon pool through this
    // reference and falls back to -1 without it.
    _list = &list;
    const auto* entries = RewardDataManager::getRewardsWithData(_activity);
    list.setRows(entries ? *entries : std::vector<LTHuodongPrizes>{});
}

// An entry without a type compares unequal to "exchange" and is sent without a question.
void RewardCell::take(const LTHuodongPrizes& entry) {
    if (entry.prizeType != "exchange") return send(entry);
    // The notice may outlive the page, so its answer goes through a node reference and sends only
    // if the page is still there.
    croe::GameHandle::getInstance().addPopNoticeWindow(EXCHANGE_TITLE, EXCHANGE_TEXT,
                                                       [ref = engine::core::NodeRef<RewardCell>(this), entry] {
                                                           if (auto* page = ref.get()) page->send(entry);
                                                       });
}

void RewardCell::send(const LTHuodongPrizes& entry) {
    // When the request is not made, no loading display appears and the saved list position stays
    // as it was.
    if (!_activity || !rewards().requestLTGain(_activity->id, entry.index, entry.prize.value())) return;
    components::Loading::showLoading();
    if (auto* list = _list.get()) rewards().scrollPos = list->verticalScrollPosition();
}

void RewardCell::dispose() {
    if (disposed()) return;
    // The countdown's callback uses this page, so it is stopped before the base class disposes of
    // the page.
    _countdown.stop();
    RewardActivityPage::dispose();
}

engine::display::TextField* RewardCell::countdownLine() const { return _timeLine.get(); }
kit::List<net::data::huodong::lt::LTHuodongPrizes>* RewardCell::entryList() const { return _list.get(); }

}  // namespace client::ui::displays::reward
