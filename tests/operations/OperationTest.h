// What the tests of the operations that outlast one request share.
#pragma once

#include <gmock/gmock.h>

#include <string>

#include "sdk/SdkTest.h"
#include "support/Files.h"

namespace test {

/// Runs each test against both server versions, which differ in when the data connection is opened.
class OperationTest : public SdkTest, public ::testing::WithParamInterface<int> {
protected:
    OperationTest() : SdkTest(withServerVersion(GetParam())) {}

    /// From now on that start's data connection is the test's to serve; see dataLink().
    void takeOver(int startType) {
        recorder.on(startType, [](sim::Exchange&) {});
    }
    std::shared_ptr<sim::Connection> dataLink() { return recorder.awaitConnection(sim::Port::Data); }

    /// From now on that start's data connection brings these bytes and ends.
    void replyWith(int startType, const std::string& bytes) {
        recorder.on(startType, [bytes](sim::Exchange& exchange) {
            exchange.claim(sim::Port::Data, [bytes](sim::Connection& link) { link.send(bytes); });
        });
    }

    /// From now on the recorder grants that start, and hangs up on its data connection after the first byte.
    void hangUpOn(int startType) {
        recorder.on(startType, [](sim::Exchange& exchange) {
            exchange.claim(sim::Port::Data, [](sim::Connection& link) {
                link.receive(1);
                link.abort();
            });
        });
    }

    TempDir folder;

private:
    static sim::Options withServerVersion(int version) {
        sim::Options options;
        options.serverVersion = version;
        return options;
    }
};

/// A call's result and the last error that it left.
inline std::pair<int, int> withError(int result) {
    return {result, U7_NET_DVR_GetLastError()};
}

}  // namespace test
