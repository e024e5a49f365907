/*
 * Shows the player's scores above a list of prizes he can claim or exchange. A score comes either
 * from the data center in initUI or later through setScore, and draw() turns it into the header
 * text and the rows. PrizeElementRender sets each button's state with enabledFor, and a tap goes
 * to take, which checks the score again before sending a request.
 */
#include "client/ui/displays/pk/PkPrizeListView.h"

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/arena/ArenaScore.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/ItemIcon2.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/PkDataManager.h"
#include "client/ui/displays/pk/ArenaRowParts.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Styles.h"
#include "client/common/KLUtil.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "engine/ui/List.h"

namespace client::ui::displays::pk {

namespace {

using data::ArenaPrizeRow;
using kit::Builder;

constexpr float HEADER_TOP = 12;
constexpr float HEADER_HEIGHT = 100;

game::dataCenter::DataCenter& dataCenter() { return croe::GameHandle::getInstance().data(); }

}  // namespace

PkPrizeListView::PkPrizeListView() = default;

PkPrizeListView::~PkPrizeListView() = default;

std::string PkPrizeListView::scoreText(const net::data::arena::ArenaScore& score) {
    std::string text = "竞技积分：<font color='#000000'>" + std::to_string(score.score) + "</font>";
    // The cross-server score is added as a second line only while that feature is open.
    if (data::PkDataManager::canOpenKuaFuPk())
        text += "\n跨服积分：<font color='#000000'>" + std::to_string(score.kuafuScore) + "</font>";
    return text;
}

bool PkPrizeListView::enabledFor(const ArenaPrizeRow& row, const net::data::arena::ArenaScore& score) {
    // Each rule that applies overwrites the result of the one before. With needScore 500, reqRank
    // 10, a score of 300 and rank 5, the score rule gives false and the rank rule then gives true.
    // A row with both values 0 that is not "kuafu" stays enabled.
    bool enabled = true;
    if (row.needScore != 0) enabled = row.needScore <= score.score;
    // A score without a rank (0) meets no rank rule.
    if (row.reqRank != 0) enabled = score.rank > 0 && row.reqRank >= score.rank;
    if (row.type == "kuafu") enabled = row.needScore <= score.kuafuScore;
    return enabled;
}

void PkPrizeListView::take(const ArenaPrizeRow& row) {
    auto& pk = *dataCenter().pkData;
    const bool kuafu = row.type == "kuafu";
    // Uses the scores carried in the row, so this static method needs no view. Having exactly the
    // needed score is enough: 500 against 500 goes through.
    if ((kuafu ? row.kuafuScore : row.score) < row.needScore)
        return croe::GameHandle::getInstance().addSystemNotice(kuafu ? KUAFU_SHORT : ARENA_SHORT);
    // Shown only after the check, so a refused tap does not leave the loading sign up.
    components::Loading::showLoading();
    if (kuafu)
        pk.requestWorldGainPrize(row.id);
    else
        pk.requestGainPrize(row.id);
}

void PkPrizeListView::initialize() {
    addAtlas(ATLAS);
    loadAtlas();
    components::Loading::showLoading();
}

void PkPrizeListView::initUI() {
    const Builder page(*this, getAtlas(ATLAS), _subscriptions);
    const float width = page.width();
    const Builder header = page.within({0, HEADER_TOP, width, HEADER_HEIGHT});
    header.image("descBg", kit::topCentre());
    // Left empty here; draw() fills it once a score is known.
    _scoreText = &header.text("", {45 + 25, 0, 360, HEADER_HEIGHT}, [] {
        kit::TextStyle style = kit::styles::windowBody();
        style.vAlign = engine::display::TextField::VAlign::CENTER;
        return style;
    }());
    header.button(rowParts::own(page.atlas(), "text_refresh_up", "text_refresh_down"), kit::centreRight(-55), [] {
        components::Loading::showLoading();
        dataCenter().pkData->requestUpdateScore();
    });
    // The list starts at 12 + 100 + 5 = 117, and its height is worked out from that same top.
    const float top = HEADER_TOP + HEADER_HEIGHT + 5;
    _list = &page.list<ArenaPrizeRow>(
        {0, top, width, rowParts::listHeight(top, ELEMENT_HEIGHT, 5)}, {.rowHeight = ELEMENT_HEIGHT, .gap = 5},
        [this](kit::Cell& cell, const ArenaPrizeRow& row) { PrizeElementRender(cell, row); });
    // A stored score is drawn at once without a request. Otherwise the reply comes in through
    // PkPage::setData, which calls setScore.
    if (auto stored = dataCenter().get(game::dataCenter::ClientDataType::ARENA_SCORE)) {
        _score = stored;
        draw();
    } else {
        dataCenter().pkData->requestOpenPrize();
    }
}

void PkPrizeListView::setScore(const std::shared_ptr<net::data::arena::ArenaScore>& score) {
    // Kept even when the view is off the stage, although drawing waits until it is on stage and
    // has its header.
    _score = score;
    if (inStage() && _scoreText) draw();
    components::Loading::hideLoading();
}

void PkPrizeListView::draw() {
    if (!_score) return;
    if (auto* text = _scoreText.get()) text->setText(scoreText(*_score));
    if (auto* list = _list.get()) list->setRows(data::PkDataManager::getPrizeListData(*_score));
}

void PkPrizeListView::PrizeElementRender(kit::Cell& cell, const ArenaPrizeRow& row) {
    cell.image("listBg_none", kit::centre());
    // The prize's picture by its id (faces of the millions group 52 too).
    cell.itemIcon(row.face, kit::at(35, 6));
    kit::TextStyle name = rowParts::onRow(true, true);
    name.markup = false;
    cell.text(row.name, {150, 5, 300, 30}, name);
    const char* prefix =
        row.type == "kuafu" ? "需跨服积分：<font color='#FF0000'>" : "需竞技积分：<font color='#FF0000'>";
    // The needed score stands inside font tags, so this text keeps markup on, unlike the name and
    // the description.
    cell.text(prefix + std::to_string(row.needScore) + "</font>", {150, 40, 300, 28}, rowParts::small(true));
    kit::TextStyle desc = rowParts::small(true);
    desc.markup = false;
    cell.text(row.desc, {150, 66, 300, 40}, desc);
    // The caption is the stem of three picture names, ending in _up, _down and _disabled, so a new
    // caption needs all three in the atlas. A repeat of 0 selects the claim caption and any other
    // value the exchange one.
    const std::string caption = row.repeat == 0 ? "text_receive" : "text_duihuan";
    kit::Look look = kit::looks::red(caption + "_up");
    look.icons = getAtlas(ATLAS);
    look.downIcon = caption + "_down";
    // The row is captured by value because the tap comes after this render call has returned.
    auto& button = cell.button(look, kit::bottomRight(-45, -15), [row] { take(row); });
    button.setDisabledSkin(common::KLUtil::getImage("btn_disabled", GameUI::atlas_icon()));
    button.setDisabledIcon(common::KLUtil::getImage(caption + "_disabled", getAtlas(ATLAS)));
    if (_score) button.setEnabled(enabledFor(row, *_score));
}

}  // namespace client::ui::displays::pk
