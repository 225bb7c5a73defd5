// Every function that makes one request, as data: the call, what travels, the answer and the outputs.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "trellis/sdk.h"

namespace catalogue {

/// The recorder's number for its first channel.
constexpr std::uint32_t kFirstChannel = 33;
/// What an output word holds until it is written.
constexpr std::uint32_t kUntouched = 0xEEEEEEEE;

/// Hands a call its arguments, and can spoil one of them.
struct Arguments {
    explicit Arguments(std::int32_t userId) : user(userId) { words.fill(kUntouched); }

    /// A channel whose range the call checks: the third, unless `channelIndex` says otherwise.
    std::uint32_t channel() { return kFirstChannel + display(); }
    std::uint32_t display() {
        hasCheckedChannel = true;
        return channelIndex;
    }

    /// A pointer that the call must refuse when it is null.
    template <class T>
    T* needed(T* pointer) {
        return neededPointers++ == nullPointer ? nullptr : pointer;
    }
    std::uint32_t* word(int index) { return needed(&words[index]); }
    std::int32_t* signedWord(int index) { return reinterpret_cast<std::int32_t*>(word(index)); }
    template <class Record>
    Record* out() {
        return needed(&record<Record>());
    }
    /// A record to send, zero but for one member.
    template <class Record, class Member>
    Record* in(Member Record::*member, Member value) {
        record<Record>().*member = value;
        return out<Record>();
    }

    template <class Record>
    Record& record() {
        return *reinterpret_cast<Record*>(storage.data());
    }

    std::int32_t user;
    int channelIndex = 2;
    int nullPointer = -1;

    bool hasCheckedChannel = false;
    int neededPointers = 0;
    std::array<std::uint32_t, 8> words;
    std::vector<VEXO_NET_DVR_WORKSTATE_V3> storage{1};  ///< the largest record
};

struct Row {
    const char* name;
    std::function<int(Arguments&)> call;
    int type;
    int version;
    /// PARAMETERS as it travels, from after its name; null when there is none. A final "..." stands for the rest.
    const char* sent;
    /// The answer's PARAMETERS likewise; null for a function that does not wait.
    const char* answer = nullptr;
    std::function<bool(Arguments&)> hasOutputs = nullptr;
    int success = 1;
    int failure = 0;
};

const std::vector<Row>& rows();

}  // namespace catalogue
