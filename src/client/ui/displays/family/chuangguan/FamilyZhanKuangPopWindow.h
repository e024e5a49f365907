#pragma once

#include <string>
#include <vector>

#include "client/common/image/ResTexturePool.h"
#include "client/net/data/banghui/BangWarRankList.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopupWindow.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/TextField.h"

namespace client::ui::components {
class KLButton;
}  // namespace client::ui::components
namespace client::ui::kit {
template <class Record>
class List;
}  // namespace client::ui::kit
namespace engine::display {
class TextField;
}  // namespace engine::display

namespace client::ui::displays::family::chuangguan {

// The guild war of today or of yesterday: the stages the player's guild passed and its rank,
// the leading guilds with the chests their rank earns, and the guild's own record, its tokens
// and the members who took part. Built once from its record.
class FamilyZhanKuangPopWindow : public components::KLPopupWindow {
public:
    static constexpr const char* ATLAS = "ui2_family_zhankuang";
    static constexpr int YESTERDAY = 1;
    static constexpr const char* TITLE_YESTERDAY = "昨日战况";
    static constexpr const char* TITLE_TODAY = "今日战况";
    static constexpr const char* PASSED_YESTERDAY = "联盟昨日闯过：{0}关";
    static constexpr const char* PASSED_TODAY = "本联盟今日闯过{0}关";
    static constexpr const char* RANK = "排名：";
    static constexpr float HEIGHT = 860;

    // A row of the list: a leading guild, or (last) the block of the player's guild.
    struct Row {
        net::data::banghui::BangWarSimpleInfo guild;
        bool own = false;
    };

    FamilyZhanKuangPopWindow(int type, net::data::banghui::BangWarRankList ranks);
    ~FamilyZhanKuangPopWindow() override;

    void configUI() override;

    static std::string titleOf(int type);
    static std::string passedOf(int type, int round);
    // The rows: the listed leading guilds in the server's order, then the guild's own block.
    static std::vector<Row> rowsOf(const net::data::banghui::BangWarRankList& ranks);

    engine::display::TextField* passedText() const { return _passed.get(); }
    engine::display::TextField* rankText() const { return _rank.get(); }
    kit::List<Row>* rows() const;
    components::KLButton* okButton() const { return _ok.get(); }

private:
    int _type;
    net::data::banghui::BangWarRankList _ranks;
    ::client::common::image::ResTexturePool::Handle _pool;
    engine::core::NodeRef<engine::display::TextField> _passed;
    engine::core::NodeRef<engine::display::TextField> _rank;
    engine::core::NodeRef<kit::List<Row>> _rows;
    engine::core::NodeRef<components::KLButton> _ok;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::family::chuangguan
