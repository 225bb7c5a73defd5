// The fixed table behind each kind of handle: devices, partitions, playbacks, saves and queries.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "HandleDispather.h"
#include "base/Log.h"
#include "clipvault/clipvault.h"

namespace vexo_clipvault {

/// Objects without locks of their own are used through `With`; those that guard themselves, through `Find` and `All`.
template <class T, int kSlots>
class SlotTable {
public:
    /// Puts `make(slot)` into the lowest free slot. Nobody sees the slot until the object is complete.
    template <class Make>
    int Add(int& slot, Make make) {
        int reserved = 0;
        if (const int result = m_handles.CreateHandle(reserved)) {
            return result;
        }
        try {
            Exchange(reserved, make(reserved));
        } catch (...) {
            m_handles.DestroyHandle(reserved);
            throw;
        }
        m_handles.SetHandleBusy(reserved);
        slot = reserved;
        return CLVT_OK;
    }

    /// Waits for a `With` in progress. The object goes with no lock held, so it may join threads that call `With`.
    int Remove(int slot) {
        if (!m_handles.RetireHandle(slot)) {
            return CLVT_ERR_NOT_STARTED;
        }
        Exchange(slot, nullptr);
        m_handles.DestroyHandle(slot);
        return CLVT_OK;
    }

    void Clear() {
        for (int slot = 0; slot < kSlots; ++slot) {
            Remove(slot);
        }
    }

    /// The result of `operation(object)`, run under the slot's lock; CLVT_ERR_NOT_STARTED for a slot not in use.
    template <class Operation>
    int With(int slot, Operation operation, Where where = Where::here()) {
        if (!m_handles.IsHandleBusy(slot)) {
            return logged(CLVT_ERR_NOT_STARTED, where);
        }
        CAutoMutex lock(m_slots[slot].lock);
        T* const object = m_slots[slot].object.get();
        return logged(object ? operation(*object) : CLVT_ERR_FAILED, where);
    }

    /// Null for a slot not in use.
    std::shared_ptr<T> Find(int slot) const {
        if (!m_handles.IsHandleBusy(slot)) {
            return nullptr;
        }
        CAutoMutex lock(m_slots[slot].lock);
        return m_slots[slot].object;
    }

    /// In slot order.
    std::vector<std::shared_ptr<T>> All() const {
        std::vector<std::shared_ptr<T>> objects;
        for (int slot = 0; slot < kSlots; ++slot) {
            if (auto object = Find(slot)) {
                objects.push_back(std::move(object));
            }
        }
        return objects;
    }

private:
    struct Slot {
        mutable CMutex lock;
        std::shared_ptr<T> object GUARDED_BY(lock);
    };

    std::shared_ptr<T> Exchange(int slot, std::shared_ptr<T> object) {
        CAutoMutex lock(m_slots[slot].lock);
        m_slots[slot].object.swap(object);
        return object;
    }

    CIdDispather m_handles{kSlots};
    std::array<Slot, kSlots> m_slots;
};

}  // namespace vexo_clipvault
