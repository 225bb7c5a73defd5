// What passes between the steps that start a data session: the request, its answer and the completion.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "data/DataSession.h"

struct StartResult {
    DataSessionPtr session;                 ///< made by the start request; null again when the start has failed
    std::int32_t remoteHandle = kNoHandle;  ///< from the answer, where it carries one; negative: refused
    bool wantsConnection = true;
    std::optional<int> linkWaitMs;  ///< for a connection that may take longer than the others
    ConnectionPtr connection;       ///< without descriptor when it could not be made

    /// What the host is given.
    std::int32_t handle() const { return session ? session->handle() : kNoHandle; }

    /// `Session` is the class that the start request made.
    template <class Session>
    Session& as() const {
        return static_cast<Session&>(*session);
    }
};

/// One for each session that a request starts.
using StartResults = std::vector<StartResult>;

/// When the data connections of a start are made.
enum class Link {
    ByServerVersion,  ///< version 0 expects them right after the request, later versions after the answer
    AfterAnswer,
};
