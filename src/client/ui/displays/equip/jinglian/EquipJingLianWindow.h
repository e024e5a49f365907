#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/common/image/ResTexturePool.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/displays/UIWindow.h"
#include "client/ui/kit/Geometry.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/codec/Json.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "client/ui/components/KLButton.h"
#include "engine/display/Image.h"
#include "client/ui/displays/equip/jinglian/EquipCaiLiaoCell.h"

namespace client::ui::data {
struct EquipJingLianData;
}
namespace engine::display {
class Image;
class Sprite;
class TextField;
}  // namespace engine::display
namespace engine::ui {
class ProgressBar;
}

namespace client::ui::displays::equip::jinglian {

// The refining window: the piece of the refine view model (equipJLData), the progress of its
// stage, and the refine materials of its kind from the bag. Each tap on a material chooses one
// unit; the bar and the stage icons show what the chosen units would reach; Refine sends the
// whole choice, and the reply rebuilds the window at the server's stage and progress.
class EquipJingLianWindow : public UIWindow, public kit::TakesKey<game::dataCenter::ClientDataType::EQUIP_JINGLIAN> {
public:
    using Keys = game::dataCenter::ClientDataType;
    using Json = engine::codec::Json;
    static constexpr const char* ATLAS = "ui_jinglian";
    static constexpr const char* TITLE = "txt_jinglian";
    static constexpr const char* TOP_NOTICE = "装备精炼已达到最高！";
    static constexpr const char* CHOOSE_NOTICE = "请选择精炼材料！";
    static constexpr int MAXLV = 10;
    static constexpr int PER_ROW = 5;

    EquipJingLianWindow();
    ~EquipJingLianWindow() override;

    void setData(kit::From<Keys::EQUIP_JINGLIAN>, const std::shared_ptr<Json>& reply) override;
    void dispose() override;

    // The refine requirements of a grade (1 takes "A", 2 "B", others none): of one stage (at
    // most 10), of stages 1 to n (stopping at the first stage the table lacks), and the stage
    // a total reaches, walking the stages in order until one the total does not cover or the
    // table lacks, never below the current stage.
    static int getDjMaxJinDu(int grade, int stage);
    static int getDjTotalJinDu(int grade, int stage);
    static int getUpDengJie(int grade, int total, int curStage);

    // The player's taps.
    void close();
    void refine();
    void chooseUnit(std::size_t cell);

    // What the window shows and would send.
    const std::optional<std::map<std::string, int>>& choice() const { return _reqclData; }
    Json payload() const;
    int predictedStage() const { return _djTmp; }
    std::string progressText() const;
    const std::vector<engine::core::NodeRef<EquipCaiLiaoCell>>& cells() const { return _cailiaos; }
    components::KLButton* refineButton() const { return _refine.get(); }
    components::KLButton* closeButton() const { return _close.get(); }
    engine::display::Image* predictedStageIcon() const { return _nextStageIcon.get(); }
    engine::display::Image* stageIcon() const { return _stageIcon.get(); }

protected:
    void initialize() override;
    void initUI() override;

private:
    void createUI();
    void showDengJie();
    void showCaiLiao();
    void showProgress(int value, int maximum);
    void resectView();
    void updateView(const Json& reply);

    std::shared_ptr<data::EquipJingLianData> _model;
    // The panel's content area, in design pixels, that every build fills.
    kit::Size _contentSize;
    int _jinduNumTmp = 0;
    int _djTmp = 0;
    std::optional<std::map<std::string, int>> _reqclData;
    std::vector<engine::core::NodeRef<EquipCaiLiaoCell>> _cailiaos;
    engine::core::NodeRef<engine::display::Sprite> _content;
    engine::core::NodeRef<engine::ui::ProgressBar> _bar;
    engine::core::NodeRef<engine::display::TextField> _barText;
    engine::core::NodeRef<engine::display::Image> _stageIcon;
    engine::core::NodeRef<engine::display::Image> _arrow;
    engine::core::NodeRef<engine::display::Image> _nextStageIcon;
    engine::core::NodeRef<components::KLButton> _refine;
    engine::core::NodeRef<components::KLButton> _close;
    client::common::image::ResTexturePool::Handle _pool;
    engine::core::Subscriptions _contentSubscriptions;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::equip::jinglian
