// The simulator's own mechanisms. What it serves is exercised by the tests of the SDK and the pages.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>

#include "TCPSocket.h"
#include "data/CapFrame.h"
#include "simulator/InitialSettings.h"
#include "simulator/Recorder.h"
#include "support/Threads.h"
#include "support/Wait.h"

namespace {

using namespace std::string_literals;
using testing::HasSubstr;

// A start request that the tests below teach the recorder.
constexpr int kStart = 0x1013;
// CanRead takes its limit as an int of milliseconds, so the simulator's duration is converted once
// here.
constexpr int kPatienceMs = std::chrono::milliseconds(sim::kPatience).count();

// One blocking connection to the recorder. Answers carry no tag that the client checks, so they
// are taken strictly in the order in which they arrive.
class Client {
public:
    // The constructor cannot report a failure, and a limit of 0 sets no time limit, so a test that
    // cares asks connected() afterwards.
    explicit Client(unsigned short port) { m_socket.ConnectRemoteServer("127.0.0.1", port, 0); }
    ~Client() { m_socket.Disconnect(); }

    bool connected() const { return m_socket.IsConnected(); }

    // The type goes out in decimal: 0x4071 is sent as TYPE='16497', which is also how the answer
    // names it.
    void send(int type, const std::string& parameters = "") {
        const std::string bytes = sim::frame("<MESSAGE VERSION='1'><HEADER TYPE='" + std::to_string(type) + "'/>" +
                                             parameters + "</MESSAGE>");
        m_socket.SendData4Block(bytes.data(), static_cast<int>(bytes.size()));
    }

    // Gives exactly size bytes or the text "(closed)". A budget that runs out and a part of the
    // data followed by the end look the same here as a closed connection.
    std::string receive(int size) {
        std::string bytes(size, '\0');
        return m_socket.ReceiveData(bytes.data(), size, 20) == TCPSocket::kReceived ? bytes : "(closed)";
    }

    // The 12 bytes of the head end in a little-endian count of the bytes that follow, and this
    // count includes the four bytes after the XML. "(closed)" is eight characters long, so on a
    // failed read substr(8) gives an empty string and does not throw.
    std::string answer() { return receive(static_cast<int>(sim::fromLe32(receive(12).substr(8)))); }

    // Returns the next answer on the connection, which need not belong to this request if an
    // earlier one was held back or sent twice.
    std::string ask(int type, const std::string& parameters = "") {
        send(type, parameters);
        return answer();
    }

private:
    TCPSocket m_socket;
};

TEST(Simulator, ExpandsItsShorthand) {
    const sim::Element shorthand = sim::Element::parse(R"x(
        <P A08-10="0xFFFFFFFF" T="pack(8,30,17,45)" V="pack(${v},2)">
          <D1-2 N="day ${number}"/> <E repeat="2"/> <F repeat="${v}" numberedFrom="00" I="${index}"/>
        </P>)x");
    // Four arguments of pack become bytes, (8<<24)+(30<<16)+(17<<8)+45 = 136188205, and two become
    // halves, (1<<16)+2 = 65538. A08-10 keeps its leading zero, number counts from 1 and index
    // from 0. The bare repeat leaves the name E alone, while numberedFrom="00" makes F00.
    EXPECT_EQ(sim::expand(shorthand, {{"v", "1"}}).print(),
              R"(<P A08="-1" A09="-1" A10="-1" T="136188205" V="65538">)"
              R"(<D1 N="day 1"/><D2 N="day 2"/><E/><E/><F00 I="0"/></P>)");
}

TEST(Simulator, KeepsWhatItIsSentPerChannel) {
    sim::Recorder recorder;
    Client client(recorder.port());
    // The byte 0xB5 alone is not valid UTF-8 and &lt; is an escape, so the later comparison shows
    // that both come back byte for byte.
    client.ask(0x416C, "<PARAMETERS CH='2' Z='\xB5&lt;' EN='1'><D T0='5'/></PARAMETERS>");

    // The record comes back without the CH that addressed it. The s suffix matters: without it the
    // expected text would stop at the first zero byte of the trailer.
    EXPECT_EQ(client.ask(0x4071, "<PARAMETERS CH='2'/>"),
              "<MESSAGE VERSION=\"1\"><HEADER TYPE=\"16497\"/><Result CODE=\"0\"/>"
              "<PARAMETERS Z=\"\xB5&lt;\" EN=\"1\"><D T0=\"5\"/></PARAMETERS></MESSAGE>\0\0\x01\xAB"s);
    EXPECT_THAT(client.ask(0x4071, "<PARAMETERS CH='8'/>"), HasSubstr("CODE=\"32\""));
    // The pattern needs a record with EN="0" directly followed by one that begins with Z, the
    // attribute stored first for channel 2.
    EXPECT_THAT(client.ask(0x407B, "<PARAMETERS CH='6'/>"), testing::ContainsRegex("<CH EN=\"0\".*</CH><CH Z="));
    // Five requests went out, but one of them was a set.
    ASSERT_EQ(recorder.journal().sets().size(), 1U);
    // The second request of this type is the one for channel 8, so a request that got an error
    // code is in the journal too.
    EXPECT_EQ(recorder.journal().await(0x4071, 2).channel(), 8);
}

TEST(Simulator, AccountsGovernLogins) {
    sim::Recorder recorder;
    Client client(recorder.port());
    // An empty name and a wrong password are told apart by their codes, 2 and 1.
    EXPECT_THAT(client.ask(0x1000, "<PARAMETERS N='' P=''/>"), HasSubstr("CODE=\"2\""));
    EXPECT_THAT(client.ask(0x1000, "<PARAMETERS N='admin' P='x'/>"), HasSubstr("CODE=\"1\""));
    EXPECT_THAT(client.ask(0x1000, "<PARAMETERS N='admin' P='trellis'/>"), HasSubstr("A2=\"134283264\""));
    // The request names nobody: the recorder answers with the user who logged in on this
    // connection.
    EXPECT_THAT(client.ask(0x302A), HasSubstr("<PARAMETERS N=\"admin\""));
    EXPECT_EQ(recorder.sessions().at(0).user, "admin");
}

TEST(Simulator, FollowsScriptsInOrder) {
    sim::Recorder recorder;
    Client client(recorder.port());
    // The refusal is what remains once the scripts below are spent. Each script serves one
    // request, in the order in which they were given.
    recorder.refuse(0x3006, 7);
    // The first request gets the loose bytes, then the same answer twice, cut into pieces of one
    // byte. The client must put the pieces together again to read it.
    recorder.script(0x3006, sim::Script().answer("<PARAMETERS X='1'/>").garbage("junk").split(1).duplicate().once());
    recorder.script(0x3006, sim::Script().hold().once());

    client.send(0x3006);
    EXPECT_EQ(client.receive(4), "junk");
    EXPECT_THAT(client.answer(), HasSubstr("X=\"1\""));
    EXPECT_THAT(client.answer(), HasSubstr("X=\"1\""));
    // This request takes the second script, so its answer is kept back and nothing may be read for
    // it yet.
    client.send(0x3006);
    // Both scripts are used up, so the refusal applies, and its answer overtakes the held one.
    EXPECT_THAT(client.ask(0x3006), HasSubstr("CODE=\"7\""));
    recorder.release();
    // The held answer still reports success, although the refusal stood when it was released.
    EXPECT_THAT(client.answer(), HasSubstr("CODE=\"0\""));
}

TEST(Simulator, PairsADataConnectionWithTheLastStartRequest) {
    sim::Recorder recorder;
    recorder.on(0x1013, [](sim::Exchange& exchange) {
        // The name is copied into the inner lambda because the exchange may be gone when the data
        // connection arrives.
        exchange.claim(sim::Port::Data, [name = exchange.request.text("N")](sim::Connection& c) { c.send(name); });
    });
    Client client(recorder.port());

    client.ask(0x1013, "<PARAMETERS N='never fetched'/>");
    // The second start replaces the claim of the first, so the connection below gets "after" and
    // the first name is lost.
    client.ask(0x1013, "<PARAMETERS N='after'/>");
    EXPECT_EQ(Client(recorder.port(sim::Port::Data)).receive(5), "after");

    EXPECT_TRUE(Client(recorder.port(sim::Port::Data)).connected());  // opened for a refused start, and closed
    // Waits until the recorder has dropped that connection. Otherwise it could still be waiting
    // when the next start comes, and take the claim meant for early.
    ASSERT_TRUE(test::eventually([&] { return recorder.connections(sim::Port::Data).empty(); }));
    // The other order: the connection is there before the start request, and is served once the
    // claim is made.
    Client early(recorder.port(sim::Port::Data));
    client.ask(0x1013, "<PARAMETERS N='early'/>");
    EXPECT_EQ(early.receive(5), "early");
}

// As the SDK's frame reader sees them: an orderly end, or a reset. The recorder ends the connection once it has
// heard from the client: a reset that came sooner could reach the client while its connect still looks at the socket,
// and fail the connect rather than the reader.
TEST(Simulator, EndsAConnectionWithACloseOrAReset) {
    // An orderly end must leave errno at 0, while a reset must show as a failure with ECONNRESET.
    const struct {
        const char* name;
        void (sim::Connection::*end)();
        FrameReader::Status seen;
        int error;
    } cases[] = {
        {"close", &sim::Connection::close, FrameReader::Status::Closed, 0},
        {"abort", &sim::Connection::abort, FrameReader::Status::Failed, ECONNRESET},
    };
    sim::Recorder recorder;
    Client control(recorder.port());
    for (const auto& [name, end, seen, error] : cases) {
        SCOPED_TRACE(name);
        // The init capture end = end is needed because C++17 does not let a lambda capture a
        // structured binding by name.
        recorder.on(kStart, [end = end](sim::Exchange& exchange) {
            exchange.claim(sim::Port::Data, [end](sim::Connection& link) {
                link.receive(1);
                (link.*end)();
            });
        });
        // Waiting for the answer makes sure that the claim stands before the data connection is
        // opened.
        control.ask(kStart);
        TCPSocket link;
        ASSERT_TRUE(link.ConnectRemoteServer(sim::Recorder::kAddress, recorder.port(sim::Port::Data), 0));
        // This is the byte that the handler's receive(1) waits for.
        ASSERT_EQ(link.SendData4Block("!", 1), TCPSocket::kSent);
        // The end of a connection also counts as readable, so this waits until the close or the
        // reset has arrived.
        ASSERT_TRUE(link.CanRead(kPatienceMs));
        FrameReader frames(sizeof(CapFrameHead));
        // Cleared so that the close case can tell that the reader itself set no error.
        errno = 0;
        EXPECT_EQ(frames.receive(link), seen);
        EXPECT_EQ(errno, error);
    }
}

// As a long run of recorder-sim needs: a connection that is over holds no descriptor, whether the recorder ended it
// or the client ended one that the recorder was not serving.
TEST(Simulator, GivesBackTheDescriptorsOfEndedConnections) {
    sim::Recorder recorder;
    Client control(recorder.port());
    // The recorder may take the control connection a little later than the client makes it. Its
    // descriptor must be in the first count, or it would pass for a leak.
    ASSERT_TRUE(test::eventually([&] { return recorder.connections().size() == 1; }));
    const test::Descriptors before = test::descriptors();
    // In the first round no claim is made and the client ends the connection, while in the second
    // the recorder resets it.
    for (const bool served : {false, true}) {
        recorder.on(kStart, [served](sim::Exchange& exchange) {
            if (served) {
                exchange.claim(sim::Port::Data, [](sim::Connection& link) { link.abort(); });
            }
        });
        // With 20 cycles even one descriptor kept per connection stands out clearly.
        for (int cycle = 0; cycle < 20; ++cycle) {
            control.ask(kStart);
            // The reset may come before the client has seen its connection made.
            Client(recorder.port(sim::Port::Data));
        }
        // The recorder gives descriptors back in its own time, so the count is polled. The texts
        // after the macro are put together only on failure.
        EXPECT_TRUE(test::eventually([&] {
            return recorder.connections(sim::Port::Data).empty() && test::descriptors().size() <= before.size();
        })) << (served ? "served" : "not served")
            << ", new:\n"
            << test::newDescriptors(before, test::descriptors());
    }
}

TEST(Simulator, RestartsOnTheSamePorts) {
    sim::Recorder recorder;
    for (int round = 0; round < 3; ++round) {
        // Each round connects anew, so from the second round on this also shows that the restarted
        // recorder answers on the port it reports.
        Client client(recorder.port());
        EXPECT_THAT(client.ask(0x1002), HasSubstr("CODE=\"0\""));
        recorder.stop();
        // The stop must end a connection that is already open, not merely refuse new ones.
        EXPECT_EQ(client.receive(1), "(closed)");
        EXPECT_FALSE(Client(recorder.port()).connected());

        // Not free for the taking meanwhile.
        TCPSocket rival;
        EXPECT_FALSE(rival.CreateSocket() && rival.Bind(recorder.port(sim::Port::Live)));
        recorder.start();
    }
}

}  // namespace
