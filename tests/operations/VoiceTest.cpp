// Two-way voice.

#include <filesystem>
#include <functional>
#include <future>
#include <mutex>

#include "OperationTest.h"
#include "simulator/Peripherals.h"

namespace {

using sim::Intercom;
using test::withError;
using testing::ElementsAre;
using testing::Pair;

constexpr int kSetVoiceConfig = 0x413C;

std::string voiceFrame(char type, const std::string& audio) {
    return sim::frame(type + std::string(7, '\x01') + audio);
}

class VoiceTest : public test::OperationTest {
protected:
    static void onAudio(int32_t handle, char* audio, uint32_t size, uint8_t flag, void* self) {
        auto* test = static_cast<VoiceTest*>(self);
        EXPECT_EQ(flag, 1);
        if (test->insideCallback) {
            test->insideCallback(handle);
        }
        const std::lock_guard lock(test->m_mutex);
        test->m_heard.emplace_back(audio, size);
    }

    std::vector<std::string> awaitAudio(std::size_t frames) {
        std::vector<std::string> heard;
        EXPECT_TRUE(test::eventually([&] {
            const std::lock_guard lock(m_mutex);
            heard = m_heard;
            return heard.size() >= frames;
        }));
        return heard;
    }

    std::function<void(int handle)> insideCallback;

private:
    std::mutex m_mutex;
    std::vector<std::string> m_heard;
};

INSTANTIATE_TEST_SUITE_P(ServerVersion, VoiceTest, testing::Values(0, 1));

TEST_P(VoiceTest, LongAudioIsSentInFramesOfTheChosenType) {
    takeOver(Intercom::kStartMR);
    const auto start = recorder.journal().mark();
    const int handle = U7_NET_DVR_StartVoiceCom_MR_V2(user, 1, nullptr, nullptr, 4);
    EXPECT_THAT(recorder.journal().types(start), ElementsAre(kSetVoiceConfig, Intercom::kStartMR));
    EXPECT_EQ(recorder.journal().await(kSetVoiceConfig).print(), R"(<PARAMETERS TYPE="4"/>)");
    const auto link = dataLink();

    const std::string audio = test::patternBytes(2001);
    EXPECT_EQ(U7_NET_DVR_VoiceComSendData(handle, audio.data(), 2001), 1U);
    EXPECT_EQ(link->receive(2001 + 3 * 24), voiceFrame(4, audio.substr(0, 1000)) +
                                                voiceFrame(4, audio.substr(1000, 1000)) +
                                                voiceFrame(4, audio.substr(2000)));
    EXPECT_THAT(withError(U7_NET_DVR_SetVoiceComClientVolume(handle, 9)), Pair(1, 0));

    link->close();
    EXPECT_TRUE(test::eventually([&] { return U7_NET_DVR_VoiceComSendData(handle, "x", 1) == 0; }));
    EXPECT_EQ(U7_NET_DVR_GetLastError(), 8U);
    EXPECT_THAT(withError(U7_NET_DVR_StopVoiceCom(handle)), Pair(0, 17));
    EXPECT_EQ(U7_NET_DVR_StopVoiceCom_MR(handle), 1U);
    recorder.journal().await(Intercom::kStopMR);
}

TEST_P(VoiceTest, TalkDeliversEveryWellFormedFrameAndSendsNothing) {
    takeOver(Intercom::kStart);
    const int handle = U7_NET_DVR_StartVoiceCom(user, 1, 0, onAudio, this);
    const auto link = dataLink();
    const std::string blocksAndABit = test::patternBytes(700);
    std::string lying = voiceFrame(2, "lost");
    lying.back() = '?';
    link->send(voiceFrame(2, blocksAndABit) + sim::frame("short") + "junk" + lying + voiceFrame(3, "other"), 97);
    EXPECT_THAT(awaitAudio(2), ElementsAre(blocksAndABit, "other"));

    EXPECT_THAT(withError(U7_NET_DVR_VoiceComSendData(handle, "x", 1)), Pair(0, 17));
    EXPECT_EQ(U7_NET_DVR_StopVoiceCom(handle), 1U);
    recorder.journal().await(Intercom::kStop);
    EXPECT_EQ(link->receiveAll(), "");
    EXPECT_THAT(withError(U7_NET_DVR_SetVoiceComClientVolume(handle, 9)), Pair(0, 17));
}

TEST_P(VoiceTest, TalkKeepsNoRecordingOfTheAudioWhereverItRuns) {
    namespace fs = std::filesystem;
    fs::create_directory(folder.path() / "c:");
    const struct WorkingIn {
        explicit WorkingIn(const fs::path& folder) { fs::current_path(folder); }
        ~WorkingIn() { fs::current_path(home); }
        const fs::path home = fs::current_path();
    } workingIn(folder.path());
    takeOver(Intercom::kStart);
    const int handle = U7_NET_DVR_StartVoiceCom(user, 1, 0, onAudio, this);
    const std::string twoBlocks = test::patternBytes(640);
    dataLink()->send(voiceFrame(1, twoBlocks) + voiceFrame(2, twoBlocks));
    EXPECT_THAT(awaitAudio(2), ElementsAre(twoBlocks, twoBlocks));
    EXPECT_EQ(U7_NET_DVR_StopVoiceCom(handle), 1U);

    std::vector<fs::path> left;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder.path())) {
        left.push_back(entry.path().lexically_relative(folder.path()));
    }
    EXPECT_THAT(left, ElementsAre("c:"));
}

TEST_P(VoiceTest, TheCallbackMayAnswerAndThenStopItsOwnSession) {
    std::atomic<int> calls{0};
    insideCallback = [&](int handle) {
        EXPECT_EQ(++calls == 1 ? U7_NET_DVR_VoiceComSendData(handle, "pong", 4) : U7_NET_DVR_StopVoiceCom_MR(handle),
                  1U);
    };
    const int handle = U7_NET_DVR_StartVoiceCom_MR(user, 1, onAudio, this);
    U7_NET_DVR_VoiceComSendData(handle, "ping", 4);
    EXPECT_THAT(awaitAudio(2), ElementsAre("ping", "pong"));
    EXPECT_TRUE(test::eventually([&] { return recorder.connections(sim::Port::Data).empty(); }));
}

// The server versions differ only in when the data connection opens, and a time-out takes long: one is enough. A frame
// that the time-out cuts would be followed by the next one, so the connection must end.
class VoiceTimeOutTest : public test::OperationTest {};

INSTANTIATE_TEST_SUITE_P(ServerVersion, VoiceTimeOutTest, testing::Values(1));

TEST_P(VoiceTimeOutTest, ASendThatTimesOutEndsTheConnection) {
    takeOver(Intercom::kStartMR);
    const int handle = U7_NET_DVR_StartVoiceCom_MR_V2(user, 1, nullptr, nullptr, 4);
    const auto link = dataLink();
    const std::string audio = test::patternBytes(test::kMoreThanBuffered);
    std::string frames;
    for (std::size_t at = 0; at < audio.size(); at += 1000) {
        frames += voiceFrame(4, audio.substr(at, 1000));
    }

    EXPECT_THAT(withError(U7_NET_DVR_VoiceComSendData(handle, audio.data(), audio.size())), Pair(0, 8));
    std::future<std::string> received = std::async(std::launch::async, [&] { return link->receiveAll(); });
    EXPECT_THAT(withError(U7_NET_DVR_VoiceComSendData(handle, "x", 1)), Pair(0, 8));
    EXPECT_EQ(U7_NET_DVR_StopVoiceCom_MR(handle), 1U);
    const std::string sent = received.get();
    EXPECT_LT(sent.size(), frames.size());
    EXPECT_TRUE(sent == frames.substr(0, sent.size())) << "nothing follows where the time-out cut the audio";
}

}  // namespace
