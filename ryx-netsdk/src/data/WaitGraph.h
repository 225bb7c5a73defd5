// Who among the threads waits for whom, so that a thread about to wait for others can tell whether one of them waits,
// directly or through others, for it. Waiting for that one would never end: such a wait is a cycle, and is skipped.
//
// The edges are the SDK's own waits: for the callbacks that a gate has let through, for a device's turn, for the
// thread that reads a device's answers, for the platform callback that is running. What the host's code waits for
// is not known, and neither is a thread's wait on a plain lock.
#pragma once

#include <vector>

#include "ThreadSafety.h"

/// Something that threads hold for a while and others wait for. A thread may hold it more than once at a time.
class Holding {
public:
    Holding() = default;
    Holding(const Holding&) = delete;
    Holding& operator=(const Holding&) = delete;

    /// The calling thread holds it until the matching leave().
    void enter();
    void leave();

    /// Waits until no thread other than the calling one holds it, except those that wait, directly or through others,
    /// for the calling thread.
    void awaitOthers() const;

    /// While it lasts, the calling thread waits for whoever holds the Holding, by other means than awaitOthers().
    class Wait {
    public:
        explicit Wait(const Holding& holding);
        Wait(const Wait&) = delete;
        Wait& operator=(const Wait&) = delete;
        ~Wait();

    private:
        const Holding* m_outer;
    };

    struct Node;

private:
    std::vector<const Node*> holders() const EXCLUDES(m_mutex);
    /// Whether `from` waits for `to`, directly or through others. `seen` ends the walk of a cycle that `to` is not on.
    static bool reaches(const Node* from, const Node* to, std::vector<const Node*>& seen) REQUIRES(s_mutex);
    /// Whether every thread that holds it, `self` aside, waits for `self`.
    bool onlyWaitersFor(const Node* self) const REQUIRES(s_mutex);

    /// Over every thread's wait. A walk under it sees a settled chain: a thread that waits cannot enter or leave a
    /// Holding meanwhile, so the holders that the walk relies on stay, though others come and go.
    static StdMutex s_mutex;
    /// Only over the holders, so that entering and leaving, which every callback does, does not take `s_mutex`.
    mutable StdMutex m_mutex;
    std::vector<const Node*> m_holders GUARDED_BY(m_mutex);
};
