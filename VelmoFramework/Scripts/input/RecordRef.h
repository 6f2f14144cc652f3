#pragma once

#include <cstddef>
#include <memory>
#include <utility>

#include "engine/scene/Ref.h"

namespace brenvale {

/// Keeps a record (a Tocco or a Gesture) alive after its owner has dropped it, and compares by identity.
/// It is made from the plain reference that a handler receives. Using an empty one throws DeadReference.
template <class Record>
class RecordRef {
public:
    RecordRef() = default;
    RecordRef(std::nullptr_t) {}
    /// Records are only ever made shared and mutable, so the cast is sound.
    RecordRef(const Record& record) : record_(std::const_pointer_cast<Record>(record.shared_from_this())) {}

    template <class... Args>
    static RecordRef make(Args&&... args) {
        return *std::make_shared<Record>(std::forward<Args>(args)...);
    }

    Record* get() const { return record_.get(); }
    explicit operator bool() const { return record_ != nullptr; }

    Record& operator*() const {
        if (!record_) throwDeadReference();
        return *record_;
    }
    Record* operator->() const { return &**this; }

    friend bool operator==(const RecordRef& a, const RecordRef& b) { return a.get() == b.get(); }
    friend bool operator==(const RecordRef& a, const Record& b) { return a.get() == &b; }

private:
    std::shared_ptr<Record> record_;
};

}  // namespace brenvale
