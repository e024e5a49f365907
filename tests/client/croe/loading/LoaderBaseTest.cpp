#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/croe/loading/LoaderBase.h"

using client::croe::loading::LoaderBase;
using client::croe::loading::LoaderVO;

namespace {

class Queue : public LoaderBase {
public:
    void add(const std::string& name, int priority) {
        auto entry = std::make_shared<LoaderVO>();
        entry->url = name;
        entry->priority = priority;
        insert(std::move(entry));
    }
    std::string order() const {
        std::string out;
        for (const auto& e : _queue) out += (out.empty() ? "" : " ") + e->url;
        return out;
    }
};

TEST(LoaderBase, PriorityDecidesThePlaceInTheQueue) {
    struct Case {
        std::vector<std::pair<std::string, int>> adds;
        std::string order;
    } cases[] = {
        {{{"a", -1}, {"b", -1}, {"c", -1}}, "a b c"},
        // Behind the waiting 2, ahead of 1 and -1.
        {{{"m1", -1}, {"p1", 1}, {"p2", 2}, {"new2", 2}}, "p2 new2 p1 m1"},
        // Priority 0 goes to the head, the latest first.
        {{{"m1", -1}, {"p1", 1}, {"z1", 0}, {"z2", 0}}, "z2 z1 p1 m1"},
        // Positive entries stay behind every 0 and ahead of every negative one.
        {{{"z", 0}, {"m", -1}, {"p", 3}}, "z p m"},
        {{{"p", 1}}, "p"},
    };
    for (const auto& c : cases) {
        Queue q;
        for (const auto& [name, priority] : c.adds) q.add(name, priority);
        EXPECT_EQ(q.order(), c.order);
    }
}

}  // namespace
