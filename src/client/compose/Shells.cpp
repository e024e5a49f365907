// The shells: the shells page "0503" (from level 19), the level-up page "0504" and the picker
// "0505", each under the shared top bar and new on every visit, with the keys they take, and
// the shell window of a prize the player does not have. The shells' manager is the data
// centre's rendaoData (ui::data::rendaoData()); the replies come through the core's ModSpirit.
#include <memory>

#include "client/game/Feature.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/RenDaoManager.h"
#include "client/ui/displays/renDao/RenDaoInfoPopWindow.h"
#include "client/ui/displays/renDao/RenDaoPage.h"
#include "client/ui/displays/renDao/RenDaoSelectPage.h"
#include "client/ui/displays/renDao/RenDaoShengJiPage.h"
#include "client/ui/displays/reward/ItemPreview.h"
#include "client/ui/displays/title/TitleInfoUI.h"

namespace client::compose {

namespace {

using ui::displays::renDao::RenDaoInfoPopWindow;

// A prize shell by its id; nothing opens for an id the shell table does not have.
std::unique_ptr<RenDaoInfoPopWindow> prizeShell(const ui::displays::reward::ItemPreview::Shell& shell) {
    auto item = ui::data::rendaoData().getRenDaoItemByItemId(shell.itemId, shell.poolId);
    if (!item) return nullptr;
    return std::make_unique<RenDaoInfoPopWindow>(std::move(*item), RenDaoInfoPopWindow::WEIHUODE);
}

}  // namespace

void registerShells(game::Feature& feature) {
    using game::dataCenter::ClientDataType;
    using game::dataCenter::UiKeyRegistry;
    using game::dataCenter::WindowTable;
    using ui::data::KLUiType;
    using ui::displays::renDao::RenDaoPage;
    using ui::displays::renDao::RenDaoSelectPage;
    using ui::displays::renDao::RenDaoShengJiPage;
    using ui::kit::PageSpec;

    // The shells page from level 19, new on every visit; its tabs take the keys while they show.
    const ui::data::UiTypeRegistration shellsPage{.isCache = false, .level = 19, .name = KLUiType::RENDAO_PAGE_NAME};
    feature.page(PageSpec::of<RenDaoPage>(KLUiType::RENDAO_PAGE, shellsPage));
    auto bar = shellsPage;
    bar.isCache = true;
    feature.page(PageSpec::of<ui::displays::title::TitleInfoUI>(KLUiType::RENDAO_PAGE, bar));
    feature.key(UiKeyRegistry::row<ClientDataType::OPEN_RENDAO_PAGE, RenDaoPage>("RenDaoPage"));
    feature.key(UiKeyRegistry::row<ClientDataType::XIUXI_RENDAO_SUCCESS, RenDaoPage>("RenDaoPage"));
    feature.key(UiKeyRegistry::row<ClientDataType::XIUXI_RENDAO_TEN_SUCCESS, RenDaoPage>("RenDaoPage"));
    feature.key(UiKeyRegistry::row<ClientDataType::REQUEST_JINGQI_RENDAO_PAGE, RenDaoPage>("RenDaoPage"));
    feature.key(UiKeyRegistry::row<ClientDataType::DUIHUAN_JINGQI_SUCCESS, RenDaoPage>("RenDaoPage"));
    feature.page(PageSpec::of<RenDaoSelectPage>(KLUiType::RENDAO_SELECT_PAGE));
    feature.page(PageSpec::of<ui::displays::title::TitleInfoUI>(KLUiType::RENDAO_SELECT_PAGE, {.isCache = true}));
    feature.key(UiKeyRegistry::row<ClientDataType::OPEN_RENDAO_PAGE, RenDaoSelectPage>("RenDaoSelectPage"));
    feature.page(PageSpec::of<RenDaoShengJiPage>(KLUiType::RENDAO_SHENGJI_PAGE));
    feature.page(PageSpec::of<ui::displays::title::TitleInfoUI>(KLUiType::RENDAO_SHENGJI_PAGE, {.isCache = true}));
    feature.key(UiKeyRegistry::row<ClientDataType::SHENGJI_RENDAO_SUCCESS, RenDaoShengJiPage>("RenDaoShengJiPage"));
    feature.window(
        WindowTable::row<ui::displays::reward::ItemPreview::SHELL_WINDOW, &prizeShell>("RenDaoInfoPopWindow"));
}

}  // namespace client::compose
