/*
 * Fills a popup about one guild from the detail given to the constructor. configUI() lays it out
 * downwards: name plate, member count, notice, headings, member list and buttons. The list's rows
 * come from FamilyDataManager::getFamilyInfoList() and are drawn by FamilyInfoRender(), which
 * splits its cell into four columns as the headings are split. The line-up button leads to
 * showLineUp(), which reads the leader's ids from the same detail.
 */
#include "client/ui/displays/family/FamilyInfoPopWindow.h"

#include <utility>

#include "client/ui/kit/TextCut.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/banghui/BanghuiDetail.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/data/TeamDataManager.h"
#include "client/ui/displays/family/FamilyContent.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/TextField.h"
#include "engine/display/Image.h"

namespace client::ui::displays::family {

namespace {

// Works on its own copy, so the style passed in stays as it was. Markup is off because guild and
// member names go through here and must appear as written; wrapping is off to keep them on one
// line.
kit::TextStyle centredPlain(kit::TextStyle style) {
    style.markup = false;
    style.hAlign = engine::display::TextField::HAlign::CENTER;
    style.vAlign = engine::display::TextField::VAlign::CENTER;
    style.wordWrap = false;
    return style;
}

}  // namespace

FamilyInfoPopWindow::FamilyInfoPopWindow(std::shared_ptr<const net::data::banghui::BanghuiDetail> detail)
    : KLPopupWindow(true), _detail(std::move(detail)) {
    setDesignHeight(HEIGHT);
    addAtlas(ATLAS);
}

FamilyInfoPopWindow::~FamilyInfoPopWindow() = default;

void FamilyInfoPopWindow::configUI() {
    setTitle(TITLE);
    const auto& guild = _detail->banghui;
    const kit::Builder panel(*this, getAtlas(ATLAS), _subscriptions, contentBox());
    auto* plate = panel.image("nameBg", kit::topCentre(0, 90));
    if (plate) {
        const kit::Builder onPlate = panel.within(panel.boxOf(*plate));
        kit::TextStyle name = centredPlain(kit::styles::onDark());
        name.size = kit::styles::windowBold().size;
        onPlate.text(std::to_string(guild.level), kit::area().width(60).left(0), name);
        onPlate.text(guild.name.value_or(std::string()), kit::area().left(70).right(10), name);
    }
    const auto level = data::FamilyDataManager::getCurLevelFamilyInfoByCurFamilyLevel(guild.level);
    kit::TextStyle body = kit::styles::windowBody();
    body.markup = false;
    // The count comes from the guild and the limit from its level's data: 12 members at a level
    // that allows 30 read 12/30.
    panel.text("人数：" + std::to_string(guild.memberCount) + "/" + std::to_string(level.maxMemmber),
               kit::area().across(40).top(170).height(40), body);
    const kit::Box noticeBox = panel.box(kit::area().across(40).top(215).height(120));
    panel.nine(GameUI::atlas_icon2(), "descBg2", {34, 34, 1, 1}, noticeBox);
    const bool noNotice = !guild.notice || guild.notice->empty();
    _notice =
        &panel.within(noticeBox).text(noNotice ? FamilyContent::NO_NOTICE : *guild.notice, kit::area().inset(15), body);

    const kit::Box heads = panel.box(kit::area().across(50).top(345).height(36));
    const char* titles[] = {"成员", "职务", "船长等级", "竞技排名"};
    const auto columns = kit::columns(heads, 4, 0);
    for (std::size_t i = 0; i < columns.size(); ++i)
        panel.text(titles[i], columns[i], centredPlain(kit::styles::windowBold()));
    // The list ends inside the inner panel, above the buttons.
    const kit::Box inner = panelBox();
    // The distance from the content's foot up to the inner panel's foot, plus 10 to keep clear of
    // it. With content at y 100 and 650 high, and an inner panel at y 110 and 540 high, the inner
    // foot is at 550 within the content, so the margin is 650 - 550 + 10 = 110.
    const float listBottom = panel.height() - (inner.y + inner.height - contentBox().y) + 10;
    _members = &panel.list<Row>(panel.box(kit::area().across(50).top(385).bottom(listBottom)),
                                {.rowHeight = ROW_HEIGHT, .gap = 4}, &FamilyInfoPopWindow::FamilyInfoRender);
    _members->setRows(data::FamilyDataManager::getFamilyInfoList(_detail->members.value()));

    auto buttons = panel.row(kit::bottomCentre(0, -50), 40);
    kit::Look close = kit::looks::yellowBig("text_close");
    close.icons = GameUI::atlas_popupwindow();
    buttons.button(close, [this] { closeWindow(); });
    _lineUp = &buttons.button(kit::looks::redBig("zuahng_txt_up"), [this] { showLineUp(); });
}

// The columns match the headings as long as list and headings keep the same side margins and both
// are split in four without a gap.
void FamilyInfoPopWindow::FamilyInfoRender(kit::Cell& cell, const Row& row) {
    cell.nine(cell.build().atlas(), "cell_bg", {10, 10, 1, 1}, cell.build().fill());
    const auto columns = kit::columns(cell.build().fill(), 4, 0);
    kit::TextStyle text = centredPlain(kit::styles::windowBody());
    text.color = 0x000000;
    cell.text(kit::firstCharacters(row.membername, NAME_CHARS), columns[0], text);
    cell.text(row.zhiwu, columns[1], text);
    cell.text(std::to_string(row.level), columns[2], text);
    cell.text(std::to_string(row.rank), columns[3], text);
}

void FamilyInfoPopWindow::showLineUp() {
    const auto& guild = _detail->banghui;
    auto& hub = croe::GameHandle::getInstance();
    // A leader server id of 0 means there is no line-up to ask for, so a notice is shown instead.
    // The window closes in both cases.
    if (guild.leader_server_id != 0)
        hub.data().teamData->requestShowTeam(guild.leader_server_id, guild.leader_player_id);
    else
        hub.addSystemNotice(NO_LINE_UP);
    closeWindow();
}

}  // namespace client::ui::displays::family
