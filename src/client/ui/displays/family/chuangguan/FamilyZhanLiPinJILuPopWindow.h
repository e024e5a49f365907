#pragma once

#include <memory>

#include "client/ui/components/KLPopupWindow.h"
#include "client/ui/data/FamilyDataManager.h"
#include "client/ui/kit/List.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::net::data::banghui {
class BangEvents;
}

namespace client::ui::displays::family::chuangguan {

// The log of the guild's chest hand-outs: one row per event in the order received, its text at
// the left and its age at the right.
class FamilyZhanLiPinJILuPopWindow : public components::KLPopupWindow {
public:
    static constexpr const char* TITLE = "分配记录";
    static constexpr float HEIGHT = 760;

    explicit FamilyZhanLiPinJILuPopWindow(std::shared_ptr<const net::data::banghui::BangEvents> events);
    ~FamilyZhanLiPinJILuPopWindow() override;

    void configUI() override;

    kit::List<data::FamilyDataManager::EventRow>* list() const { return _list.get(); }

private:
    std::shared_ptr<const net::data::banghui::BangEvents> _events;
    engine::core::NodeRef<kit::List<data::FamilyDataManager::EventRow>> _list;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::family::chuangguan
