#pragma once
// Timers that fire only when a test says the time has passed.
#include "platform/services.h"

#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace vantrel::testing {

struct FakeTimers : TimerService {
    struct Pending {
        int ms;
        std::function<void()> action;
    };
    std::map<Id, Pending> pending;
    Id next = 1;
    int started = 0;
    Id singleShot(int ms, std::function<void()> action) override
    {
        ++started;
        pending[next] = {ms, std::move(action)};
        return next++;
    }
    void cancel(Id id) override { pending.erase(id); }
    // Fires every timer due within `ms`.
    void advance(int ms)
    {
        std::vector<Id> due;
        for (auto& [id, p] : pending)
            if (p.ms <= ms)
                due.push_back(id);
        for (auto id : due) {
            auto it = pending.find(id);
            if (it == pending.end())
                continue;
            auto action = std::move(it->second.action);
            pending.erase(it);
            action();
        }
        for (auto& [id, p] : pending)
            p.ms -= ms;
    }
};

// One of a client's timers on the shared fake, told apart by its delay (the
// update check's time-out has one; its report timer runs at once).
class TimerRole {
public:
    TimerRole(FakeTimers& timers, bool delayed) : timers_(timers), delayed_(delayed) {}
    bool running() const { return find() != timers_.pending.end(); }
    // The pending timer's delay, -1 when none is pending.
    int milliseconds() const { return running() ? find()->second.ms : -1; }
    // The time ran out: the pending timer fires once.
    void fire()
    {
        auto it = find();
        if (it == timers_.pending.end())
            return;
        auto action = std::move(it->second.action);
        timers_.pending.erase(it);
        action();
    }

private:
    std::map<TimerService::Id, FakeTimers::Pending>::iterator find() const
    {
        for (auto it = timers_.pending.begin(); it != timers_.pending.end(); ++it)
            if ((it->second.ms > 0) == delayed_)
                return it;
        return timers_.pending.end();
    }
    FakeTimers& timers_;
    bool delayed_;
};

} // namespace vantrel::testing
