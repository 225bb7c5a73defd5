// What every file of requests includes.
#pragma once

#include <tinyxml.h>

#include "codec/CCAPStructureWrapper.h"
#include "codec/MessageType.h"
#include "control/CCAPControlSession.h"
#include "data/Log.h"

using Codec = CCAPStructureWrapper;

/// The protocol version that a request is written in: fixed for each request, whatever the device speaks.
constexpr unsigned kVersion0 = 0;
constexpr unsigned kVersion1 = 1;

/// The builder that calls `create` with the document and then these arguments. What a pointer among them points to
/// must outlive the request, which a stop may hand over, to be built after the stop has returned
/// (Turns::stopInTurnOrHandOver): for such a request, the builder holds what it needs.
template <class Create, class... Arguments>
auto builder(Create create, Arguments... arguments) {
    return [=](TiXmlDocument& doc) { return create(doc, arguments...) != 0; };
}

/// The builder that calls `create` with the document, the version and the numbers, which it holds.
template <class Create>
auto listBuilder(Create create, unsigned version, std::vector<int> numbers) {
    return [create, version, numbers = std::move(numbers)](TiXmlDocument& doc) {
        return create(doc, version, numbers.data(), static_cast<unsigned>(numbers.size())) != 0;
    };
}

/// The reader that calls `parse` with the answer and then these outputs.
template <class Parse, class... Outputs>
auto reader(Parse parse, Outputs... outputs) {
    return [=](TiXmlHandle& answer) { parse(answer, outputs...); };
}

/// The reader that stores the answer's first value, or 0 when it has none. `output` may be null.
template <class Number>
auto firstValueInto(Number* output) {
    return [output](TiXmlHandle& answer) {
        int value = 0;
        Codec::XML2CommonParamRes(answer, value);
        if (output) {
            *output = value;
        }
    };
}

/// Gives each result its handle from the answer, which holds at least as many.
inline void takeRemoteHandles(StartResults& results, const int* handles) {
    for (StartResult& result : results) {
        result.remoteHandle = *handles++;
    }
}

/// The sessions of the first `limit` of `handles`, null where there is none. Empty when there is none at all.
template <class Session>
std::vector<std::shared_ptr<Session>> sessionsOf(const SessionTable& sessions, const std::vector<std::int32_t>& handles,
                                                 std::size_t limit) {
    std::vector<std::shared_ptr<Session>> found;
    bool any = false;
    for (std::size_t i = 0; i < handles.size() && i < limit; ++i) {
        found.push_back(sessions.find<Session>(handles[i]));
        any = any || found.back();
    }
    return any ? found : std::vector<std::shared_ptr<Session>>();
}

/// What `numberOf` gives for each session, in order, and kNoHandle for a null one.
template <class Session, class NumberOf>
std::vector<int> numbersOf(const std::vector<std::shared_ptr<Session>>& sessions, NumberOf numberOf) {
    std::vector<int> numbers;
    for (const auto& session : sessions) {
        numbers.push_back(session ? numberOf(session) : kNoHandle);
    }
    return numbers;
}

/// The device's numbers for the first `limit` of `handles`: what `numberOf` gives for the session, or kNoHandle where
/// there is none. Empty when there is none at all.
template <class Session, class NumberOf>
std::vector<int> remoteHandles(const SessionTable& sessions, const std::vector<std::int32_t>& handles,
                               std::size_t limit, NumberOf numberOf) {
    return numbersOf(sessionsOf<Session>(sessions, handles, limit), numberOf);
}
