/*
 * Declares a pop-up that keeps a shared, read-only set of guild events from construction and turns
 * it into list rows when configUI runs.
 */
#pragma once

#include <memory>

#include "client/ui/components/KLPopupWindow.h"
#include "client/ui/data/FamilyDataManager.h"
#include "client/ui/kit/List.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::net::data::banghui {
// A forward declaration is enough here, since the class is used only as the target of a
// shared_ptr.
class BangEvents;
}

namespace client::ui::displays::family {

// The guild's rock-paper-scissors record: one row per result, with its age.
class FamilyCaiQuanZhanJiPopWindow : public components::KLPopupWindow {
public:
    static constexpr const char* TITLE = "战绩信息";
    static constexpr const char* HEADING = "联盟成员战绩列表";
    static constexpr float HEIGHT = 800;

    explicit FamilyCaiQuanZhanJiPopWindow(std::shared_ptr<const net::data::banghui::BangEvents> events);
    ~FamilyCaiQuanZhanJiPopWindow() override;

    void configUI() override;

    kit::List<data::FamilyDataManager::EventRow>* list() const { return _list.get(); }

private:
    // Shared ownership keeps the events alive until configUI reads them, even if the caller lets
    // go of its own pointer.
    std::shared_ptr<const net::data::banghui::BangEvents> _evtInfos;
    engine::core::NodeRef<kit::List<data::FamilyDataManager::EventRow>> _list;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::family
