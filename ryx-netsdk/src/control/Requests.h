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

/// The builder that calls `create` with the document and then these arguments.
template <class Create, class... Arguments>
auto builder(Create create, Arguments... arguments) {
    return [=](TiXmlDocument& doc) { return create(doc, arguments...) != 0; };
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

/// The device's numbers for the first `limit` of `handles`: what `numberOf` gives for the session, or kNoHandle where
/// there is none. Empty when there is none at all.
template <class Session, class NumberOf>
std::vector<int> remoteHandles(const SessionTable& sessions, const std::vector<std::int32_t>& handles,
                               std::size_t limit, NumberOf numberOf) {
    std::vector<int> numbers;
    bool found = false;
    for (std::size_t i = 0; i < handles.size() && i < limit; ++i) {
        const auto session = sessions.find<Session>(handles[i]);
        numbers.push_back(session ? numberOf(session) : kNoHandle);
        found = found || session;
    }
    return found ? numbers : std::vector<int>();
}
