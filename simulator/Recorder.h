// A video recorder on loopback, for the demonstration, tests and benchmarks. It keeps what it is sent, journals every
// request and misbehaves on command.
//
//   sim::Recorder recorder;                    // listening on recorder.port(), with the account of its options()
//   recorder.settings().edit(0x4071, 2, [](sim::Element& record) { record.set("EN", 1); });
//   recorder.refuse(0x4093, sim::kNoRight);
//   ...
//   EXPECT_EQ(recorder.journal().await(0x416C).number("EN"), 1);
//
// A request is served by the handler of its type, or else by the settings. Any thread may make any call, except that
// start(), stop() and restart() belong to one thread, and not to a handler.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "simulator/Journal.h"
#include "simulator/Options.h"
#include "simulator/Script.h"
#include "simulator/Service.h"
#include "simulator/Settings.h"

namespace sim {

class Recorder {
public:
    static constexpr const char* kAddress = "127.0.0.1";
    /// For script(): requests of every type.
    static constexpr int kAnyType = -1;

    /// Starts listening. Throws std::system_error when the ports cannot be had.
    explicit Recorder(Options options = {});
    ~Recorder();

    const Options& options() const { return m_options; }
    std::uint16_t port(Port which = Port::Control) const { return m_options.port + static_cast<int>(which); }

    Settings& settings() { return m_settings; }
    const Journal& journal() const { return m_journal; }
    /// Puts the factory settings back.
    void restoreDefaults();

    template <class T>
    T& service() {
        for (const auto& each : m_services) {
            if (auto* found = dynamic_cast<T*>(each.get())) {
                return *found;
            }
        }
        throw std::logic_error("the service is not listed");
    }

    // Serving requests

    /// Replaces the handler of a type. The request enters the journal when the handler has returned.
    void on(int type, Handler handler);
    /// Runs `handler` after what serves the type now, to add to its effect or change its answer.
    void extend(int type, Handler handler);

    /// Scripts that apply a limited number of times come first, in the order given; then the latest of the others.
    void script(int type, Script script);
    void answer(int type, const std::string& parameters) { script(type, Script().answer(parameters)); }
    void refuse(int type, int code) { script(type, Script().refuse(code)); }
    void clearScripts();
    /// Sends the answers that scripts hold.
    void release();

    /// A silent recorder keeps its connections and its journal, but heeds and answers nothing.
    void setSilent(bool silent);

    // Connections

    /// Sends a message, or any bytes, that nobody asked for on every control connection.
    void push(int type, const std::string& parameters);
    void pushBytes(const std::string& bytes);

    /// Gives the next connection to a data port to `handler`, ahead of the claims of later requests.
    void claim(Port port, DataHandler handler);
    /// The next connection to a data port that nothing claims. Throws std::runtime_error when none comes.
    std::shared_ptr<Connection> awaitConnection(Port port);

    /// The connections to a port that neither side has closed, oldest first.
    std::vector<std::shared_ptr<Connection>> connections(Port port = Port::Control);
    /// The control connections that are logged in.
    std::vector<Session> sessions();

    /// Closes the connections to one port or to all, and goes on listening.
    void drop(Port port);
    void drop();
    /// Refuses new connections to a data port until the next restart.
    void refuseConnections(Port port);

    /// Closes everything and refuses connections until start(). The ports, settings, scripts and journal are kept.
    void stop();
    void start();
    void restart();

private:
    struct State;

    void converse(const std::shared_ptr<Connection>& connection);
    bool serve(Session& session, Request request);
    void carryOut(Exchange& exchange);
    Script takeScript(const Request& request);
    Handler handlerOf(int type);

    Options m_options;
    Settings m_settings;
    Journal m_journal;
    std::unique_ptr<State> m_state;
    std::vector<std::unique_ptr<Service>> m_services;
};

}  // namespace sim
