// What the SDK adds to reading a record: the registry, the locks, the log and the hand-over from the receive thread.
// The baseline is a blocking socket that builds and parses the same XML against the same recorder.

#include <benchmark/benchmark.h>
#include <tinyxml.h>

#include <stdexcept>

#include "Login.h"
#include "Measure.h"
#include "Report.h"
#include "codec/CCAPStructureWrapper.h"
#include "codec/Document.h"
#include "data/Connection.h"
#include "simulator/Recorder.h"
#include "trellis/sdk.h"

namespace {

using bench::median;
using Codec = CCAPStructureWrapper;

constexpr unsigned kGetVideoLoss = 0x4071;

// Logs in when it is built, then sends one request at a time on the caller's thread and waits for
// the answer. Every exchange reuses the one socket and buffer, so one object cannot serve two
// threads at once.
class BareClient {
public:
    explicit BareClient(const sim::Recorder& recorder) {
        m_socket.Connect(sim::Recorder::kAddress, recorder.port());
        m_socket.sendWithoutDelay();
        const unsigned char mac[VEXO_MACADDR_LEN] = {};
        TiXmlDocument request;
        TiXmlDocument answer;
        Codec::CreateLoginReqXML(request, 1, recorder.options().user.c_str(), recorder.options().password.c_str(), 0,
                                 mac);
        exchange(request, answer);
    }

    bool get(VEXO_NET_DVR_VILOST& record) {
        TiXmlDocument request;
        TiXmlDocument answer;
        Codec::CreateGetConfigReqXML(request, 1, kGetVideoLoss, 0);
        exchange(request, answer);
        TiXmlHandle handle(&answer);
        unsigned filled = 0;
        // The result code is tested first, so that a refusal makes the get fail before its body is
        // read as a record.
        return Codec::XML2ResultCode(handle) == 0 && Codec::XML2GetConfigRes(handle, &record, sizeof record, &filled);
    }

private:
    void exchange(const TiXmlDocument& request, TiXmlDocument& answer) {
        constexpr std::size_t kLengthAt = 8;
        constexpr std::size_t kHeadSize = 12;
        const std::string frame = sim::frame(codec::printDocument(request));
        m_socket.SendAll(frame.data(), static_cast<int>(frame.size()));
        std::size_t size = 0;
        // TCP may deliver the answer in pieces, so this reads until the head and the body it
        // announces are both there. The first test keeps the length from being read before it has
        // arrived. With a length of 300 the loop ends at 312 bytes.
        while (size < kHeadSize || size < kHeadSize + sim::fromLe32({&m_buffer[kLengthAt], sizeof(std::uint32_t)})) {
            const int count = m_socket.Read(&m_buffer[size], static_cast<int>(sizeof m_buffer - size));
            if (count <= 0) {
                throw std::runtime_error("the recorder has gone");
            }
            size += count;
        }
        answer.Parse(&m_buffer[kHeadSize]);
    }

    Connection m_socket;
    char m_buffer[16384];
};

template <class Call>
double microsecondsOf(Call call) {
    // A failed call throws, so that a quick refusal cannot pass for a fast get.
    return 1e6 * bench::secondsOf([&] {
               if (!call()) {
                   throw std::runtime_error("a get failed");
               }
           });
}

// The two take turns, so that whatever else the machine does weighs on both alike.
void getRecord(benchmark::State& state) {
    sim::Options options;
    options.keepJournal = false;
    const sim::Recorder recorder(options);
    // Both clients log in before the loop, which leaves only the gets in the times.
    BareClient bare(recorder);
    const bench::Login login(recorder);

    VEXO_NET_DVR_VILOST record;
    std::uint32_t filled = 0;
    std::vector<double> sdkTimes;
    std::vector<double> bareTimes;
    for ([[maybe_unused]] const auto turn : state) {
        sdkTimes.push_back(microsecondsOf([&] {
            return U7_NET_DVR_GetDVRConfig(login.user, U7_NET_DVR_GET_VILOST, login.device.byFirstChannel, &record,
                                           sizeof record, &filled);
        }));
        bareTimes.push_back(microsecondsOf([&] { return bare.get(record); }));
    }
    state.counters["sdk_us"] = median(sdkTimes);
    state.counters["bare_us"] = median(bareTimes);
    bench::atMost("a get: time, times that of a bare socket client", median(sdkTimes) / median(bareTimes), 2);
}
// The count is fixed because Google Benchmark would otherwise run the function several times to
// find one, and each run would add its own line to the report.
BENCHMARK(getRecord)->Iterations(5000)->UseRealTime();

}  // namespace
