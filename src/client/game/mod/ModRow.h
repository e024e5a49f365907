#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/game/mod/ModSupport.h"
#include "client/net/data/ProtoObj.h"
#include "engine/codec/Json.h"

// A reply listener's callback as one row of its table: what the callback does, in order,
// from these steps:
//
//   MOD_ROW(ModMail, onMailList, trace(), push(ClientDataType::MAIL_DATA));
//   MOD_ROW(ModPlayer, onLoadPlayerRes, manager(&DataCenter::initPlayerData), push(ClientDataType::PLAYER_DATA));
//   MOD_ROW(ModFight, onFight, trace(), manager(&DataCenter::fightData, &FightDataManager::onFight));
//   MOD_ROW(ModCashShop, onOpenMystery, trace(), manager(&CorvasseDataManager::onOpenMystery));
//   MOD_ROW(ModPlayer, onFuseRes, skipped("crew manager"));
//   MOD_ROW(ModMail, onPushMail, trace(), call(&addToMailbox));
//
// The row defines the listener method declared in the Mod's class; its record type comes from
// that declaration, and a push compiles only with a key of that record type.
#define MOD_ROW(Mod, method, ...)                                              \
    void Mod::method(::client::game::mod::ArgOf<&Mod::method> data) {          \
        ::client::game::mod::runRow(#method, data __VA_OPT__(, ) __VA_ARGS__); \
    }                                                                          \
    static_assert(true)

namespace client::game::mod {

template <class Method>
struct MethodArg;
template <class C, class A>
struct MethodArg<void (C::*)(A)> {
    using type = A;
};
// The parameter type of a one-parameter listener method.
template <auto Method>
using ArgOf = typename MethodArg<decltype(Method)>::type;

template <class Arg, class... Steps>
void runRow(const char* method, const Arg& data, const Steps&... steps) {
    (steps(method, data), ...);
}

namespace detail {

template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};

}  // namespace detail

// "method {record as JSON}" (or the method alone) to the debug trace.
struct TraceStep {
    template <class Arg>
    void operator()(const char* method, const Arg& data) const {
        if (!support::tracing()) return;
        if constexpr (detail::IsShared<Arg>::value) {
            if constexpr (std::is_base_of_v<net::data::ProtoObj, typename Arg::element_type>) {
                if (data) return support::trace(method, *data);
            }
            support::trace(method);
        } else if constexpr (std::is_same_v<Arg, engine::codec::Json>) {
            support::trace(std::string(method) + " " + data.dump());
        } else if constexpr (std::is_arithmetic_v<Arg>) {
            support::trace(std::string(method) + " " + std::to_string(data));
        } else {
            support::trace(method);
        }
    }
};
inline TraceStep trace() { return {}; }
// The method alone, for a record too large for the trace.
struct TraceNameStep {
    template <class Arg>
    void operator()(const char* method, const Arg&) const {
        if (support::tracing()) support::trace(method);
    }
};
inline TraceNameStep traceName() { return {}; }
// The record's JSON indented by 2, for a push read by eye in the trace.
struct TraceIndentedStep {
    template <class Record>
    void operator()(const char* method, const std::shared_ptr<Record>& data) const {
        if (!support::tracing()) return;
        if (!data) return support::trace(method);
        support::traceIndented(method, *data);
    }
};
inline TraceIndentedStep traceIndented() { return {}; }

// The record to the screens under a key of its type, after `delay` ms (debounced per key).
template <class Record>
struct PushStep {
    const ui::kit::UiKey<Record>& key;
    int delay;

    void operator()(const char*, const std::shared_ptr<Record>& data) const {
        support::hub().sendDataToUI(key, data, delay);
    }
    void operator()(const char*,
                    const engine::codec::Json& data) const requires std::is_same_v<Record, engine::codec::Json> {
        support::hub().sendDataToUI(key, std::make_shared<engine::codec::Json>(data), delay);
    }
};
template <class Record>
PushStep<Record> push(const ui::kit::UiKey<Record>& key, int delay = 0) {
    return {key, delay};
}

// A data manager of the data centre takes the record: `manager(&DataCenter::fightData,
// &FightDataManager::onFight)`, or a method of the data centre itself.
template <class Member, class Method>
struct ManagerStep {
    Member member;
    Method method;

    template <class Arg>
    void operator()(const char* callback, const Arg& data) const {
        auto& owner = support::data().*member;
        if (!owner) return support::skipped(callback, "manager");
        if constexpr (std::is_invocable_v<Method, decltype(*owner), const Arg&>) {
            ((*owner).*method)(data);
        } else {
            // A manager method that takes the record itself: a missing record reaches no one.
            if (data) ((*owner).*method)(*data);
        }
    }
};
template <class Method>
struct CentreStep {
    Method method;

    template <class Arg>
    void operator()(const char*, const Arg& data) const {
        (support::data().*method)(data);
    }
};
// A feature's data manager (game::Feature::manager) takes the record:
// `manager(&CorvasseDataManager::onOpenMystery)`.
template <class Manager, class Method>
struct FeatureManagerStep {
    Method method;

    template <class Arg>
    void operator()(const char*, const Arg& data) const {
        auto& owner = support::data().template manager<Manager>();
        if constexpr (std::is_invocable_v<Method, Manager&, const Arg&>) {
            (owner.*method)(data);
        } else {
            if (data) (owner.*method)(*data);
        }
    }
};

namespace detail {

template <class Method>
struct MethodClass;
template <class C, class R, class... A>
struct MethodClass<R (C::*)(A...)> {
    using type = C;
};
template <class C, class R, class... A>
struct MethodClass<R (C::*)(A...) const> {
    using type = C;
};

}  // namespace detail

template <class Member, class Method>
ManagerStep<Member, Method> manager(Member member, Method method) {
    return {member, method};
}
template <class Method>
requires std::is_member_function_pointer_v<Method>
auto manager(Method method) {
    using Owner = typename detail::MethodClass<Method>::type;
    if constexpr (std::is_same_v<Owner, dataCenter::DataCenter>)
        return CentreStep<Method>{method};
    else
        return FeatureManagerStep<Owner, Method>{method};
}

// A few lines of session logic of the Mod's own, as a function of the record.
template <class Fn>
struct CallStep {
    Fn fn;

    template <class Arg>
    void operator()(const char*, const Arg& data) const {
        fn(data);
    }
};
template <class Fn>
CallStep<Fn> call(Fn fn) {
    return {fn};
}

// A hook of the data centre (DataCenter::FeatureHooks) takes the record, for a manager of a
// feature the Mods may not include: `hook(&FeatureHooks::druskOnPaiHang, "world-boss manager")`;
// unset, a trace says the manager is skipped.
template <class Member>
struct HookStep {
    Member member;
    const char* manager;

    template <class Arg>
    void operator()(const char* callback, const Arg& data) const {
        const auto& target = support::data().hooks.*member;
        if (!target) return support::skipped(callback, manager);
        target(data);
    }
};
template <class Member>
HookStep<Member> hook(Member member, const char* manager) {
    return {member, manager};
}

// The manager that takes the record is not part of the game yet: a trace says so.
struct SkippedStep {
    const char* manager;

    template <class Arg>
    void operator()(const char* method, const Arg&) const {
        support::skipped(method, manager);
    }
};
inline SkippedStep skipped(const char* manager) { return {manager}; }

}  // namespace client::game::mod
