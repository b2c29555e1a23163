#pragma once

#include <algorithm>
#include <vector>

#include "framework/data_model/members/data_model_property.h"

namespace framework {

/// A member that holds an observable list. `Value()` is the live list. Every edit ends with an `InvokeUpdate`, and an
/// index outside the list is a `RangeFailure` before anything changes.
template <class T>
class DataModelCollectionProperty : public GenericDataModelProperty<T, std::vector<T>>,
                                    public IDataModelCollectionProperty<T> {
public:
    static void Describe(TypeBuilder<DataModelCollectionProperty>& type) {
        type.template Base<GenericDataModelProperty<T, std::vector<T>>>();
    }

    CallbackList<Passed<T>>& ItemAdded() const final { return _itemAdded; }
    CallbackList<Passed<T>>& ItemRemoved() const final { return _itemRemoved; }

    int Count() const { return static_cast<int>(this->_value.size()); }
    bool IsReadOnly() const { return false; }
    auto begin() const { return this->_value.begin(); }
    auto end() const { return this->_value.end(); }

    Passed<T> operator[](int index) const { return this->_value[Checked(index, Count())]; }
    /// Tells of the change as a whole only, whether or not the item differs.
    void SetItem(int index, T item) {
        this->_value[Checked(index, Count())] = std::move(item);
        this->InvokeUpdate();
    }

    /// -1 when the item is absent.
    int IndexOf(const T& item) const {
        const auto found =
            std::find_if(begin(), end(), [&](const T& own) { return EqualityComparer::Equals(own, item); });
        return found != end() ? static_cast<int>(found - begin()) : -1;
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    /// Writes the items over those of `target` from `index` on.
    void CopyTo(std::vector<T>& target, int index) const {
        std::copy(begin(), end(), target.begin() + Checked(index, static_cast<int>(target.size()) - Count() + 1));
    }

    void Add(T item) { Insert(Count(), std::move(item)); }
    void Insert(int index, T item) {
        this->_value.insert(begin() + Checked(index, Count() + 1), item);
        _itemAdded.Raise(item);
        this->InvokeUpdate();
    }

    /// Removes the first equal item; false, and silent, when there is none.
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }
    void RemoveAt(int index) {
        TakeOut(index);
        this->InvokeUpdate();
    }
    /// Removes from the last item to the first.
    void Clear() {
        for (int index = Count() - 1; index >= 0; index = std::min(index, Count()) - 1) TakeOut(index);
        this->InvokeUpdate();
    }

private:
    int Checked(int index, int limit) const {
        if (index < 0 || index >= limit) throw RangeFailure("Index {} is out of range for {}", index, this->ToString());
        return index;
    }

    void TakeOut(int index) {
        const T item = (*this)[index];
        this->_value.erase(begin() + index);
        _itemRemoved.Raise(item);
    }

    mutable CallbackList<Passed<T>> _itemAdded;
    mutable CallbackList<Passed<T>> _itemRemoved;
};

}  // namespace framework
