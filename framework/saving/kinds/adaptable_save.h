#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/saving/kinds/saveable.h"

namespace framework {

/// The unit of every key-value file.
struct SaveEntry {
    std::string key;
    SaveValue value;
};

/// Values by key, in the order in which they were added. In a file it is an array of entries.
class SaveEntries {
public:
    SaveValue ToSave() const;
    /// A key that repeats is an `ArgumentFailure`.
    static SaveEntries FromSave(const SaveValue& entries);
    /// The same from an array of any record whose two members are a key and a value.
    static SaveEntries FromRecords(const SaveValue& records, const RecordType& type);

    /// A key that is there already is an `ArgumentFailure`.
    void Add(std::string key, SaveValue value);
    void Set(std::string_view key, SaveValue value);
    /// Null when the key is missing.
    const SaveValue* Find(std::string_view key) const;
    bool Remove(std::string_view key);
    void Clear() { _entries.clear(); }

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<SaveEntry> _entries;
};

/// A key-value save: it takes what it knows from a file and gives defaults to the rest, so that its content can grow
/// from one version to the next. Its `File` is its run-time data.
class AdaptableSave : public Saveable<SaveEntries> {
public:
    using Entry = SaveEntry;
    using RuntimeData = SaveEntries;

    template <class T>
    static bool IsValueDefault(const T& value) {
        return value == T();
    }
};

}  // namespace framework
