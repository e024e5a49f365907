#include "gallery/GalleryFixture.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>

#include "client/Game.h"
#include "client/common/image/ResTextureImageBase.h"
#include "client/common/image/ResTexturePool.h"
#include "client/common/image/ResTexturePoolItem.h"
#include "client/common/image/ResTexturePoolNeed.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/player/PlayerData.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/AtlasItem.h"
#include "client/ui/components/KLProgressBar.h"
#include "client/ui/components/Loading.h"
#include "client/ui/components/UIAtlasManager.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/KLWindowType.h"
#include "client/ui/displays/guide/GameGuide.h"
#include "client/ui/displays/team/DiscipleFostePager.h"
#include "client/ui/displays/title/TitleInfoUI.h"
#include "client/utils/Constants.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/display/TextField.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureAtlas.h"
#include "engine/testing/RedrawCheck.h"
#include "engine/ui/Button.h"
#include "gallery/GalleryCapture.h"
#include "gallery/GalleryIndex.h"
#include "support/StageSearch.h"

namespace gallery {

std::filesystem::path GalleryFixture::folder() {
    const char* dir = std::getenv("TOLVANE_GALLERY_DIR");
    return dir && *dir ? std::filesystem::path(dir) : std::filesystem::path(TOLVANE_GALLERY_DEFAULT_DIR);
}

namespace {

using client::ui::data::KLUiType;

// The pages of the login road, where the game starts: full screen, before any board shows.
constexpr const char* LOGIN_ROAD[] = {KLUiType::LOGIN_PAGE, KLUiType::MODIFY_PASSWORD_PAGE, KLUiType::REGISTER_PAGE,
                                      KLUiType::LOGIN_GAME_PAGE, KLUiType::SELECT_PLAYER_PAGE};

bool onLoginRoad(const std::string& uiType) {
    return std::find(std::begin(LOGIN_ROAD), std::end(LOGIN_ROAD), uiType) != std::end(LOGIN_ROAD);
}

// The page each window opens from in the game, for a window an entry opens before it shows a
// page. A window opened from several pages has the one a player meets it on first.
const std::map<std::string, std::string, std::less<>>& windowPages() {
    static const std::map<std::string, std::string, std::less<>> pages = {
        // The arena and its windows.
        {"JiLiPopWindow", KLUiType::PK_PAGE},
        {"UseItemWindow", KLUiType::PK_PAGE},
        {"HuiFuYiZhiWindow", KLUiType::PK_PAGE},
        {"PkPrizeGetResultPop", KLUiType::PK_PAGE},
        {"FriendInviteView", KLUiType::PK_PAGE},
        // The item bag's windows.
        {"LiBaoInfoWindow", KLUiType::BAG_PAGE},
        {"BaoXiangInfoWindow", KLUiType::BAG_PAGE},
        {"ItemInfoWindow", KLUiType::BAG_PAGE},
        {"TeamRoleAddExpPopWindow", KLUiType::BAG_PAGE},
        {"TeamRoleAddExpResultPopWindow", KLUiType::BAG_PAGE},
        // The battle activities: the world boss, the blood battle and the fragments.
        {"DingShangWindow", KLUiType::FIRE_PAGE},
        {"XueZhanResultCell", KLUiType::FIRE_PAGE},
        {"XueZhanRankPrizeWindow", KLUiType::FIRE_PAGE},
        {"XueZhanRankWindow", KLUiType::FIRE_PAGE},
        {"CanJuanSuccessPopWindow2", KLUiType::FIRE_PAGE},
        {"CanJuanSuccessPopWindow", KLUiType::FIRE_PAGE},
        {"CanJuanFailPopWindow", KLUiType::FIRE_PAGE},
        {"SkillInfoPanel2", KLUiType::FIRE_PAGE},
        // The crew roster, the line-up and its bench.
        {"RoleInfoPanel", KLUiType::DISCIPLE_PAGE},
        {"RonghePopWindow", KLUiType::DISCIPLE_PAGE},
        {"YuanPopWindow", KLUiType::TEAM_PAGE},
        {"NoticePopWindow2", KLUiType::TEAM_PAGE},
        {"BuyItemPopWindow", KLUiType::TEAM_PAGE},
        {"ChengHaoInfoWindow", KLUiType::TEAM_PAGE},
        {"ChengHaoUpGrade", KLUiType::TEAM_PAGE},
        // The equipment, its refining and the gems.
        {"EquipInfoPanel", KLUiType::EQUIP_PAGE},
        {"GemstoneItemInfoPopWindow", KLUiType::EQUIP_PAGE},
        {"FenJieResultPopWindow", KLUiType::EQUIP_PAGE},
        {"JingLianReslutPopWindow", KLUiType::EQUIP_JINGLIAN_PAGE},
        {"GemstoneSelectPopWindow", KLUiType::GEMSTONE_XIANGQIAN},
        {"GemstoneLevelUpPopWindow", KLUiType::GEMSTONE_XIANGQIAN},
        // The skills.
        {"SkillInfoPanel", KLUiType::SKILL_PAGE},
        {"TaBenSelectPopWindow", KLUiType::SKILL_PAGE},
        // The activities hub's games.
        {"CaiQuanPopWindow", KLUiType::QIYU_PAGE},
        {"CaiQuanFailedTipWindow", KLUiType::QIYU_PAGE},
        {"CaiQuanResultWindow", KLUiType::QIYU_PAGE},
        {"PrizePopWindow", KLUiType::QIYU_PAGE},
        {"XiuLianResultPopWindow", KLUiType::QIYU_PAGE},
        {"KLHelpWindow", KLUiType::QIYU_PAGE},
        {"XuYuanResultWindow", KLUiType::QIYU_PAGE},
        {"KaoRouKaiChiResultPopWindow", KLUiType::QIYU_PAGE},
        {"KaoRouDuiHuanResultPopWindow", KLUiType::QIYU_PAGE},
        {"MonthCardPopWindow", KLUiType::QIYU_PAGE},
        // The shells.
        {"RenDaoInfoPopWindow", KLUiType::RENDAO_PAGE},
        // The friends.
        {"EnemyInfoWindow", KLUiType::ENYUAN_PAGE},
        {"FriendInfoWindow", KLUiType::ENYUAN_PAGE},
        {"AttentionInfoWindow", KLUiType::ENYUAN_PAGE},
        // The cash shop.
        {"CashShopBuyResult", KLUiType::STORE_PAGE},
        {"BuyItemPop", KLUiType::STORE_PAGE},
        // A chapter's missions.
        {"JuQingView", KLUiType::WARSUB_PAGE},
        {"TiLiAddPopWindow", KLUiType::WARSUB_PAGE},
        {"QuestTimePopWindow", KLUiType::WARSUB_PAGE},
        {"RandomResPopWindow", KLUiType::WARSUB_PAGE},
        // The pickers' ranking filter.
        {"RankPopWindow", KLUiType::ROLE_SELECT_LIST_PAGE},
        // The settings' code windows.
        {"CDKeyWindow", KLUiType::SETTING_PAGE},
        {"CDKeyResult", KLUiType::SETTING_PAGE},
        {"InvitationCodeWindow", KLUiType::SETTING_PAGE},
        // The crew's name, given after the lead is chosen.
        {"TeamCreateWindow", KLUiType::SELECT_PLAYER_PAGE},
        // What opens over the home page: recharge, sign-in, the top bar's windows, notices.
        {"ChongZhiPopWindow", KLUiType::INDEX_PAGE},
        {"ChongZhiConfirmWindow", KLUiType::INDEX_PAGE},
        {"YuanBaoNoticeWindow", KLUiType::INDEX_PAGE},
        {"FirstChongZhiMoreWindow", KLUiType::INDEX_PAGE},
        {"VipContentPop", KLUiType::INDEX_PAGE},
        {"ChongZhiCenterPage", KLUiType::INDEX_PAGE},
        {"ChongZhiKaPage", KLUiType::INDEX_PAGE},
        {"ChongZhiPage", KLUiType::INDEX_PAGE},
        {"QianDaoPopWindow", KLUiType::INDEX_PAGE},
        {"MonthSignWindow", KLUiType::INDEX_PAGE},
        {"InfoPopWindow", KLUiType::INDEX_PAGE},
        {"LevelUpWindow", KLUiType::INDEX_PAGE},
        {"GongGaoPopWindow", KLUiType::INDEX_PAGE},
        {"NoticePopWindow", KLUiType::INDEX_PAGE},
        {"DisconnectPop", KLUiType::INDEX_PAGE},
    };
    return pages;
}

// A class's name without its namespaces.
std::string unqualified(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && full ? full.get() : type.name();
    const std::size_t colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

}  // namespace

void GalleryFixture::SetUp() {
    RoadFixture::SetUp();
    if (HasFatalFailure()) return;
    // What the pages remember of the player's last choice outlives a session: every state starts
    // as a new player does, whichever states ran before it in the same process.
    client::ui::displays::team::DiscipleFostePager::selectIndex = 0;
    std::string error;
    _screen = engine::display::Screen::headless(640, 960, &error);
    ASSERT_NE(_screen, nullptr) << error;
    // The game root as the running game composes it: the bottom bar on the bottom board (which
    // sets the main board's height), the marquee on the top board, the top bar's info block.
    // The system notices, which rise and fade in a moment, stay out of the pictures.
    auto& hub = client::croe::GameHandle::getInstance();
    auto systemNotice = hub.hooks().createSystemNotice;
    client::Game::compose(hub);
    auto hooks = hub.hooks();
    hooks.createSystemNotice = std::move(systemNotice);
    hub.setHooks(std::move(hooks));
    startGame();
    logInThePlayer();
    settleFrames(500);
    // An entry of a window starts on the page the game opens the window from (a window may
    // ask its page for what it shows as it is made).
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const auto window = windowPages().find(name.substr(0, name.find("__")));
    if (window != windowPages().end()) showPage(window->second);
}

void GalleryFixture::logInThePlayer() {
    using client::game::dataCenter::ClientDataType;
    auto& data = client::croe::GameHandle::getInstance().data();
    auto player = std::make_shared<client::net::data::player::PlayerData>();
    // A crew name of the seven characters the server takes, a mid-game level and VIP, five-digit
    // gold, silver in the millions and stamina and energy at the caps of the level.
    player->name = "黑胡子的复仇号";
    player->level = 38;
    player->vip = 6;
    player->weiwang = 18600;
    player->yuanbao = 86420;
    player->yinbi = 3456789;
    data.initPlayerData(player);
    if (data.playerDat) {
        player->tili = data.playerDat->max_tili;
        player->yuanqi = data.playerDat->max_yuanqi;
    }
    data.save(ClientDataType::PLAYER_DATA, player);
}

bool GalleryFixture::onTheLoginRoad() const { return onLoginRoad(ui()->nowPageIndex()); }

std::string GalleryFixture::pageOpening(const std::type_info& window) {
    const std::string name = unqualified(window);
    const auto& pages = windowPages();
    const auto it = pages.find(name);
    if (it != pages.end()) return it->second;
    ADD_FAILURE() << name << " has no page it opens from in the gallery's table";
    return KLUiType::INDEX_PAGE;
}

void GalleryFixture::showPage(const std::string& uiType, const engine::codec::Json& data) {
    // A login leaves the player on the home page, with the shared top bar on the board: the
    // pages he opens from there find it under them or over them as their registration says. A
    // full-screen page covers the boards whatever lies under it.
    const auto* entries = ui()->entriesOf(uiType);
    const bool fullScreen = entries && std::any_of(entries->begin(), entries->end(), [](const auto& entry) {
                                return entry.type == client::ui::data::KLWindowType::FULL_SCREEN;
                            });
    if (onTheLoginRoad() && !fullScreen && uiType != KLUiType::INDEX_PAGE) {
        ui()->swapPage(KLUiType::INDEX_PAGE);
        settleFrames();
    }
    ui()->swapPage(uiType);
    if (!data.is_null() && entries && !entries->empty()) {
        auto* page = ui()->getUiFromStage(entries->front().cla);
        if (auto* takes = dynamic_cast<client::ui::kit::Takes<engine::codec::Json>*>(page)) takes->setData("", data);
    }
    settleFrames();
}

engine::display::DisplayObject* GalleryFixture::largestPicture(engine::display::DisplayObject& root) {
    engine::display::DisplayObject* best = nullptr;
    float bestArea = 0;
    std::function<void(engine::display::DisplayObject&)> visit = [&](engine::display::DisplayObject& o) {
        if (!o.visible()) return;
        if (dynamic_cast<engine::display::Image*>(&o) || dynamic_cast<engine::display::Scale9Image*>(&o)) {
            const auto r = o.boundsIn(nullptr);
            if (r.width * r.height > bestArea) {
                bestArea = r.width * r.height;
                best = &o;
            }
        }
        if (auto* c = dynamic_cast<engine::display::DisplayObjectContainer*>(&o))
            for (int i = 0; i < c->numChildren(); ++i)
                if (auto* child = c->getChildAt(i)) visit(*child);
    };
    visit(root);
    return best;
}

void GalleryFixture::pictureWords(engine::display::DisplayObject& picture, std::string words,
                                  std::optional<engine::display::Rectangle> inPicture) {
    _words.push_back({&picture, std::move(words), inPicture});
}

void GalleryFixture::mustShow(engine::display::DisplayObject& picture, std::string what) {
    _required.emplace_back(std::move(what), &picture);
}

std::vector<GalleryCapture::PictureWords> GalleryFixture::shownWords() const {
    std::vector<GalleryCapture::PictureWords> shown;
    for (const Words& w : _words) {
        const engine::display::DisplayObject* picture = w.picture.get();
        bool visible = picture && picture->stage();
        for (const engine::display::DisplayObject* o = picture; visible && o; o = o->parent())
            visible = o->visible() && o->alpha() > 0;
        if (!visible) continue;
        if (!w.inPicture) {
            shown.push_back({w.words, picture->boundsIn(nullptr), picture});
            continue;
        }
        const auto& r = *w.inPicture;
        const auto a = picture->localToGlobal({r.x, r.y});
        const auto b = picture->localToGlobal({r.right(), r.bottom()});
        shown.push_back(
            {w.words, {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)}, picture});
    }
    return shown;
}

std::vector<std::pair<std::string, engine::display::DisplayObject*>> GalleryFixture::askedPictures() {
    std::vector<std::pair<std::string, engine::display::DisplayObject*>> asked;
    for (auto* icon : testsupport::allOn<client::common::image::ResTextureImageBase>(*stage))
        asked.emplace_back("the picture of " + icon->datType() + " " + std::to_string(icon->id()), icon);
    return asked;
}

bool GalleryFixture::picturesOnTheirWay() {
    using client::common::image::ResTexturePool;
    using client::common::image::ResTexturePoolNeed;
    if (!ResTexturePool::exists()) return false;
    for (auto* icon : testsupport::allOn<client::common::image::ResTextureImageBase>(*stage)) {
        if (icon->atlasExist()) continue;
        const auto* pool = ResTexturePool::getInstance().getPoolByIndex(icon->poolItem());
        const auto* need = pool ? pool->getNeed(icon->filePath()) : nullptr;
        if (need && need->state() == ResTexturePoolNeed::STATE_ZERO) return true;
    }
    return false;
}

void GalleryFixture::settlePictures() {
    // An icon made as its list is first laid out joins its pool then, and a pool reads its
    // atlases one after another: the frames until each has come (or failed), as the player
    // sees them come a moment after the list.
    for (int frame = 0; frame < MAX_PICTURE_FRAMES; ++frame) {
        engine::testing::validateAll(*stage);
        if (!picturesOnTheirWay()) return;
        turn();
    }
    engine::testing::validateAll(*stage);
}

std::vector<std::pair<std::string, engine::display::DisplayObject*>> GalleryFixture::wordPictures() {
    // The pictures of words by the game's names for them: "text_..." and "txt_..." faces.
    std::map<const engine::display::Texture*, std::string> faces;
    const auto look = [&](const std::shared_ptr<const engine::display::TextureAtlas>& atlas) {
        if (!atlas) return;
        for (const char* prefix : {"text_", "txt_", "btn_txt_"})
            for (const std::string& name : atlas->getNames(prefix))
                // "txt_bg" and its kind are the plates words lie on, not words.
                if (!name.ends_with("bg") && !name.ends_with("Bg"))
                    if (auto texture = atlas->getTexture(name)) faces[texture.get()] = name;
    };
    for (const auto& shared : client::ui::GameUI::sharedAtlases()) look(shared.field());
    for (const auto& item : client::ui::components::UIAtlasManager::getInstance().items()) look(item->atlas);
    std::vector<std::pair<std::string, engine::display::DisplayObject*>> pictures;
    for (auto* image : testsupport::allOn<engine::display::Image>(*stage)) {
        const auto face = image->texture() ? faces.find(image->texture().get()) : faces.end();
        if (face == faces.end()) continue;
        // A button's caption is measured against its skin by the caption check.
        bool onButton = false;
        for (const auto* node = image->parent(); node && !onButton; node = node->parent())
            onButton = dynamic_cast<const engine::ui::Button*>(node) != nullptr;
        if (!onButton) pictures.emplace_back("\"" + face->second + "\"", image);
    }
    return pictures;
}

std::string GalleryFixture::entryName() const {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    // Parameterised suites carry a prefix and slashes: keep a file name.
    std::replace(name.begin(), name.end(), '/', '_');
    return name;
}

void GalleryFixture::compareAnimatedRedraws(const std::string& name) {
    // What moves on the screen (clips, tweens, a marquee) changes a little each frame: each of
    // these frames drawn by its changed regions is the frame drawn whole.
    for (int i = 0; i < 6; ++i) {
        waitMs(34);
        engine::testing::validateAll(*stage);
        const auto redraws = engine::testing::compareRedraws(*stage, _screen->renderer());
        if (!redraws.identical())
            ADD_FAILURE() << name << ": animating, frame " << i << " drawn by its changed regions, "
                          << redraws.describe();
    }
}

void GalleryFixture::TearDown() {
    if (_screen && !HasFatalFailure()) {
        settlePictures();
        GalleryCapture capture(*stage, *_screen, float(client::utils::Constants::uiScale()));
        capture.setPictureWords(shownWords());
        std::vector<std::pair<std::string, engine::display::DisplayObject*>> required;
        for (const auto& [what, picture] : _required) required.emplace_back(what, picture.get());
        capture.setRequiredPictures(std::move(required));
        // The busy overlay and the tutorial's mask take the taps around them on purpose.
        std::vector<const engine::display::DisplayObject*> covers;
        for (int i = 0; i < stage->numChildren(); ++i)
            if (const auto* child = stage->getChildAt(i);
                dynamic_cast<const client::ui::components::Loading*>(child) ||
                dynamic_cast<const client::ui::displays::guide::GameGuide*>(child))
                covers.push_back(child);
        capture.setTapCovers(std::move(covers));
        capture.setAskedPictures(askedPictures());
        capture.setWordPictures(wordPictures());
        capture.setModalLayer(_modalLayer.get());
        const std::string name = entryName();
        const std::vector<std::string> findings = capture.capture(folder(), name, _panels);
        GalleryIndex::record(folder(), name, findings);
        for (const std::string& f : findings) ADD_FAILURE() << name << ": " << f;
        compareAnimatedRedraws(name);
    }
    _panels.clear();
    _modalLayer.reset();
    _words.clear();
    _required.clear();
    _screen.reset();
    client::ui::displays::title::TitleInfoUI::setInfoViewFactory({});
    RoadFixture::TearDown();
}

}  // namespace gallery
