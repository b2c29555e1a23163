/*
 * Forwards the operations of a list to the model member that a stored reference points at. They go
 * through `List()`, which throws when the member is absent or of another type; only `Count` and
 * `IsReadOnly` look first whether there is a member. After loading, `Validate` empties a reference
 * whose member does not suit `T`. A free helper picks the items of one type out of a list of
 * object references.
 */
#pragma once

#include <ranges>

#include "framework/data_model/members/data_model_collection_property.h"
#include "framework/data_model/references/property.h"

namespace framework {

template <class T = void>
class CollectionProperty;

/// The base of references to lists.
template <>
class CollectionProperty<> : public Property<> {};

/// A reference to a model's list, with the operations of `DataModelCollectionProperty`.
template <class T>
class CollectionProperty : public CollectionProperty<>,
                           public IDataModelProperty<std::vector<T>>,
                           public IDataModelCollectionProperty<T> {
public:
    using MemberClass = DataModelCollectionProperty<T>;
    using typename IReadOnlyProperty<std::vector<T>>::ValueChangedList;

    // The base named here is `Property<>`, because it describes the stored field; the
    // `CollectionProperty<>` in between adds none.
    static void Describe(TypeBuilder<CollectionProperty>& type) {
        type.template Base<Property<>>().AfterLoad(&CollectionProperty::Validate);
    }

    const std::vector<T>& Value() const final { return List().Value(); }
    void SetValue(const std::vector<T>& items) final { List().SetValue(items); }
    void SetValueWithoutNotify(const std::vector<T>& items) final { List().SetValueWithoutNotify(items); }
    ValueChangedList& ValueChanged() const final { return List().ValueChanged(); }
    CallbackList<Passed<T>>& ItemAdded() const final { return List().ItemAdded(); }
    CallbackList<Passed<T>>& ItemRemoved() const final { return List().ItemRemoved(); }

    /// These two answer without a member as well.
    int Count() const { return HasReference() ? List().Count() : 0; }
    // False without a member too, so it does not promise that a following `Add` works: that one
    // throws a `NullFailure`.
    bool IsReadOnly() const { return HasReference() && List().IsReadOnly(); }

    // `begin` and `end` each look the member up anew. Re-pointing the reference between the two
    // calls would pair iterators of different lists.
    auto begin() const { return List().begin(); }
    auto end() const { return List().end(); }
    Passed<T> operator[](int index) const { return List()[index]; }
    int IndexOf(const T& item) const { return List().IndexOf(item); }
    bool Contains(const T& item) const { return List().Contains(item); }
    void CopyTo(std::vector<T>& target, int index) const { List().CopyTo(target, index); }

    void SetItem(int index, T item) { List().SetItem(index, std::move(item)); }
    void Add(T item) { List().Add(std::move(item)); }
    void Insert(int index, T item) { List().Insert(index, std::move(item)); }
    bool Remove(const T& item) { return List().Remove(item); }
    void RemoveAt(int index) { List().RemoveAt(index); }
    void Clear() { List().Clear(); }

private:
    // Const protects the reference, not the list: the member comes back mutable even from a const
    // reference.
    MemberClass& List() const { return Require<MemberClass>(); }
    // The validator insists on a list, so a plain property holding a single `T` is refused as
    // well.
    void Validate() {
        FieldsValidation::Validate(*this, MemberType::Of<T>(), FieldsValidation::IsCollectionPropertyValid);
    }
};

namespace MVVMExtensions {

/// A view of the items that are a `T`, as pointers. It walks the live list.
template <class T, class Item>
auto GetComponents(const CollectionProperty<Ref<Item>>& list) {
    // Nothing is copied, so the list must outlive the view and must not be changed during the
    // walk. Null items and items of other types both cast to null and drop out. The cast runs once
    // for the filter and again when a match is read.
    return list.Value() | std::views::transform([](const Ref<Item>& item) { return Cast<T>(item.Get()); }) |
           std::views::filter([](const T* component) { return component != nullptr; });
}

}  // namespace MVVMExtensions
}  // namespace framework
