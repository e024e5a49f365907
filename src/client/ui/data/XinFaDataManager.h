#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/common/dat/Sheet.h"
#include "client/common/dat/rows/JueRow.h"
#include "client/ui/data/xinfa/XinFaRow.h"
#include "engine/codec/Json.h"

namespace client::net::data::jue {
class JueData;
class JueListData;
}  // namespace client::net::data::jue

namespace client::ui::data {

// The aura ("霸气"): its two commands of the aura module, the list the screens show, and the
// attribute the player chose to upgrade. The server decides every level; this mirrors replies.
class XinFaDataManager {
public:
    using Json = engine::codec::Json;
    using Row = xinfa::XinFaRow;

    static constexpr const char* LIST_PAGE = "0104";
    // The attributes in type order.
    static constexpr const char* ATTRS[] = {"hp", "mp", "atk", "def"};
    static constexpr int TYPE_HP = 0;
    static constexpr int TYPE_MP = 1;
    static constexpr int TYPE_ATK = 2;
    static constexpr int TYPE_DEF = 3;

    XinFaDataManager();
    ~XinFaDataManager();
    XinFaDataManager(const XinFaDataManager&) = delete;
    XinFaDataManager& operator=(const XinFaDataManager&) = delete;

    // The row the player chose to upgrade.
    std::optional<Row> selectXinFa;

    void requestQueryJueInfo();
    // roles: crew member ids and soul ids as text, to counts.
    void requestUpgradeJue(const std::string& jue, const Json& roles);

    void onJueInfoList(std::shared_ptr<net::data::jue::JueListData> list);
    void onUpgradeJue(std::shared_ptr<net::data::jue::JueData> jue);

    std::vector<Row> getJueList(const net::data::jue::JueListData& list) const;

    // The type index of an attribute; -1 for none of the four.
    static int typeOf(const std::string& attr);
    // The aura's level sheet.
    static ::client::common::dat::Sheet<::client::common::dat::JueRow> jueSheet();
};

}  // namespace client::ui::data
