#pragma once

#include <set>

#include "client/common/image/ResTexturePool.h"
#include "client/ui/components/KLPopupWindow.h"
#include "client/ui/data/IQianDaoPop.h"
#include "client/ui/data/QianDayData.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::kit {
template <class Record>
class List;
}  // namespace client::ui::kit

namespace client::ui::displays::qiandao {

// The seven-day sign-in window "每日签到": a banner over one row per day. A claimable day's
// picture claims it, once for the window's life; the claim's reply redraws the rows where
// the list stood.
class QianDaoPopWindow : public components::KLPopupWindow, public data::IQianDaoPop {
public:
    static constexpr const char* ATLAS = "ui_qiandao";
    static constexpr const char* TITLE = "每日签到";
    static constexpr const char* BANNER = "连续登陆领大奖，不要中断哦！";

    QianDaoPopWindow();
    ~QianDaoPopWindow() override;

    void configUI() override;
    // The rows again from the manager's statuses, keeping the scroll position.
    void updateListData() override;
    // A tap on a day's status picture.
    void claim(const data::QianDayData& day);
    kit::List<data::QianDayData>* list() const;
    void dispose() override;

protected:
    void initialize() override;

private:
    // Days (from 0) whose claim this window sent.
    std::set<int> _sent;
    ::client::common::image::ResTexturePool::Handle _pool;
    engine::core::NodeRef<kit::List<data::QianDayData>> _list;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::qiandao
