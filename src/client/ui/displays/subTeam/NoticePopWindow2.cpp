/*
 * Shows a message with two buttons and, for item ids above 100, an icon with a badge of the owned
 * count. configUI builds the badge empty and then fills it through updateNum, the same path a
 * later refresh takes: bag count, countText, text field. The action given to the constructor runs
 * when OK is pressed.
 */
#include "client/ui/displays/subTeam/NoticePopWindow2.h"

#include "client/common/image/RIItemSmallIcon.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/EcmaConvert.h"
#include "client/ui/GameUI.h"
#include "client/ui/data/BagDataManager.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::subTeam {

namespace {

using kit::Builder;

constexpr float HEIGHT = 460;
constexpr float ICON_TOP = 210;

// Missing bag data reads as a count of 0.
int owned(int itemId) {
    const auto& bag = croe::GameHandle::getInstance().data().bagData;
    return bag ? bag->getItemCount(itemId) : 0;
}

}  // namespace

NoticePopWindow2::NoticePopWindow2(std::string title, std::string desc, std::function<void()> okFunc, bool sureCloseWin,
                                   int itemId, int poolId)
    : components::KLPopupWindow(true),
      _title(std::move(title)),
      _desc(std::move(desc)),
      _okFunc(std::move(okFunc)),
      _sureCloseWin(sureCloseWin),
      _itemId(itemId),
      _poolId(poolId) {
    setDesignHeight(HEIGHT);
}

NoticePopWindow2::~NoticePopWindow2() = default;

// 9999 stays "9999", 10000 becomes "1万" and 12345 becomes "1.2345万". The division is by a
// floating-point number, which keeps the digits below ten thousand.
std::string NoticePopWindow2::countText(int count) {
    if (count < 10000) return std::to_string(count);
    const auto tenThousands = net::data::EcmaConvert::toText(engine::codec::Json(count / 10000.0)).value_or("0");
    return tenThousands + "万";
}

void NoticePopWindow2::configUI() {
    setTitle(_title);
    const Builder window(*this, GameUI::atlas_icon(), _subscriptions, contentBox());
    kit::TextStyle desc = kit::styles::windowBold();
    desc.markup = false;
    window.text(_desc, {20, 90, window.width() - 40, 110}, desc);
    // The default item id of 0 fails this test, so a plain message gets no icon and no badge.
    // _count then stays empty, drawNumbg does nothing and countShown returns an empty string.
    if (_itemId > 100) {
        const Builder icon = window.within({(window.width() - 100) / 2, ICON_TOP, 100, 100});
        icon.image("head_5", kit::at(0, 0));
        // The pool id comes from the caller; the window neither adds a pool nor releases one.
        icon.put(std::make_unique<common::image::RIItemSmallIcon>(_itemId, _poolId), kit::centre());
        icon.image("bg_point", kit::bottomRight(10, 6));
        kit::TextStyle count = kit::styles::rowTitle();
        count.markup = false;
        count.hAlign = engine::display::TextField::HAlign::CENTER;
        _count = &icon.text("", {40, 76, 70, 28}, count);
        // Must follow the assignment of _count, since drawNumbg writes through it.
        updateNum();
    }
    auto buttons = window.row(kit::bottomCentre(0, -40), 60);
    // The captions are pictures of the pop-up atlas.
    kit::Look close = kit::looks::yellowBig("text_close");
    kit::Look ok = kit::looks::redBig("text_ok");
    close.icons = ok.icons = _atlas;
    _close = &buttons.button(close, [this] { closeWindow(); });
    _ok = &buttons.button(ok, [this] { onOk(); });
}

void NoticePopWindow2::onOk() {
    // The action runs before the window closes, and _sureCloseWin is read after it, so the window
    // object must outlive the action. An empty action is skipped.
    if (_okFunc) _okFunc();
    if (_sureCloseWin) closeWindow();
}

void NoticePopWindow2::updateNum() {
    if (isDisposed()) return;
    drawNumbg(owned(_itemId));
}

void NoticePopWindow2::drawNumbg(int count) {
    if (auto* text = _count.get()) text->setText(countText(count));
}

std::string NoticePopWindow2::countShown() const { return _count ? _count->text() : std::string(); }

}  // namespace client::ui::displays::subTeam
