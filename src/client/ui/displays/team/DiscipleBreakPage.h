#pragma once

#include <memory>
#include <optional>
#include <string>

#include "client/common/dat/Sheet.h"
#include "client/common/dat/rows/RoleBreakRow.h"
#include "client/common/image/ResTexturePool.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/RoleHeadCell.h"
#include "client/ui/data/crew/SoulRow.h"
#include "client/ui/displays/UIWindow.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/codec/Json.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace engine::display {
class TextField;
}

namespace client::ui::displays::team {

// The breakthrough page "01010106": a member, its tier and potential, the souls a
// breakthrough takes and the souls held, and the button that asks the server for one. Each
// reply moves the shown numbers on; the page itself refuses nothing.
class DiscipleBreakPage : public UIWindow, public kit::TakesKey<game::dataCenter::ClientDataType::SOUL_BREAK_DATA> {
public:
    using Json = engine::codec::Json;
    static constexpr const char* ATLAS = "ui_disciple_break";
    // The souls a breakthrough takes when the table gives none, and the rule after the first.
    static constexpr int DEFAULT_NEED = 120;

    DiscipleBreakPage();
    ~DiscipleBreakPage() override;

    // The breakthrough page now on the page board, or null.
    static DiscipleBreakPage* onStage();

    // The member's soul row, set by the opener right after the switch.
    std::optional<data::crew::SoulRow> roleData;

    void setData(kit::From<game::dataCenter::ClientDataType::SOUL_BREAK_DATA>,
                 const std::shared_ptr<net::data::role::SoulBreakRes>& res) override;

    // The table's numbers for a tier and an aptitude.
    static int soulsNeeded(const ::client::common::dat::Sheet<::client::common::dat::RoleBreakRow>& roleBreak,
                           int cengci, int apt);
    static int potentialGain(const ::client::common::dat::Sheet<::client::common::dat::RoleBreakRow>& roleBreak,
                             int cengci, int apt);
    static std::string hint(int potential);

    int needed() const { return _needed; }
    int held() const { return _held; }
    std::string tierText() const;
    std::string potentialText() const;
    std::string gainText() const;
    void onBreak();
    components::KLButton* breakButton() const { return _break.get(); }
    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    void apply(const net::data::role::SoulBreakRes& res);

    int _roleId = 0;
    int _apt = 0;
    int _potential = 0;
    int _needed = 0;
    int _held = 0;
    std::shared_ptr<net::data::role::SoulBreakRes> _last;
    ::client::common::image::ResTexturePool::Handle _pool;
    engine::core::NodeRef<engine::display::TextField> _tier;
    engine::core::NodeRef<engine::display::TextField> _potentialText;
    engine::core::NodeRef<engine::display::TextField> _gain;
    engine::core::NodeRef<engine::display::TextField> _neededText;
    engine::core::NodeRef<engine::display::TextField> _heldText;
    engine::core::NodeRef<components::RoleHeadCell> _head;
    engine::core::NodeRef<components::KLButton> _break;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::team
