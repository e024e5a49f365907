/*
 * Draws a hub page where the player signs in day by day, with one flag per day of a plan.
 * initialize asks for the record if none is stored, drawUI builds the fixed parts, and show fills
 * in all that depends on the record. show is reached from drawUI when a record is already stored
 * and from setData when one arrives, so it can run repeatedly and rebuilds the flags on each call.
 * The button goes by _can, which both paths refresh.
 */
#include "client/ui/displays/qiyu/CanBaiCell.h"

#include "client/common/KLUtil.h"
#include "client/common/dat/Sheet.h"
#include "client/common/dat/rows/CanBaiRow.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/huodong/CanBaiQueryResult.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/data/QiYuDataManager.h"
#include "client/ui/displays/qiyu/HubParts.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::qiyu {

namespace {

using game::dataCenter::ClientDataType;
using net::data::huodong::CanBaiQueryResult;
using welcome::UIConfig;

constexpr float FLAG_GAP = 5;
constexpr float FLAG_LEFT = 10;
// The last day's flag hangs this much lower.
constexpr float END_FLAG_DROP = 5;

std::shared_ptr<CanBaiQueryResult> stored() {
    return croe::GameHandle::getInstance().data().get(ClientDataType::CANBAI_QUERY_RESULT);
}

// The plan's length comes from the table row with the record's id. An id without a row gives 0,
// which leads to the default heading and no flags.
int planDaysOf(const CanBaiQueryResult& res) {
    const auto* plan = common::dat::row(common::dat::CANBAI_SHEET, res.id);
    return plan ? plan->days : 0;
}

}  // namespace

CanBaiCell::CanBaiCell() : HubCell(Kind::CAN_BAI, ATLAS) {}

CanBaiCell::~CanBaiCell() = default;

const char* CanBaiCell::heading(int planDays) {
    if (planDays == 5) return "养护五天，回报丰盛";
    if (planDays == 6) return "养护六天，超值收获";
    return DEFAULT_HEADING;
}

// The last day is tested first and keeps its end flag whether done or not. With a plan of 5 and 2
// days done, days 0 and 1 get "flag_bg", 2 and 3 "flag_bg_down", and 4 "flag_bg_end".
const char* CanBaiCell::flagOf(int day, int planDays, int daysDone) {
    if (day == planDays - 1) return "flag_bg_end";
    return day < daysDone ? "flag_bg" : "flag_bg_down";
}

void CanBaiCell::initialize() {
    // A stored record makes the query needless, as drawUI shows it straight away.
    if (!stored()) data::qiyuData().requestCanBaiQuery();
    HubCell::initialize();
}

void CanBaiCell::drawUI() {
    const kit::Builder cell = page();
    const Backdrop bg = backdrop(cell, "bg");
    const kit::Builder shared = cell.withAtlas(GameUI::atlas_icon2());
    const kit::Size strip = shared.regionSize("tipSkin");
    const kit::Builder head = cell.within(kit::area(strip.width, strip.height).centreX().top(bg.box.y + bg.px(130)));
    shared.within(head.box()).image("tipSkin", kit::topLeft());
    _heading = &head.text(DEFAULT_HEADING, kit::area().across(25), parts::boldLine(UIConfig::COLOR_NEW_WHITE));

    const kit::Size barSize = shared.regionSize("bottom");
    // The bottom offset is measured from the cell's edge, so the space below the background is
    // added to keep the bar 25 above the background's end. In a cell 1000 high with the background
    // ending at 900, the offset is 125.
    const kit::Builder bar = cell.within(
        kit::area(barSize.width, barSize.height).centreX().bottom(cell.height() - (bg.box.y + bg.box.height) + 25));
    shared.within(bar.box()).image("bottom", kit::topLeft());
    // Kept because show places the flags against the bar long after this builder is gone.
    _bar = bar.box();
    auto controls = bar.column(kit::centreRight(-20), 0);
    _button = &controls.button(parts::cellButton(atlas(), "btn_canbai", "btn_canbai_down"), [this] { sign(); });
    _caption = &parts::fitText(controls, "已养护0/0次", parts::boldLine(UIConfig::COLOR_NEW_WHITE));
    // Flags get a sprite of their own, so that show can remove them all without touching the bar's
    // button or caption.
    _flagRow = &bar.container().addChild(std::make_unique<engine::display::Sprite>());
    if (const auto res = stored()) show(*res);
}

void CanBaiCell::show(const CanBaiQueryResult& res) {
    // The button acts on the record it shows (a cell made after the record came has only that).
    _can = res.can;
    const int planDays = planDaysOf(res);
    if (auto* button = _button.get())
        button->setDefaultSkin(common::KLUtil::getImage(res.can ? "btn_canbai" : "btn_canbai_disabled", atlas()));
    if (auto* caption = _caption.get())
        caption->setText("已养护" + std::to_string(res.days) + "/" + std::to_string(planDays) + "次");
    if (auto* line = _heading.get()) line->setText(heading(planDays));
    auto* row = _flagRow.get();
    if (!row) return;
    // The flags are made afresh for every record, and _flags is cleared with them so that it
    // matches the row.
    row->removeAllChildren();
    _flags.clear();
    const kit::Builder flags = page().into(*row).within(_bar);
    float x = FLAG_LEFT;
    for (int day = 0; day < planDays; ++day) {
        const char* flag = flagOf(day, planDays, res.days);
        const float drop = day == planDays - 1 ? END_FLAG_DROP : 0;
        // The next flag starts after the real width of this one: flags 60 wide stand at 10, 75 and
        // 140. A flag without a picture takes no room, though its name is still recorded in
        // _flags.
        if (auto* made = flags.image(flag, kit::centreLeft(x, drop))) x += kit::Builder::sizeOf(*made).width + FLAG_GAP;
        _flags.emplace_back(flag);
    }
}

void CanBaiCell::setData(kit::From<ClientDataType::CANBAI_QUERY_RESULT>,
                         const std::shared_ptr<CanBaiQueryResult>& res) {
    // Taken over even before the page is drawn; drawing waits for drawUI, which reads the stored
    // record itself.
    _can = res->can;
    if (drawn()) show(*res);
}

void CanBaiCell::sign() {
    // When signing is not possible the player gets a notice and no request is sent.
    if (!_can) return croe::GameHandle::getInstance().addSystemNotice(DONE_NOTICE);
    data::qiyuData().requestCanBaiSign();
}

engine::display::TextField* CanBaiCell::headingLine() const { return _heading.get(); }
engine::display::TextField* CanBaiCell::caption() const { return _caption.get(); }
components::KLButton* CanBaiCell::button() const { return _button.get(); }

}  // namespace client::ui::displays::qiyu
