#pragma once

#include "client/ui/components/KLButton.h"
#include "engine/display/Sprite.h"
#include <string>

#include "client/common/image/ResTexturePool.h"
#include "client/ui/displays/UIWindow.h"
#include "engine/codec/Json.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace engine::display {
class DisplayObject;
class Sprite;
class TextField;
}  // namespace engine::display
namespace client::ui::components {
class KLButton;
}
namespace client::common::dat {
class CrewExpRow;
template <class Row>
class Sheet;
}  // namespace client::common::dat

namespace client::ui::displays::team {

// The experience transfer "01010103": the donor (chosen on the donor picker) and the target
// side by side, and once a donor is chosen the preview of the stone, the donor's contribution
// and the level the target would reach. The server decides the result.
class DiscipleTransPage : public UIWindow {
public:
    using Json = engine::codec::Json;
    // The crew levels' experience sheet.
    using ExpSheet = ::client::common::dat::Sheet<::client::common::dat::CrewExpRow>;
    static constexpr const char* TIP = "把船员的经验传给另一船员，使其升级";
    static constexpr const char* NO_DONOR = "请选择传承船员\n船员被传承后会消失";
    static constexpr const char* NO_DONOR_NOTICE = "没有选择传承船员~";
    static constexpr const char* NO_STONE_NOTICE = "传承所使用的传承石不足~";

    DiscipleTransPage();
    ~DiscipleTransPage() override;

    // The experience a member holds: its level's accumulated experience times its factor,
    // plus its own experience, as a whole number.
    static int maxExp(int level, int exp, double factor, const ExpSheet& expSheet);
    // The level a target would reach with the donor's contribution scaled by a stone's ratio.
    static int predictedLevel(int level, int exp, double factor, int contribution, double ratio,
                              const ExpSheet& expSheet);
    // The transfer page now on the page board, or null.
    static DiscipleTransPage* onStage();

    // A stone was taken in the stone window: the preview shows it.
    void setSelectJuanZhou(int stoneId);

    void onTransfer();
    void openDonorPicker();
    void openStoneWindow();
    int contribution() const { return _maxExp; }
    int predicted() const { return _predicted; }
    int stone() const { return _stone; }
    bool previewShown() const;
    components::KLButton* transferButton() const { return _transfer.get(); }
    engine::display::DisplayObject* donorCell() const { return _donorCell.get(); }
    engine::display::DisplayObject* stoneCell() const { return _stoneCell.get(); }
    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    void memberCell(engine::display::Sprite& cell, int roleId, bool donor);
    void buildPreview();
    void showStone();

    int _targetId = 0;
    int _donorId = 0;
    int _maxExp = 0;
    int _predicted = 0;
    int _stone = 0;
    ::client::common::image::ResTexturePool::Handle _pool;
    engine::core::NodeRef<engine::display::Sprite> _donorCell;
    engine::core::NodeRef<engine::display::Sprite> _targetCell;
    engine::core::NodeRef<engine::display::Sprite> _preview;
    engine::core::NodeRef<engine::display::Sprite> _stoneCell;
    engine::core::NodeRef<engine::display::TextField> _predictedText;
    engine::core::NodeRef<components::KLButton> _transfer;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::team
