#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/codec/Json.h"
#include "client/ui/data/ICzylPop.h"
#include "client/ui/kit/OpenKey.h"
#include "engine/core/InterfaceRef.h"

namespace client::net::data::huodong::cz {
class CzHuodongGainRes;
class CzHuodongQueryRes;
}  // namespace client::net::data::huodong::cz

namespace client::ui::data {

// The recharge rebate: the running activity's record (its description asked once per
// activity, its sum and claim states taken over from later replies), whether the player
// qualifies, the claims, and the rows of the rebate window. The server decides every claim.
class CzylDataManager {
public:
    using Json = engine::codec::Json;

    static constexpr int LV = 5;

    // One reward of a tier.
    struct CZYLItemInfo {
        int count = 0;
        int id = 0;
        int level = 0;
        std::string type;
        bool operator==(const CZYLItemInfo&) const = default;
    };
    // One row of the rebate list: a tier ("total" or "every"), or the title, "time" and
    // "desc" rows the window turns into its header and drops.
    struct PrizeDataInfo {
        std::string type;
        bool isTotal = false;
        bool isShowTitle = false;
        int index = 0;
        int ybCount = 0;
        std::vector<CZYLItemInfo> items;
        int isLingJiang = 0;
        int huoDongId = 0;
        int totalCharge = 0;
        std::string beginTime;
        std::string endTime;
        std::string desc;
        bool isTier() const { return !isShowTitle && (type == "total" || type == "every"); }
    };

    CzylDataManager();
    ~CzylDataManager();
    CzylDataManager(const CzylDataManager&) = delete;
    CzylDataManager& operator=(const CzylDataManager&) = delete;

    void requestOpenCZYLWindow(bool isQueryResource);
    void requestCZYLGains(int index, const std::string& type, int huoDongId);
    // The code of the player who invited this one; the server answers nothing.
    void requestSetInvId(const std::string& code);
    void receiveCZYLResult(std::shared_ptr<net::data::huodong::cz::CzHuodongQueryRes> res);
    void receiveCZYLGainResult(std::shared_ptr<net::data::huodong::cz::CzHuodongGainRes> res);
    // The home page's button: the reply to this query opens the window.
    void openFromHome();
    void openCZYLWindow();
    void removePop();

    std::vector<PrizeDataInfo> getCZYLRenderListData() const;
    // The claim value of a tier in the kept record; 0 without one.
    int claimValue(const std::string& type, int index) const;
    // "2014-05-01 10:00:00" as "2014.05.01".
    static std::string dateOf(const std::string& time);

    std::shared_ptr<net::data::huodong::cz::CzHuodongQueryRes> res;
    std::shared_ptr<net::data::huodong::cz::CzHuodongQueryRes> newRes;
    bool czylOpen = false;
    bool gameUIClickbtn = false;
    std::vector<CZYLItemInfo> currItems;

    // The rebate window (its row is in the window table), and the open one.
    static constexpr kit::OpenKey<kit::NoRecord, ICzylPop> CZYL_WINDOW{"CZYL_WINDOW"};
    ICzylPop* pop() const;

private:
    bool _erciUpdate = false;
    engine::core::InterfaceRef<ICzylPop> _pop;
};

}  // namespace client::ui::data
