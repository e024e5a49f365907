/*
 * Lists the holders of one skill's fragments and lets the player rob one of them or ask for
 * another list. The skill is taken from the shared fragment manager on initializing, and the query
 * goes out before the atlas is loaded. The reply and the finished layout can therefore come in
 * either order, so both lead to the same filling step, which waits until it has the two. The
 * list's renderer draws a row either as a holder or as the button that repeats the query.
 */
#include "client/ui/displays/qiyu/CanjuanOwnerListView.h"

#include <charconv>
#include <string_view>
#include <utility>

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/canjuan/CanjuanOwnerList.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/FaceCell.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/components/Loading.h"
#include "client/ui/components/RoleHeadCell.h"
#include "client/ui/data/CanJuanDataManager.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/QiYuDataManager.h"
#include "client/ui/displays/title/TitleInfoUI.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/IconLabel.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Styles.h"
#include "client/ui/kit/TextCut.h"
#include "client/ui/kit/TitledBoard.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::qiyu {

namespace {

game::dataCenter::DataCenter& centre() { return croe::GameHandle::getInstance().data(); }
data::CanJuanDataManager* fragments() { return centre().canjuanData.get(); }

constexpr float ROW_GAP = 10;
constexpr float HEAD_LEFT = 20;
constexpr float HEAD_TOP = 46;
constexpr float HEAD_GAP = 110;
constexpr float LEVEL_WIDTH = 120;
// A name past this many characters is cut (names the server sends are not measured).
constexpr std::size_t NAME_CHARS = 10;

}  // namespace

CanjuanOwnerListView::CanjuanOwnerListView() : UIWindow(1) { addAtlas(ATLAS); }

CanjuanOwnerListView::~CanjuanOwnerListView() = default;

// Takes the digit at the hundred-thousands place: 12345678 gives 123, then 3. An id of 0 counts as
// piece 1.
int CanjuanOwnerListView::pieceOf(int canjuanId) { return canjuanId == 0 ? 1 : canjuanId / 100000 % 10; }

// Reads the comma-separated faces in order, up to HEADS of them. For a row with sid 0, "12, x,30"
// gives 12 and 30: a part that is not a whole number is skipped and takes up no place.
std::vector<long long> CanjuanOwnerListView::headsOf(const Row& row) {
    std::vector<long long> heads;
    std::string_view rest = row.faces;
    while (!rest.empty() && heads.size() < static_cast<std::size_t>(HEADS)) {
        const std::size_t comma = rest.find(',');
        // With no comma left, find() gives npos and substr() takes the whole remainder as the last
        // part.
        std::string_view part = rest.substr(0, comma);
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
        long long face = 0;
        // std::from_chars does not skip leading blanks, hence the trimming above. It also stops
        // quietly at the first non-digit, so the end pointer is compared to refuse a part such as
        // "12a".
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), face);
        if (part.empty() || error != std::errc() || end != part.data() + part.size()) continue;
        // Rows with a sid other than 0 carry FACE_BASE on top of the number and are drawn with a
        // different head cell, so this test and the one in the renderer must agree.
        heads.push_back(row.sid == 0 ? face : face - data::QiYuDataManager::FACE_BASE);
    }
    return heads;
}

void CanjuanOwnerListView::initialize() {
    UIWindow::initialize();
    if (auto* canjuan = fragments()) {
        // Kept in the view so that change() asks for the same skill even if the manager's
        // selection has moved on.
        _skillId = canjuan->selectSkillId;
        canjuan->requestCanjuanOwnerQueryBySkillID(_skillId);
    }
    loadAtlas();
}

void CanjuanOwnerListView::initUI() {
    UIWindow::initUI();
    const kit::Builder board(*this, getAtlas(ATLAS), _subscriptions, kit::board(title::TitleInfoUI::bottom()));
    const kit::TitledBoard titled = kit::titledBoard(board, "txt_merger");
    const kit::Builder& page = titled.content;
    const kit::Box box = page.box(kit::area().across(30).top(20).bottom(20));
    page.nine(GameUI::atlas_icon2(), "shadow", {24, 24, 1, 1},
              {box.x - 10, box.y - 10, box.width + 20, box.height + 20});
    _list = &page.list<Row>(box, {.rowHeight = ROW_HEIGHT, .gap = ROW_GAP},
                            [this](kit::Cell& cell, const Row& row) { CanJuanOwnerListRender(cell, row); });
    const kit::Look back{.up = "btn_back", .down = "btn_back_down", .skins = GameUI::atlas_icon3()};
    board.button(back, kit::topRight(-20, 10), [] {
        if (GameUI* ui = GameUI::current()) ui->swapPage(data::KLUiType::FIRE_PAGE);
    });
    // Shows a holder list that arrived before the layout was built; without one this does nothing.
    showRows();
}

void CanjuanOwnerListView::setData(kit::From<game::dataCenter::ClientDataType::CAN_JUAN_OWNER_LIST>,
                                   const std::shared_ptr<net::data::canjuan::CanjuanOwnerList>& list) {
    // Held by shared ownership, since the list may have to wait for initUI().
    _holders = list;
    showRows();
}

void CanjuanOwnerListView::showRows() {
    auto* shown = _list.get();
    // Either half may be missing: the list control before the layout is built or after disposal,
    // the holders before the first reply.
    if (!shown || !_holders) return;
    shown->setRows(data::CanJuanDataManager::getOwnerList(_holders.get(), shown->poolId()));
}

void CanjuanOwnerListView::CanJuanOwnerListRender(kit::Cell& cell, const Row& row) {
    // This row stands for the change button and not for a holder, so it returns before any holder
    // field is read.
    if (row.isBtn) {
        const kit::Look look{.up = "btn_up",
                             .down = "btn_down",
                             .icon = "btn_change",
                             .downIcon = "btn_change_down",
                             .skins = getAtlas(ATLAS)};
        cell.button(look, kit::centre(), [this] { change(); });
        return;
    }
    cell.nine(GameUI::atlas_icon2(), "listBg_none", {34, 34, 1, 1});
    // A name is the server's text: it is shown as it stands, never read as markup.
    kit::TextStyle name = kit::styles::rowTitle();
    name.markup = false;
    name.wordWrap = false;
    cell.text(kit::firstCharacters(row.name, NAME_CHARS), kit::area(300, 32).left(20).top(10), name);
    kit::TextStyle piece = kit::styles::rowTitle();
    piece.hAlign = engine::display::TextField::HAlign::RIGHT;
    cell.text(PIECE_HEAD + std::to_string(pieceOf(row.canjuan_id)), kit::area(160, 28).right(20).top(10), piece);
    cell.add(kit::iconLabel({.width = LEVEL_WIDTH, .icon = "level", .text = std::to_string(row.level)}),
             kit::at(cell.width() / 2, 8));
    kit::Look rob = kit::looks::red("qiangduo_upSkin");
    rob.downIcon = "qiangduo_downSkin";
    rob.icons = getAtlas(ATLAS);
    // The row is captured by value because the tap comes long after this call, when the reference
    // may no longer hold. The method needs this-> since the local look of the same name hides it.
    cell.button(rob, kit::centreRight(-20), [this, row] { this->rob(row); });
    const std::vector<long long> heads = headsOf(row);
    for (std::size_t i = 0; i < heads.size(); ++i) {
        std::unique_ptr<components::KLCell> head;
        if (row.sid == 0)
            head = std::make_unique<components::FaceCell>(heads[i], cell.poolId());
        else
            head = std::make_unique<components::RoleHeadCell>(heads[i], cell.poolId());
        // The heads are only pictures here and take no touches themselves.
        head->setTouchable(false);
        // Heads stand 110 apart from the left: 20, 130, 240 and so on.
        cell.add(std::move(head), kit::at(HEAD_LEFT + HEAD_GAP * static_cast<float>(i), HEAD_TOP));
    }
}

void CanjuanOwnerListView::change() {
    // The rows on show stay until the reply comes in through setData().
    if (auto* canjuan = fragments()) canjuan->requestCanjuanOwnerQueryBySkillID(_skillId);
}

void CanjuanOwnerListView::rob(const Row& row) {
    auto* canjuan = fragments();
    // Without a manager or enough energy nothing is stored, sent or covered by the loading sign.
    if (!canjuan || !data::CanJuanDataManager::energyForRobbery()) return;
    // The full name is stored, not the shortened one shown in the row.
    centre().curSelectPlayerNameCanquan = row.name;
    canjuan->requestCanjuanRobbery(row.sid, row.pid, row.canjuanId);
    components::Loading::showLoading();
}

void CanjuanOwnerListView::dispose() {
    if (disposed()) return;
    // The listeners go first, then the list reference, so a reply that still arrives finds no list
    // in showRows() and stops there.
    _subscriptions.clear();
    _list = nullptr;
    UIWindow::dispose();
}

}  // namespace client::ui::displays::qiyu
