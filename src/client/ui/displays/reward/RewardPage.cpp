/*
 * Joins the header strip, the paged list and the server's answers for the timed activities.
 * initUI() places the header and sends the query; its answer builds a page for each activity
 * through buildPages(). A choice in the header reaches the list through onPageChanged(), and a
 * finished scroll reaches the header through followList(), with _current as the shared index. Take
 * answers and updates are handed to pages by activity id, and each of the three answers also ends
 * the loading display.
 */
#include "client/ui/displays/reward/RewardPage.h"

#include "client/common/mp3/MP3Player.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/huodong/lt/LTHuodongData.h"
#include "client/net/data/huodong/lt/LTHuodongGainRes.h"
#include "client/net/data/huodong/lt/LTHuodongRes.h"
#include "client/ui/components/KLLayerPageList.h"
#include "client/ui/components/Loading.h"
#include "client/ui/components/RewardHeaderList.h"
#include "client/ui/data/RewardDataManager.h"
#include "client/ui/displays/BgPage.h"
#include "client/ui/displays/reward/ChouJiangCell.h"
#include "client/ui/displays/reward/RewardCell.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/TitledBoard.h"
#include "client/ui/kit/Units.h"
#include "client/utils/Constants.h"

namespace client::ui::displays::reward {

namespace {

using components::RewardHeaderList;
using data::RewardDataManager;
using game::dataCenter::ClientDataType;

// The room below the pages: the bottom bar's share of the stage.
constexpr float PAGE_MARGIN = 100;

float boardBottom() { return kit::boardHeight(); }

}  // namespace

RewardPage::RewardPage() : UIWindow(BgPage::DEFAULT_BG) {}

RewardPage::~RewardPage() = default;

void RewardPage::initialize() {
    UIWindow::initialize();
    addAtlas(RewardCell::ATLAS);
    loadAtlas();
}

void RewardPage::initUI() {
    UIWindow::initUI();
    const kit::Builder page(*this, getAtlas(RewardCell::ATLAS), _subscriptions);
    auto& header = page.put(std::make_unique<RewardHeaderList>(), kit::at(0, 0));
    header.pageChangedFun = [this](int index) { onPageChanged(index); };
    _header = &header;
    // Has to be set before any page is built, as RewardCell lays itself out by this shared height.
    RewardDataManager::pageHeight = page.height() - RewardHeaderList::HEIGHT - PAGE_MARGIN;
    if (croe::GameHandle::getInstance().data().manager<RewardDataManager>().requestLTQuery())
        components::Loading::showLoading();
    common::mp3::MP3Player::getInstance().playMp3(MUSIC);
}

// In list order, leaving out pages that no longer exist.
std::vector<RewardActivityPage*> RewardPage::pages() const {
    std::vector<RewardActivityPage*> list;
    for (const auto& page : _pages)
        if (auto* shown = page.get()) list.push_back(shown);
    return list;
}

void RewardPage::setData(kit::From<ClientDataType::REWARD_PAGE>,
                         const std::shared_ptr<net::data::huodong::lt::LTHuodongRes>&) {
    components::Loading::hideLoading();
    buildPages();
}

void RewardPage::buildPages() {
    auto list = RewardDataManager::getRewardList();
    // An empty answer leaves whatever is on display untouched.
    if (!list || list->empty()) return;
    // A second answer replaces the first one's pages, so the old list goes first and the page
    // references and current index are reset with it.
    if (auto* old = _pageList.get()) old->dispose();
    _pages.clear();
    _current = -1;
    const kit::Builder page(*this, getAtlas(RewardCell::ATLAS), _subscriptions);
    auto& pages =
        page.fit(std::make_unique<components::KLLayerPageList>(),
                 kit::Box{0, RewardHeaderList::HEIGHT, page.width(), boardBottom() - RewardHeaderList::HEIGHT});
    pages.setOnScrollComplete([this](int index) { followList(index); });
    _pageList = &pages;
    for (const auto& activity : *list) {
        std::unique_ptr<RewardActivityPage> shown;
        if (activity->isLottery()) {
            shown = std::make_unique<ChouJiangCell>(activity, getAtlas(RewardCell::ATLAS), true);
        } else {
            // Kept under its own type until the activity is set, since setActivity() is not part
            // of the base class.
            auto prizes = std::make_unique<RewardCell>(getAtlas(RewardCell::ATLAS));
            prizes->setActivity(activity);
            shown = std::move(prizes);
        }
        // The reference is taken before the move, which leaves the pointer empty.
        _pages.emplace_back(shown.get());
        pages.addCell(std::move(shown));
    }
    // The page's own copy of the list, shared with the header: an update can replace a record here
    // without changing the manager's list.
    _activities = std::make_shared<std::vector<std::shared_ptr<net::data::huodong::lt::LTHuodongData>>>(*list);
    if (auto* header = _header.get()) header->setDataProvider(_activities);
    // With prizeNum values 0, 0, 2, 1 the page opens at index 2; when no activity has anything to
    // take, it opens at 0.
    int opening = 0;
    for (std::size_t i = 0; i < list->size(); ++i) {
        if ((*list)[i]->prizeNum > 0) {
            opening = static_cast<int>(i);
            break;
        }
    }
    onPageChanged(opening, true);
}

// Moves only the list; the header's selection is set by followList(). The index is stored even
// when there is no list yet.
void RewardPage::onPageChanged(int index, bool force) {
    if (index == _current && !force) return;
    _current = index;
    auto* pages = _pageList.get();
    if (!pages) return;
    pages->setQiYuCellInitState(index);
    pages->scrollToPageIndex(index);
}

void RewardPage::followList(int index) {
    // Stored before the header is told, so if the header reports the same index back,
    // onPageChanged() returns at once.
    _current = index;
    if (auto* header = _header.get()) header->setSelectedItemIndex(index);
}

void RewardPage::setData(kit::From<ClientDataType::REWARD_GET_GAIN>,
                         const std::shared_ptr<net::data::huodong::lt::LTHuodongGainRes>& res) {
    components::Loading::hideLoading();
    // A prize page ignores this answer and waits for the update, so for it only the loading
    // display ends here.
    for (RewardActivityPage* page : pages())
        if (page->data() && page->data()->id == res->id) page->onRewardGain(res);
}

void RewardPage::setData(kit::From<ClientDataType::REWARD_UPDATE>,
                         const std::shared_ptr<net::data::huodong::lt::LTHuodongRes>&) {
    components::Loading::hideLoading();
    // An update that comes before the pages are built is dropped.
    if (_pages.empty() || !_activities) return;
    const auto updated = RewardDataManager::getUpdateList();
    if (!updated) return;
    const std::vector<RewardActivityPage*> shown = pages();
    bool changed = false;
    // Pages and records are paired by index, as buildPages() adds both in the order of one list.
    // If an update names an activity twice, the later record stays in the header's list.
    for (std::size_t i = 0; i < shown.size() && i < _activities->size(); ++i) {
        for (const auto& activity : *updated) {
            if (!shown[i]->data() || shown[i]->data()->id != activity->id) continue;
            shown[i]->onRewardUpdate(activity);
            (*_activities)[i] = activity;
            changed = true;
        }
    }
    // The header is refreshed once, after all records are in place, and not at all when no shown
    // activity was updated.
    if (changed)
        if (auto* header = _header.get()) header->setDataProvider(_activities);
}

components::RewardHeaderList* RewardPage::header() const { return _header.get(); }
components::KLLayerPageList* RewardPage::pageList() const { return _pageList.get(); }

}  // namespace client::ui::displays::reward
