// JPEG snapshots.

#include <sys/stat.h>

#include "OperationTest.h"
#include "data/CCAPCaptureJPGSession.h"
#include "simulator/Peripherals.h"
#include "support/FileSizeLimit.h"

namespace {

using sim::Snapshots;
using test::withError;
using testing::Pair;

constexpr VEXO_NET_DVR_JPEGPARA kJpeg{2, 1};

using SnapshotTest = test::OperationTest;
INSTANTIATE_TEST_SUITE_P(ServerVersion, SnapshotTest, testing::Values(0, 1));

TEST_P(SnapshotTest, ThePictureGoesToAFileThatCanBeWritten) {
    EXPECT_EQ(U7_NET_DVR_CaptureJPEGPicture(user, 3, &kJpeg, (folder / "a.jpg").c_str()), 1U);
    EXPECT_EQ(test::readFile(folder / "a.jpg"), Snapshots::picture());
    const mode_t mask = umask(0);
    umask(mask);
    struct stat status {};
    ASSERT_EQ(stat((folder / "a.jpg").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & ACCESSPERMS, DEFFILEMODE & ~mask) << "a picture is no secret";
    EXPECT_EQ(recorder.journal().await(Snapshots::kCapture).print(), R"(<PARAMETERS CH="2" SIZE="2" QLTY="1"/>)");

    EXPECT_THAT(withError(U7_NET_DVR_CaptureJPEGPicture(user, 3, &kJpeg, (folder / "no/a.jpg").c_str())), Pair(0, 34));
    EXPECT_THAT(withError(U7_NET_DVR_CaptureJPEGPicture(user, 3, &kJpeg, "/dev/full")), Pair(0, 77));
    EXPECT_THAT(withError(U7_NET_DVR_CaptureJPEGPicture(user, 65, &kJpeg, "/dev/null")), Pair(0, 8));
}

TEST_P(SnapshotTest, TheLargestPictureNeedsABufferOfItsSize) {
    const std::string picture = test::patternBytes(1 << 20);
    replyWith(Snapshots::kCapture, sim::frame(picture, 7));
    std::string buffer(picture.size(), '-');
    std::uint32_t size = 5;
    EXPECT_THAT(withError(U7_NET_DVR_CaptureJPEGPicture_NEW(user, 1, &kJpeg, buffer.data(), buffer.size() - 1, &size)),
                Pair(0, 43));
    EXPECT_EQ(size, 5U);
    EXPECT_EQ(buffer.find_first_not_of('-'), std::string::npos);
    EXPECT_EQ(U7_NET_DVR_CaptureJPEGPicture_NEW(user, 1, &kJpeg, buffer.data(), buffer.size(), &size), 1U);
    EXPECT_TRUE(buffer.substr(0, size) == picture);
}

TEST_P(SnapshotTest, ADamagedPictureIsNotWritten) {
    const std::string good = sim::frame("picture");
    const std::string file = folder / "a.jpg";
    test::writeFile(file, "earlier");
    const std::pair<std::string, int> cases[] = {
        {"?" + good.substr(1), 11},
        {good.substr(0, good.size() - 1) + "?", 11},
        {good.substr(0, 15), 9},
        {good.substr(0, 8) + sim::le32(3) + "abc", 11},
        {sim::frame(std::string(0x100001, 'x')), 11},
    };
    for (const auto& [bad, error] : cases) {
        replyWith(Snapshots::kCapture, bad);
        EXPECT_THAT(withError(U7_NET_DVR_CaptureJPEGPicture(user, 1, &kJpeg, file.c_str())), Pair(0, error));
        EXPECT_EQ(test::readFile(file), "earlier");
    }
}

TEST_P(SnapshotTest, APictureThatCannotBeWrittenWholeLeavesTheFileAsItWas) {
    const std::string file = folder / "a.jpg";
    test::writeFile(file, "earlier");
    replyWith(Snapshots::kCapture, sim::frame(test::patternBytes(64 << 10), 7));
    {
        const test::FileSizeLimit full(32 << 10);
        EXPECT_THAT(withError(U7_NET_DVR_CaptureJPEGPicture(user, 1, &kJpeg, file.c_str())), Pair(0, 77));
    }
    EXPECT_TRUE(test::readFile(file) == "earlier");
    const std::vector<std::filesystem::path> left{std::filesystem::directory_iterator(folder.path()), {}};
    EXPECT_EQ(left, std::vector<std::filesystem::path>{file});
}

TEST(CaptureSessionTest, FindsThePictureBehindJunkAndLeavesNoStaleFile) {
    sim::Recorder recorder;
    const test::TempDir folder;
    char buffer[7] = {};
    std::uint32_t size = 0;
    const auto capture = [&](const std::string& bytes) {
        recorder.claim(sim::Port::Data, [bytes](sim::Connection& link) { link.send(bytes, 5); });
        const auto link = std::make_shared<Connection>();
        link->Connect(sim::Recorder::kAddress, recorder.port(sim::Port::Data));
        const auto session = std::make_shared<CCAPCaptureJPGSession>(1);
        session->SetFileName((folder / "a.jpg").c_str());
        session->SetJpegBuffer(buffer, sizeof buffer, &size);
        session->SetSocket(link);
        return session->run();
    };
    EXPECT_EQ(capture("junk" + sim::frame("picture")), U7_ERR_NONE);
    EXPECT_EQ(std::string(buffer, size), "picture");
    EXPECT_EQ(test::readFile(folder / "a.jpg"), "picture");

    EXPECT_EQ(capture(sim::frame("picture").substr(0, 15)), U7_ERR_RECEIVE);
    EXPECT_EQ(size, 0U);
    EXPECT_FALSE(std::filesystem::exists(folder / "a.jpg"));
}

}  // namespace
