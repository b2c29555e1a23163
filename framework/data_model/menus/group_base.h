#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/types/call_list.h"
#include "framework/framework.h"

namespace framework {

/// Holds items of which opening one may close others. `T` derives from `GroupItemBase<T>`. With no `_items` in content,
/// they are those on its direct children.
template <class T>
class GroupBase : public Component {
public:
    static void Describe(TypeBuilder<GroupBase>& type) {
        type.Field("_items", &GroupBase::_items);
        type.Method("CloseAllItems", &GroupBase::CloseAllItems);
        type.AfterLoad(&GroupBase::FillEmptyItems);
    }

    const std::vector<Ref<T>>& Items() const { return _items; }

    /// False when the item was that way already.
    bool OpenItem(T& item) { return item.Open(_items); }
    bool CloseItem(T& item) { return item.Close(_items); }
    void CloseAllItems() {
        for (const Ref<T>& item : _items) {
            if (item) CloseItem(*item);
        }
    }

    /// Lists the first `T` of each direct child, active or not.
    virtual void RefreshItems() {
        _items.clear();
        for (const SceneObject& child : Node().Children()) {
            if (T* item = child.GetComponent<T>()) _items.emplace_back(item);
        }
    }

    void OnCreate() override {
        for (const Ref<T>& item : _items) {
            if (item) item->Init(this);
        }
    }

private:
    void FillEmptyItems() {
        if (_items.empty()) RefreshItems();
    }

    std::vector<Ref<T>> _items;
};

/// Something that opens and closes: through its group if it has one, and otherwise by itself.
template <class T>
class GroupItemBase : public Component {
public:
    using Items = std::vector<Ref<T>>;

    static void Describe(TypeBuilder<GroupItemBase>& type) {
        type.Field("_onOpen", &GroupItemBase::Opened);
        type.Field("_onClose", &GroupItemBase::Closed);
        type.Method("Open", static_cast<bool (GroupItemBase::*)()>(&GroupItemBase::Open));
        type.Method("Close", static_cast<bool (GroupItemBase::*)()>(&GroupItemBase::Close));
    }

    virtual T& Init(GroupBase<T>* group) {
        _group = group;
        return Self();
    }

    /// False when it was that way already.
    bool Open() { return _group ? _group->OpenItem(Self()) : Open_Internal(); }
    bool Close() { return _group ? _group->CloseItem(Self()) : Close_Internal(); }

    /// What the group calls, with all its items.
    virtual bool Close(const Items& otherItems) = 0;
    virtual bool Open(const Items& otherItems) = 0;

    /// `_onOpen` and `_onClose` in content.
    CallList<> Opened;
    CallList<> Closed;

protected:
    /// Changes this item alone.
    virtual bool Open_Internal() = 0;
    virtual bool Close_Internal() = 0;

private:
    T& Self() { return static_cast<T&>(*this); }

    Ref<GroupBase<T>> _group;
};

}  // namespace framework
