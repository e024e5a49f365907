#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "client/ui/UiCommandFeedback.h"
#include "client/ui/UiInstanceCache.h"
#include "client/ui/components/VJBaseControl.h"
#include "client/ui/data/UiTypeData.h"
#include "client/ui/kit/PageKey.h"
#include "client/ui/kit/PageSpec.h"
#include "client/ui/kit/Takes.h"
#include "engine/core/Connection.h"
#include "engine/core/NodeRef.h"

namespace client::net::data::fight {
class FightReport;
}
namespace client::ui::displays {
class BgPage;
class BottomBoard;
}  // namespace client::ui::displays

namespace client::ui {

// The root under which every page is drawn. It holds the ten shared atlases, starts the
// music, and owns the four boards (background, main, bottom, top). Pages are switched by id:
// swapPage puts the controls registered for the id on the main board, hidden while they load,
// and swapComplete finishes the switch once a control of the new page is ready, retiring the
// previous page's controls (into the page cache, detached, or disposed).
class GameUI : public components::VJBaseControl {
public:
    static constexpr const char* GATE_NOTICE_MIDDLE = "系统将在";
    static constexpr const char* GATE_NOTICE_END = "级后开放，努力升级吧~";

    // The current session's shared atlases, null until the page system has loaded them.
    static Atlas& atlas_index();
    static Atlas& atlas_head();
    static Atlas& atlas_icon();
    static Atlas& atlas_icon2();
    static Atlas& atlas_icon3();
    static Atlas& atlas_number();
    static Atlas& atlas_czyl_icon();
    static Atlas& atlas_equip_jinglian();
    static Atlas& atlas_popupwindow();
    static Atlas& atlas_bottom();
    struct SharedAtlas {
        Atlas& (*field)();
        const char* name;
    };
    // In the order they load.
    static const std::array<SharedAtlas, 10>& sharedAtlases();

    using BottomBoardFactory = std::function<std::unique_ptr<displays::BottomBoard>()>;
    // The home screen's bottom board and broadcast marquee; without them the boards stay empty.
    static void setBottomBoardFactory(BottomBoardFactory factory);
    static void setNoticeUIClass(std::optional<data::PageClass> cla);
    // The page table registered at start: the game's own (data::PageTable) unless one is set;
    // tests of the page system itself start from a table of their own.
    static void setPageTable(std::optional<std::span<const kit::PageSpec>> table);

    GameUI();
    ~GameUI() override;

    // The page system (null when there is none).
    static GameUI* current();
    // The leave-a-message window for another player, as a modal pop-up: the one way to it.
    static void showLeaveMSGWindow(int serverId, int playerId, const std::string& name);

    void swapPage(const std::string& uiType);
    void swapComplete(bool isFromCache = false);
    const std::string& nowPageIndex() const { return _nowPageIndex; }
    engine::display::Sprite& stageView() const { return *_stageView; }
    void initView();
    // Switches to the fight ("07") or its result ("0701") and hands the report to its control.
    void createFightView(const net::data::fight::FightReport& report);
    void createFightResultView(const net::data::fight::FightReport& report);
    // Switches to the key's page and hands the record to its main control (under key "").
    template <class Record>
    void openPage(const kit::PageKey<Record>& key, const std::type_identity_t<Record>& record) {
        swapPage(key.uiType);
        if (auto* page = dynamic_cast<kit::Takes<Record>*>(mainPageOf(key.uiType))) page->setData("", record);
    }

    // Registers the game's page table.
    void initRegisterUiTypes();
    // Registers each row in order.
    void registerPages(std::span<const kit::PageSpec> table);
    // Forgets every registered page id (a test that registers a table of its own).
    void clearRegistry() { _registry.clear(); }
    void registerUiType(const std::string& uiType, data::UiTypeRegistration clsObj);
    // The entries of a page id; null when it is not registered.
    const std::vector<data::UiTypeData>* entriesOf(const std::string& uiType) const;

    // The first control on the main board that is an instance of the class.
    components::VJBaseControl* getUiFromStage(const data::PageClass& cla) const;
    // The shared instances of the classes that pages list as shared.
    UiInstanceCache& uiCache() { return _uiCache; }

    // The boards are our own children, held by handle: a board someone else took away reads null.
    engine::core::NodeRef<displays::BgPage> bg;
    engine::core::NodeRef<displays::BottomBoard> bottomBoard;
    engine::display::Sprite* topBoard() const { return _topBoard.get(); }

protected:
    void initialize() override;
    void initUI() override;

private:
    bool gated(const data::UiTypeData& first) const;
    // Development runs: the page named by TOLVANE_DEV_PAGE, if registered, is shown in place of
    // the login page and handed TOLVANE_DEV_PAGE_DATA (JSON) when it takes JSON data.
    bool openDevelopmentPage();
    components::VJBaseControl& placeEntry(const data::UiTypeData& entry, const std::string& uiType);
    // Retires every control on the main board that is not of the page.
    void retireAllBut(const std::string& uiType);
    void retire(components::VJBaseControl& control);
    void setBoards(const components::VJBaseControl& control);
    // The control of the id's first entry while it is on the main board.
    components::VJBaseControl* mainPageOf(const std::string& uiType) const;

    engine::core::NodeRef<engine::display::Sprite> _stageView;
    engine::core::NodeRef<engine::display::Sprite> _topBoard;
    std::string _nowPageIndex;
    std::map<std::string, std::vector<data::UiTypeData>> _registry;
    std::string _pageToCache;
    std::int64_t _switchStart = 0;
    // From a switch's start to its completion.
    bool _switching = false;
    UiInstanceCache _uiCache;
    UiCommandFeedback _commandFeedback;
    // The command queue shows its overlay and notices here while this is held.
    engine::core::Connection _feedbackRegistration;
};

}  // namespace client::ui
