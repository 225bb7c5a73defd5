// The sockets, against real peers on loopback.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/resource.h>

#include <csignal>
#include <future>

#include "ErrorText.h"
#include "TCPSocket.h"
#include "UDPSocket.h"
#include "support/Files.h"
#include "support/Wait.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A budget of tries, not a time: ASilentPeerSpendsTheBudget shows that a single try on a silent
// peer takes at least a second.
constexpr int kPatient = 20;  // tries

// Opens Descriptor and Hold to the tests and closes the socket at the end of its scope, so that a
// failed assertion leaves none open.
template <class Base>
struct Closing : Base {
    // Base depends on the template parameter, so Disconnect is found only through this->.
    ~Closing() override { this->Disconnect(); }

    // The tests bind to port 0 and let the kernel choose, so the port has to be asked for
    // afterwards. It comes in network byte order.
    unsigned short localPort() const {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        getsockname(Descriptor(), reinterpret_cast<sockaddr*>(&address), &size);
        return ntohs(address.sin_port);
    }

    using Base::Descriptor;
    using Base::Hold;
};

using Tcp = Closing<TCPSocket>;
using Udp = Closing<UDPSocket>;

template <class Result>
bool isReady(std::future<Result>& future) {
    // A wait of zero asks for the state without blocking.
    return future.wait_for(0s) == std::future_status::ready;
}

// Gives each test both ends of one loopback connection: client made it, and server is the end that
// listener accepted.
class Connected : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(listener.Listen(0, 4));
        ASSERT_TRUE(client.ConnectRemoteServer("localhost", listener.localPort(), 0));
        ASSERT_TRUE(listener.Accept(server));
        // The accepted socket has its flag set by hand. The client needs no such call, because its
        // transfers run right after ConnectRemoteServer.
        server.SetDoContinue(true);
    }

    Tcp listener;
    Tcp client;
    Tcp server;
    // Starts as zeros, so a text shorter than eight bytes is terminated wherever it is read into.
    char buffer[8] = "";
};

TEST_F(Connected, MovesMoreThanTheBuffersHoldOnDescriptor1500) {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    // dup2 to 1500 fails when the soft limit is not above that number, and 1024 is a common soft
    // limit.
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    Tcp high;
    // 1500 lies beyond the 1024 descriptors that an fd_set holds on Linux, so waits on it cannot
    // rest on select with a plain fd_set. The client keeps its own descriptor for the same
    // connection.
    ASSERT_TRUE(high.Hold(dup2(client.Descriptor(), 1500)));
    high.SetDoContinue(true);
    EXPECT_TRUE(high.CanWrite());
    EXPECT_FALSE(high.CanRead(0));

    const std::string sent = test::patternBytes(8 << 20);
    const int size = static_cast<int>(sent.size());
    std::string echoed(size, '\0');
    // The echo needs its own thread: 8 MiB do not fit the socket buffers, so the send finishes
    // only while the other end reads.
    auto echo = std::async(std::launch::async, [&] {
        std::string bytes(size, '\0');
        return server.ReceiveData(bytes.data(), size, kPatient) == 3 && server.SendData4Block(bytes.data(), size) == 4;
    });
    EXPECT_EQ(high.SendData(sent.data(), size, kPatient), 4);
    EXPECT_EQ(high.ReceiveData(echoed.data(), size, kPatient), 3);
    EXPECT_TRUE(echo.get());
    // Compared inside EXPECT_TRUE so that a failure does not print 8 MiB twice.
    EXPECT_TRUE(echoed == sent);
}

TEST_F(Connected, APeerThatHasClosedFailsTransfersAndRaisesNoSignal) {
    // With the default action a SIGPIPE would kill the test process, so getting to the end proves
    // that none was raised.
    std::signal(SIGPIPE, SIG_DFL);
    server.SendAll("half", 4);
    server.Disconnect();
    // Eight bytes are asked for and four come before the end. The result is the code for a closed
    // peer, yet the four stay in the buffer.
    EXPECT_EQ(client.ReceiveData(buffer, 8, kPatient), 5);
    EXPECT_STREQ(buffer, "half");

    // The first send after a close succeeds, and brings the reset back.
    EXPECT_TRUE(test::eventually([&] { return client.SendData("x", 1, kPatient) == 6; }));
    EXPECT_EQ(client.SendData("x", 1, kPatient), 6);
    EXPECT_EQ(client.SendData4Block("x", 1), 6);
    EXPECT_EQ(client.SendAll("x", 1), -1);
    // A failed transfer does not close the descriptor.
    EXPECT_TRUE(client.IsValidSocket());
}

TEST_F(Connected, ASilentPeerSpendsTheBudget) {
    auto start = Clock::now();
    EXPECT_EQ(client.ReceiveData(buffer, 1, 1), 7);
    EXPECT_GE(Clock::now() - start, 1s);

    // 32 MiB are more than the socket buffers take, so the send stalls as the server does not
    // read.
    const std::string flood(32 << 20, 'x');
    start = Clock::now();
    EXPECT_EQ(client.SendData(flood.data(), static_cast<int>(flood.size()), 2), 8);
    // Two tries take at least three seconds, not two, because a pause lies between the waits.
    EXPECT_GE(Clock::now() - start, 3s);
}

TEST_F(Connected, ProgressDoesNotRestoreTheBudget) {
    // Each gap outlasts one wait, and none the wait, the pause and the next wait together.
    auto dribble = std::async(std::launch::async, [&] {
        // CanRead serves as a timer here: the client sends nothing, so it times out after 1.5 s
        // and a byte goes out. Once the client disconnects it returns true and ends the loop.
        for (int i = 0; i < 8 && !server.CanRead(1500); ++i) {
            server.SendAll("x", 1);
        }
    });
    // Eight bytes would need about 12 s. If each byte renewed the two tries, the transfer would
    // finish with 3 instead of 7.
    EXPECT_EQ(client.ReceiveData(buffer, 8, 2), 7);
    // Must come before the end of the scope, where the destructor of dribble waits for its thread.
    client.Disconnect();
}

TEST_F(Connected, ShutDownFromAnotherThreadEndsEveryWait) {
    const std::string flood(32 << 20, 'x');
    server.SendAll("x", 1);
    ASSERT_TRUE(client.CanRead(40'000));
    // One byte is there and two are wanted, so this thread takes the first and then waits.
    auto receiving = std::async(std::launch::async, [&] { return client.ReceiveData(buffer, 2, 3000); });
    auto sending = std::async(std::launch::async,
                              [&] { return client.SendData4Block(flood.data(), static_cast<int>(flood.size())); });
    // The client is no longer readable once the receiver has taken its byte, and the server is
    // readable once the flood has begun. Both transfers are then under way.
    ASSERT_TRUE(test::eventually([&] { return !client.CanRead(0) && server.CanRead(0); }));
    auto polling = std::async(std::launch::async, [&] { return client.CanRead(3'600'000); });

    client.ShutDown();
    EXPECT_EQ(receiving.get(), 9);
    EXPECT_EQ(sending.get(), 10);
    EXPECT_FALSE(polling.get());
    // The descriptor stays open after ShutDown, so its number cannot be given to another file
    // while other threads still use it.
    EXPECT_TRUE(client.IsValidSocket());
    // After the shutdown a transfer is refused at its start, even one of zero bytes.
    EXPECT_EQ(client.ReceiveData(buffer, 0, 1), 1);
}

TEST_F(Connected, AnAdoptedConnectionIsResetWhenClosed) {
    Tcp adopter;
    adopter.Set(client);
    // The client lets go of the connection, so that the adopter alone closes it.
    client.Hold(-1);
    char address[INET_ADDRSTRLEN];
    EXPECT_STREQ(adopter.GetAddress()->Address2String(address), "127.0.0.1");
    // Zero bytes are complete at once. The result 3 also shows that the adopter may transfer
    // without a call to SetDoContinue.
    EXPECT_EQ(adopter.ReceiveData(buffer, 0, 1), 3);

    adopter.Disconnect();
    // An orderly close would give 0 here, and a reset gives -1 with ECONNRESET.
    EXPECT_EQ(server.Read(buffer, 1), -1);
    EXPECT_EQ(server.GetLastError(), ECONNRESET);

    adopter.Set(&client);
    EXPECT_FALSE(adopter.IsContinue());
}

TEST_F(Connected, OnlyBadArgumentsSpareTheConnectionHeld) {
    // A null address and port 0 are turned down before the present connection is touched, as the
    // send below shows.
    EXPECT_FALSE(client.ConnectRemoteServer(nullptr, 80, 500));
    EXPECT_FALSE(client.ConnectRemoteServer("127.0.0.1", 0, 500));
    EXPECT_EQ(client.SendData("x", 1, kPatient), 4);
    EXPECT_EQ(fcntl(client.Descriptor(), F_GETFL) & O_NONBLOCK, 0);

    // Bound but not listening, so its port is taken and yet refuses connections.
    Tcp deaf;
    ASSERT_TRUE(deaf.CreateSocket() && deaf.Bind(0));
    EXPECT_FALSE(client.ConnectRemoteServer("127.0.0.1", deaf.localPort(), 0));
    // Once an attempt with good arguments has begun, the old connection is gone, even though the
    // attempt failed.
    EXPECT_FALSE(client.IsValidSocket() || client.IsContinue());

    // An empty label is refused without asking a name server.
    EXPECT_FALSE(client.Connect("no..name", 80));
    EXPECT_STREQ(GetString(), "Unable to resolve \"no..name\"\n");
    EXPECT_FALSE(client.IsValidSocket());
    EXPECT_TRUE(client.Connect("127.0.0.1", listener.localPort()));
}

TEST(Connect, WaitsOutItsMillisecondsDespiteSignals) {
    // A listener whose queue is full lets further attempts hang.
    Tcp listener;
    Tcp queued;
    // With a backlog of 0 Linux still queues one connection, and queued fills that place because
    // nobody accepts it.
    ASSERT_TRUE(listener.Listen(0, 0) && queued.Connect("127.0.0.1", listener.localPort()));
    ASSERT_TRUE(listener.CanRead(40'000));
    // An empty handler lets the signal interrupt waits. The default action of SIGUSR1 would end
    // the process.
    std::signal(SIGUSR1, [](int) {});
    std::atomic<bool> done{false};
    // The init capture runs on the test's thread, so victim is that thread. Called inside the
    // body, pthread_self() would name the pestering thread.
    auto pester = std::async(std::launch::async, [&, victim = pthread_self()] {
        for (; !done; std::this_thread::sleep_for(20ms)) {
            pthread_kill(victim, SIGUSR1);
        }
    });

    Tcp client;
    const auto start = Clock::now();
    EXPECT_FALSE(client.ConnectRemoteServer("127.0.0.1", listener.localPort(), 500));
    // A wait that ended at the first signal would be over after about 20 ms.
    EXPECT_GE(Clock::now() - start, 500ms);
    EXPECT_FALSE(client.IsValidSocket());
    done = true;
    pester.get();

    auto unlimited = std::async(std::launch::async,
                                [&] { return client.ConnectRemoteServer("127.0.0.1", listener.localPort(), 0); });
    EXPECT_EQ(unlimited.wait_for(300ms), std::future_status::timeout);
    // Repeated because a single ShutDown could come before the other thread has a socket to shut
    // down.
    EXPECT_TRUE(test::eventually([&] {
        client.ShutDown();
        return isReady(unlimited);
    }));
    EXPECT_FALSE(unlimited.get());
}

TEST(Datagram, GoesThereAndBackToItsSender) {
    Udp receiver;
    Udp sender;
    // Port 0 lets the kernel choose, and localPort() then tells the sender where to send.
    ASSERT_TRUE(receiver.SetLocalAddress(0, true));
    ASSERT_TRUE(sender.SetRemoteAddress("127.0.0.1", receiver.localPort()));
    char text[8] = "";
    Ipv4Address from;

    EXPECT_EQ(sender.Send("ping", 4), 4);
    ASSERT_TRUE(receiver.CanRead(40'000));
    EXPECT_EQ(receiver.Read(text, 8, &from), 4);
    EXPECT_STREQ(text, "ping");
    // The receiver never set a remote address: the reply goes to the one that Read stored in from.
    EXPECT_EQ(receiver.Send("pong", 4, &from), 4);
    EXPECT_EQ(sender.Read(text, 8), 4);
    EXPECT_STREQ(text, "pong");

    // The sender's port is not open to reuse.
    Udp rival;
    EXPECT_FALSE(rival.SetLocalAddress(sender.localPort(), false));
    EXPECT_FALSE(rival.IsValidSocket());
}

}  // namespace
