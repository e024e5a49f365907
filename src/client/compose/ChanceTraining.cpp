// The hub's stakes game, treasure land, cultivation, prayer and fishing: the stakes game's and
// the fishing's models, and the windows their models open. Their replies come through the
// chance games' listeners and the player's and the treasure land's own; the hooks they take
// are wired with the data centre.
#include "client/game/Feature.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/net/data/huodong/CaiQuanDoResult.h"
#include "client/net/data/huodong/CaiQuanQueryReuslt.h"
#include "client/net/data/huodong/TeaQueryResult.h"
#include "client/net/data/huodong/XuyuanData.h"
#include "client/net/data/huodong/XuyuanRes.h"
#include "client/net/data/role/RoleBagData.h"
#include "client/ui/data/CaiQuanDataManager.h"
#include "client/ui/data/KaoRouDataManager.h"
#include "client/ui/data/QiYuDataManager.h"
#include "client/ui/displays/qiyu/QiYuPage.h"
#include "client/ui/displays/qiyu/caiquan/CaiQuanPopWindow.h"
#include "client/ui/displays/qiyu/xuyuan/XuYuanResultWindow.h"
#include "client/ui/displays/qiyu/xuyuan/XuYuanSelectRolePage.h"
#include "client/ui/displays/title/TitleInfoUI.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/kit/PageSpec.h"

namespace client::compose {

void registerChanceTraining(game::Feature& feature) {
    using game::dataCenter::ClientDataType;
    using game::dataCenter::UiKeyRegistry;
    using game::dataCenter::WindowTable;
    using ui::data::KLUiType;
    using ui::displays::qiyu::QiYuPage;
    using ui::displays::qiyu::xuyuan::XuYuanSelectRolePage;
    using ui::kit::PageSpec;

    feature.manager<ui::data::CaiQuanDataManager>();
    feature.manager<ui::data::KaoRouDataManager>();
    feature.key(UiKeyRegistry::row<ClientDataType::CAI_QUAN_DATA, QiYuPage>("QiYuPage"));
    feature.key(UiKeyRegistry::row<ClientDataType::CAI_QUAN_RESULT, QiYuPage>("QiYuPage"));
    feature.key(UiKeyRegistry::row<ClientDataType::XIULIAN_OPEN, QiYuPage>("QiYuPage"));
    feature.key(UiKeyRegistry::row<ClientDataType::XIULIAN_RESULT, QiYuPage>("QiYuPage"));
    feature.window(
        WindowTable::row<ui::data::CaiQuanDataManager::THROW_WINDOW, ui::displays::qiyu::caiquan::CaiQuanPopWindow>(
            "CaiQuanPopWindow"));
    feature.key(UiKeyRegistry::row<ClientDataType::XU_YUAN_DATA, QiYuPage>("QiYuPage"));
    feature.key(UiKeyRegistry::row<ClientDataType::KAOROU_DIANCAN_RES, QiYuPage>("QiYuPage"));
    feature.key(UiKeyRegistry::row<ClientDataType::KAOROU_DUIHUAN_RES, QiYuPage>("QiYuPage"));
    feature.key(UiKeyRegistry::row<ClientDataType::KAOROU_KAICHI_RES, QiYuPage>("QiYuPage"));
    feature.key(UiKeyRegistry::row<ClientDataType::ROLE_BAG_DATA, XuYuanSelectRolePage>("XuYuanSelectRolePage"));
    feature.window(WindowTable::row<ui::data::QiYuDataManager::XUYUAN_RESULT_WINDOW,
                                    ui::displays::qiyu::xuyuan::XuYuanResultWindow>("XuYuanResultWindow"));
    // The member prayed with, chosen under the shared top bar; new on every visit.
    feature.page(PageSpec::of<XuYuanSelectRolePage>(KLUiType::XUYUAN_SELECT_ROLE_PAGE, {.isCache = false}));
    feature.page(PageSpec::of<ui::displays::title::TitleInfoUI>(KLUiType::XUYUAN_SELECT_ROLE_PAGE, {.isCache = true}));
}

}  // namespace client::compose
