/*
 * Builds the index view from a BattleOpenInfo: a title plate above, an info box below, and the
 * start button in the gap between them. The two text helpers are static and depend only on their
 * arguments, while build places their results. A tap on the button goes to start, which checks the
 * day's run count before sending the request for a gate.
 */
#include "client/ui/displays/qiyu/XueZhanIndexCell.h"

#include <utility>

#include "client/croe/GameHandle.h"
#include "client/net/data/battle/BattleOpenInfo.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/XueZhanDataManager.h"
#include "client/ui/displays/qiyu/HubParts.h"

namespace client::ui::displays::qiyu {

using data::XueZhanDataManager;

XueZhanIndexCell::XueZhanIndexCell(Atlas cellAtlas, std::shared_ptr<net::data::battle::BattleOpenInfo> info)
    : XueZhanView(std::move(cellAtlas), ATLAS), _info(std::move(info)) {}

XueZhanIndexCell::~XueZhanIndexCell() = default;

// With a limit of 3 and enter at 1, for example, it reads 1 run entered and 2 left.
std::string XueZhanIndexCell::titleText(int enter) {
    return std::string("已闯关 ") + RED + std::to_string(enter) + END + " 场  剩 " + RED +
           std::to_string(XueZhanDataManager::RUNS_A_DAY - enter) + END + " 场机会";
}

std::string XueZhanIndexCell::infoText(int gates, int stars, int paihang) {
    return std::string("今日单场最多：闯关") + RED + std::to_string(gates) + END + "    拥有:" + RED +
           std::to_string(stars) + END + "\n进入排行榜有额外奖励\n预测今日排名：" + RED +
           XueZhanDataManager::rankText(paihang, "20开外") + END;
}

void XueZhanIndexCell::build(const kit::Builder& page, const Backdrop& bg) {
    const net::data::battle::BattleOpenInfo& info = *_info;
    const kit::Box title = topPlate(page, bg, "tipSkin");
    kit::TextStyle centred = plateText(true);
    centred.vAlign = engine::display::TextField::VAlign::CENTER;
    page.text(titleText(info.enter), title, centred);

    const kit::Box box = infoBox(page, bg);
    kit::TextStyle left = boxText(false);
    left.vAlign = engine::display::TextField::VAlign::CENTER;
    // The 140 kept free at the right leaves room for the ranking button.
    auto& text =
        page.within(box).text(infoText(info.gates, info.stars, info.paihang), kit::area().left(30).right(140), left);
    text.setTouchable(false);

    // The start button at two thirds of the way from the title down to the box.
    const kit::Size button = page.regionSize("text_juezhandaodi");
    // With the title ending at 60, the box at 360 and a button 100 high, free is 200 and the
    // button's top is 60 + 134 = 194.
    const float free = box.y - (title.y + title.height) - button.height;
    const float top = title.y + title.height + free * 0.67F;
    _start = &page.button(parts::cellButton(ownAtlas(), "text_juezhandaodi", "text_juezhandaodi2"),
                          kit::at((page.width() - button.width) / 2, top), [this] { start(); });
}

void XueZhanIndexCell::start() {
    // The count is the one in the reply this view was built from; at the limit only the notice
    // appears, with no loading display and no request.
    if (_info->enter >= XueZhanDataManager::RUNS_A_DAY) {
        croe::GameHandle::getInstance().addSystemNotice(XueZhanDataManager::NO_RUNS_LEFT_NOTICE);
        return;
    }
    components::Loading::showLoading();
    data::xueZhanData().requestShowGate();
}

}  // namespace client::ui::displays::qiyu
