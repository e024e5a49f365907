/*
 * Sends the two aura commands and mirrors their answers into the data the screens read. A full
 * list goes out as it came under XIN_FA_LIST_DATA; an upgrade answer replaces one entry of the
 * stored list and saves that list again. getJueList then joins a list with the level sheet to make
 * the rows for display. Levels are never worked out here, only copied from replies.
 */
#include "client/ui/data/XinFaDataManager.h"

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/JueProcessor.h"
#include "client/net/data/EcmaConvert.h"
#include "client/net/data/jue/JueData.h"
#include "client/net/data/jue/JueListData.h"
#include "client/ui/GameUI.h"
#include "client/ui/data/CommandClient.h"
#include "client/ui/data/RoleDataManger.h"

namespace client::ui::data {

namespace {

using game::dataCenter::ClientDataType;
using net::data::EcmaConvert;

croe::GameHandle& hub() { return croe::GameHandle::getInstance(); }

}  // namespace

XinFaDataManager::XinFaDataManager() = default;
XinFaDataManager::~XinFaDataManager() = default;

// The position in ATTRS is the type, so "atk" gives 2, which is TYPE_ATK. The loop bound and the
// order of ATTRS must stay in step with the TYPE_ constants.
int XinFaDataManager::typeOf(const std::string& attr) {
    for (int i = 0; i < 4; ++i)
        if (attr == ATTRS[i]) return i;
    return -1;
}

common::dat::Sheet<common::dat::JueRow> XinFaDataManager::jueSheet() {
    return common::dat::sheet(common::dat::JUE_SHEET);
}

void XinFaDataManager::requestQueryJueInfo() {
    if (auto* client = commandClient("aura list")) client->modJue().requestQueryJueInfo();
}

// Roles that are not a JSON object, null included, go out as an empty object, so the request
// carries an object in every case.
void XinFaDataManager::requestUpgradeJue(const std::string& jue, const Json& roles) {
    if (auto* client = commandClient("aura upgrade"))
        client->modJue().requestUpgradeJue(jue, roles.is_object() ? roles : Json::object());
}

void XinFaDataManager::onJueInfoList(std::shared_ptr<net::data::jue::JueListData> list) {
    if (!list) return;
    hub().sendDataToUI(ClientDataType::XIN_FA_LIST_DATA, std::move(list));
}

// With no list stored yet the patch is skipped, but the page swap and the bag request still
// follow.
void XinFaDataManager::onUpgradeJue(std::shared_ptr<net::data::jue::JueData> jue) {
    if (!jue) return;
    auto& store = hub().data();
    if (auto list = store.get(ClientDataType::XIN_FA_LIST_DATA)) {
        auto& entries = list->juelist.value();
        for (auto& entry : entries) {
            // Entries are matched by attribute and the first match is overwritten whole; an
            // attribute not in the list adds nothing.
            if (entry.attr == jue->attr) {
                entry = *jue;
                break;
            }
        }
        store.save(ClientDataType::XIN_FA_LIST_DATA, std::move(list));
    }
    if (GameUI* ui = hub().ui()) ui->swapPage(LIST_PAGE);
    // The consumed crew and souls leave the bag.
    if (store.roleData) store.roleData->requestOpenBag();
}

// Rows keep the order of the list. A level without a sheet row still gives a row, with soulMax and
// value 0, so code dividing by soulMax must allow for 0.
std::vector<XinFaDataManager::Row> XinFaDataManager::getJueList(const net::data::jue::JueListData& list) const {
    const auto sheet = jueSheet();
    std::vector<Row> rows;
    for (const auto& jue : list.juelist.value()) {
        const common::dat::JueRow* levelRow = sheet.find(jue.level);
        Row row;
        row.level = jue.level;
        row.soul = jue.vigour;
        row.attr = jue.attr.value_or("");
        row.type = typeOf(row.attr);
        row.soulMax = levelRow ? levelRow->req_vig : 0;
        row.value = levelRow ? levelRow->value(row.attr) : 0;
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace client::ui::data
