#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/base/callback.h"

namespace engine {

/// The one multicast notification. Callbacks run in subscription order; a raise walks the list as it was when the
/// raise began and allocates nothing; a callback whose receiver is gone is skipped and dropped, so unsubscribing is
/// never needed for safety. A failure ends the raise and reaches whoever raised it.
/// The list may be changed or destroyed during a raise. A copy of a list has no subscribers.
template <class... Args>
class CallbackList {
public:
    using Entry = Callback<Args...>;

    CallbackList() = default;
    CallbackList(const CallbackList&) {}
    CallbackList(CallbackList&&) noexcept = default;
    CallbackList& operator=(const CallbackList&) { return *this; }
    CallbackList& operator=(CallbackList&&) noexcept = default;

    void Subscribe(Entry callback) {
        Entries& entries = Editable();
        if (entries.size() == entries.capacity()) DropExpired(entries);
        entries.push_back(std::move(callback));
    }

    template <class Receiver, class Function>
    void Subscribe(Receiver* receiver, Function function) {
        Subscribe(Entry(receiver, std::move(function)));
    }

    /// Removes the most recent equal subscription, if there is one.
    void Unsubscribe(const Entry& callback) {
        if (!_entries) return;
        const auto found = std::find(_entries->rbegin(), _entries->rend(), callback);
        if (found == _entries->rend()) return;
        const auto index = _entries->rend() - found - 1;
        Entries& entries = Editable();
        entries.erase(entries.begin() + index);
    }

    template <class Receiver, class Function>
    void Unsubscribe(Receiver* receiver, Function function) {
        Unsubscribe(Entry(receiver, std::move(function)));
    }

    /// Removes every subscription that lives by `receiver`.
    template <class Receiver>
    void UnsubscribeAll(const Receiver* receiver) {
        if (!_entries) return;
        const Identity identity = IdentityOf(*receiver);
        std::erase_if(Editable(), [identity](const Entry& entry) { return entry.ReceiverId() == identity; });
    }

    /// Removes every subscription, keeping the memory for the next ones.
    void Clear() {
        if (_entries) Editable().clear();
    }

    /// True when a raise would call nobody.
    bool IsEmpty() const {
        return !_entries || std::none_of(_entries->begin(), _entries->end(), [](const Entry& e) { return bool(e); });
    }

    void Raise(Args... args) const {
        if (!_entries || _entries->empty()) return;
        const std::shared_ptr<Entries> walked = _entries;
        bool metExpired = false;
        {
            const Walk walk(*walked);
            for (const Entry& entry : *walked) {
                metExpired |= !entry;
                entry(args...);
            }
        }
        if (metExpired && walked->walks == 0) DropExpired(*walked);
    }

private:
    struct Entries : std::vector<Entry> {
        int walks = 0;
    };

    struct Walk {
        explicit Walk(Entries& walked) : entries(walked) { ++entries.walks; }
        ~Walk() { --entries.walks; }
        Entries& entries;
    };

    /// Entries that a raise is walking are left to it, and the list goes on with a copy.
    Entries& Editable() {
        if (!_entries) {
            _entries = std::make_shared<Entries>();
        } else if (_entries->walks > 0) {
            _entries = std::make_shared<Entries>(*_entries);
            _entries->walks = 0;
        }
        return *_entries;
    }

    static void DropExpired(std::vector<Entry>& entries) {
        std::erase_if(entries, [](const Entry& entry) { return !entry; });
    }

    std::shared_ptr<Entries> _entries;
};

}  // namespace engine
