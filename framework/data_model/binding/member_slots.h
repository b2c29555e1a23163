#pragma once

#include "framework/data_model/model/data_model.h"
#include "framework/data_model/references/value_provider.h"

namespace framework {

/// One reference that a binding pass can re-point. A slot borrows the field that it was made over, so it is for one
/// pass and not for keeping.
class DataModel::IMemberReference {
public:
    virtual ~IMemberReference() = default;

    /// Whether the pass may find it without a member.
    virtual bool AllowNull() const = 0;
    virtual void Set(DataModelMember* member) = 0;
    virtual DataModelMember* Get() const = 0;
};

class DataModel::DefualtReference final : public IMemberReference {
public:
    explicit DefualtReference(DataModelMemberReference& reference) : _reference(reference) {}

    bool AllowNull() const override { return false; }
    void Set(DataModelMember* member) override { _reference.SetReference(member); }
    DataModelMember* Get() const override { return _reference.Reference(); }

private:
    DataModelMemberReference& _reference;
};

/// A provider that holds a constant passes untouched.
class DataModel::ValueProviderReference final : public IMemberReference {
public:
    explicit ValueProviderReference(IValueProvider& provider)
        : _property(provider.Property()), _inPropertyMode(provider.InPropertyMode()) {}

    bool AllowNull() const override { return !_inPropertyMode; }
    void Set(DataModelMember* member) override;
    DataModelMember* Get() const override { return _inPropertyMode ? _property.Reference() : nullptr; }

private:
    Property<>& _property;
    bool _inPropertyMode;
};

/// Stands for something that is no reference at all, and fails the pass.
class DataModel::InvalidReference final : public IMemberReference {
public:
    bool AllowNull() const override { Fail(); }
    void Set(DataModelMember*) override { Fail(); }
    DataModelMember* Get() const override { Fail(); }

private:
    [[noreturn]] static void Fail();
};

namespace MVVMExtensions {

/// The slots that a view lists: `return {MVVMExtensions::GetReference(_keys), MVVMExtensions::GetReference(_limit)};`
DataModel::Slot GetReference(DataModelMemberReference& reference);
DataModel::Slot GetReference(IValueProvider& valueProvider);

}  // namespace MVVMExtensions
}  // namespace framework
