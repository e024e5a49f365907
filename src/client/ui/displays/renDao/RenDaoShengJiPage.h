#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/data/RenDaoItem.h"
#include "client/ui/displays/UIWindow.h"
#include "client/ui/displays/renDao/LevelUpPreview.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/displays/renDao/RenDaoCell.h"
#include "engine/display/TextField.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressBar.h"

namespace client::net::data::spirit {
class SpiritData;
}  // namespace client::net::data::spirit
namespace client::ui::components {
class KLButton;
class KLIconLabel;
}  // namespace client::ui::components
namespace engine::display {
class TextField;
}  // namespace engine::display
namespace engine::ui {
class Button;
class ProgressBar;
}  // namespace engine::ui

namespace client::ui::displays::renDao {

class RenDaoCell;

// Page "0504": raises one owned shell (the manager's shengji_item) by consuming other unheld
// shells. A tap on a candidate chooses or unchooses it; the two quick-select toggles choose
// every C or every D shell. The preview shows the level, values and experience the shell would
// reach; OK sends the choice (after a confirm when an A or B shell is among it), back drops
// it, quit returns to the page the shell came from.
class RenDaoShengJiPage : public UIWindow,
                          public kit::TakesKey<game::dataCenter::ClientDataType::SHENGJI_RENDAO_SUCCESS> {
public:
    using Keys = game::dataCenter::ClientDataType;
    using Row = std::vector<data::RenDaoItem>;
    static constexpr const char* ATLAS = "ui2_rendao_shengji_page";
    static constexpr const char* CURRENT = "当前：";
    static constexpr const char* NEXT = "下一级：";
    static constexpr const char* TOP_LEVEL = "   已达到最高等级!";
    static constexpr const char* HINT = "点击下方贝壳升级";
    static constexpr const char* TOP_NOTICE = "贝壳等级已达到最高等级";
    static constexpr const char* CHOOSE_NOTICE = "请选择要消耗的贝壳";
    static constexpr const char* CONFIRM_TITLE = "升级确认";
    static constexpr const char* CONFIRM_TEXT = "您选择了消耗A级以上的贝壳，确定么？";
    static constexpr int GRADE_C = 3;
    static constexpr int GRADE_D = 4;

    RenDaoShengJiPage();
    ~RenDaoShengJiPage() override;

    void setData(kit::From<Keys::SHENGJI_RENDAO_SUCCESS>,
                 const std::shared_ptr<net::data::spirit::SpiritData>& raised) override;
    void dispose() override;

    // A tap on a candidate: chooses it, or unchooses it when it is chosen.
    void choose(const data::RenDaoItem& item);
    // The quick-select toggles: every shell of the grade chosen, or nothing when it goes off.
    void quickSelect(int grade);
    void onOk();
    void onBack();
    void onQuit();

    const LevelUpPreview& preview() const { return _preview; }
    bool choosing() const;
    bool toggleOn(int grade) const { return grade == GRADE_C ? _cOn : (grade == GRADE_D && _dOn); }
    // The current and the next values shown, attribute by attribute; the caption of the next.
    std::vector<std::string> currentTexts() const;
    std::vector<std::string> nextTexts() const;
    std::string nextCaption() const;
    std::string progressText() const;
    std::string levelText() const;
    kit::List<Row>* list() const { return _list.get(); }
    // Where a row draws its candidate i, in the row's design pixels: the cell's top left.
    static constexpr float CELL_X = 45;
    static constexpr float CELL_STEP = 130;
    engine::ui::Button* okButton() const { return _ok.get(); }
    engine::ui::Button* backButton() const { return _back.get(); }
    engine::ui::Button* quitButton() const { return _quit.get(); }
    components::KLButton* toggle(int grade) const { return grade == GRADE_C ? _cToggle.get() : _dToggle.get(); }

protected:
    void initialize() override;
    void initUI() override;

private:
    void RenDaoShengJiListRender(kit::Cell& cell, const Row& row);
    void showLines(int level);
    void showProgress();
    void browse();
    void freshList(int grade = 0);
    void send();
    static bool isChosen(const data::RenDaoItem& item);

    std::shared_ptr<data::RenDaoItem> _item;
    LevelUpPreview _preview;
    bool _topAtBuild = false;
    bool _cOn = false;
    bool _dOn = false;
    engine::core::NodeRef<components::KLIconLabel> _level;
    std::vector<engine::core::NodeRef<components::KLIconLabel>> _current;
    std::vector<engine::core::NodeRef<components::KLIconLabel>> _next;
    engine::core::NodeRef<engine::display::TextField> _nextCaption;
    engine::core::NodeRef<engine::ui::ProgressBar> _bar;
    engine::core::NodeRef<engine::display::TextField> _barText;
    engine::core::NodeRef<kit::List<Row>> _list;
    engine::core::NodeRef<engine::ui::Button> _ok;
    engine::core::NodeRef<engine::ui::Button> _back;
    engine::core::NodeRef<engine::ui::Button> _quit;
    engine::core::NodeRef<components::KLButton> _cToggle;
    engine::core::NodeRef<components::KLButton> _dToggle;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::renDao
