#pragma once

#include <memory>

#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/displays/UIWindow.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/TakesKey.h"
#include "client/ui/data/WarMapRow.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::displays::war {

// The story map, page "03": one picture row per chapter of the story (MapListRender), the
// chapters past the current one greyed, scrolled to the current one. A tap on a row opens its
// chapter page. It asks for the chapter list every time it is built.
class WarPage : public UIWindow, public kit::TakesKey<game::dataCenter::ClientDataType::CHAPTER_DATA> {
public:
    static constexpr const char* ATLAS = "ui_war";
    static constexpr const char* NAME_ATLAS = "ui_mapname";
    static constexpr const char* TITLE = "选择地图";

    // The map rows' pictures and the chapter name pictures, set when the page builds.
    static Atlas atlas;
    static Atlas nameAtlas;

    WarPage();
    ~WarPage() override;

    void initUI() override;

protected:
    void initialize() override;

public:
    void setData(kit::From<game::dataCenter::ClientDataType::CHAPTER_DATA>,
                 const std::shared_ptr<net::data::quest::QuestData>& data) override;

    kit::List<data::WarMapRow>* list() const { return _list.get(); }

private:
    void apply();

    std::shared_ptr<net::data::quest::QuestData> _data;
    engine::core::NodeRef<kit::List<data::WarMapRow>> _list;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::war
