/*
 * Runs the conversations on the control port and holds what the services register. For each
 * control connection converse() reads frames, parses them and hands them to serve(), where a
 * matching script may alter, hold or suppress the answer that the type's handler fills in. Data
 * handlers claimed on the way go to the switchboard before the answer is sent. The state's mutex
 * guards handlers, scripts, held answers and sessions, and is not held while a handler runs.
 */
#include "simulator/Recorder.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

#include "simulator/InitialSettings.h"
#include "simulator/Switchboard.h"

namespace sim {

struct Recorder::State {
    State(std::uint16_t port, Switchboard::ServeControl serve) : switchboard(port, std::move(serve)) {}

    Switchboard switchboard;
    std::atomic<bool> silent{false};
    std::atomic<int> lastSession{0};

    std::mutex mutex;
    std::map<int, Handler> handlers;
    std::list<std::pair<int, Script>> scripts;  // in the order in which they are tried
    std::vector<std::function<void()>> heldAnswers;
    std::map<int, Session> sessions;
};

// The order matters: the port obtained is written back, the settings are loaded and the services
// add their handlers before start(). A client served earlier could have its requests answered from
// the settings instead of by a service.
Recorder::Recorder(Options options)
    : m_options(std::move(options)),
      m_state(std::make_unique<State>(m_options.port, [this](const auto& connection) { converse(connection); })) {
    m_options.port = m_state->switchboard.controlPort();
    restoreDefaults();
    m_services = makeServices(*this);
    start();
}

Recorder::~Recorder() {
    stop();
}

void Recorder::restoreDefaults() {
    loadInitialSettings(m_settings, m_options);
}

void Recorder::converse(const std::shared_ptr<Connection>& connection) {
    Session session{++m_state->lastSession, connection, ""};
    while (auto payload = connection->receiveFrame()) {
        if (!serve(session, Request::parse(std::move(*payload)))) {
            break;
        }
    }
    const std::lock_guard lock(m_state->mutex);
    m_state->sessions.erase(session.number);
}

// False when the conversation is over.
bool Recorder::serve(Session& session, Request request) {
    request.session = session.number;
    // A silent recorder and a malformed payload reach no handler and use up no script, but the
    // request can still go into the journal.
    const bool heeded = !m_state->silent && request.type != kMalformed;
    const Script script = heeded ? takeScript(request) : Script().silent();

    Exchange exchange{*this, session, request, Answer{request.type}};
    if (heeded && !script.m_refusal && !script.m_drops) {
        carryOut(exchange);
    }
    std::string bytes = exchange.answered ? script.bytesFor(std::move(exchange.answer)) : "";
    // Empties bytes, so that the send below carries nothing of a held answer. The captured pointer
    // keeps the connection object alive until release().
    if (script.m_holds) {
        const std::lock_guard lock(m_state->mutex);
        m_state->heldAnswers.emplace_back([connection = session.connection, held = std::exchange(bytes, ""),
                                           pieceSize = script.m_pieceSize] { connection->send(held, pieceSize); });
    }
    // Stands before the send, so that a client that has received the answer sent below finds its
    // request in the journal.
    if (m_options.keepJournal) {
        m_journal.add(std::move(request));
    }
    if (script.m_drops) {
        return false;
    }
    if (script.m_delay.count() > 0) {
        session.connection->pause(script.m_delay);
    }
    // Requests that the client sent before it closed are still served, so a failed send ends nothing.
    session.connection->send(bytes, script.m_pieceSize);
    return !exchange.closeAfterAnswer;
}

void Recorder::carryOut(Exchange& exchange) {
    const std::string user = exchange.session.user;
    try {
        handlerOf(exchange.request.type)(exchange);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "recorder: cannot serve %s: %s\n", typeName(exchange.request.type).c_str(),
                     failure.what());
        // A handler that throws costs only this request: the conversation goes on, and claims made
        // before the throw still count.
        exchange.answer.code = kBadParameter;
    }
    // Only a handler that changes the user puts the connection among those that sessions()
    // returns.
    if (exchange.session.user != user) {
        const std::lock_guard lock(m_state->mutex);
        m_state->sessions[exchange.session.number] = exchange.session;
    }
    // Grouped by port and kept in order, so that the claims of one request reach the switchboard
    // in a single call for each port.
    std::map<Port, std::vector<DataHandler>> claims;
    for (auto& [port, handler] : exchange.claims) {
        claims[port].push_back(std::move(handler));
    }
    for (auto& [port, handlers] : claims) {
        m_state->switchboard.claim(port, std::move(handlers), exchange.session.connection.get());
    }
}

// Returns a copy, so that the handler runs without the lock and may itself call on() or script().
// A type without a handler is served from the settings.
Handler Recorder::handlerOf(int type) {
    const std::lock_guard lock(m_state->mutex);
    if (const auto found = m_state->handlers.find(type); found != m_state->handlers.end()) {
        return found->second;
    }
    return [this](Exchange& exchange) { m_settings.serve(exchange.request, exchange.answer); };
}

void Recorder::on(int type, Handler handler) {
    const std::lock_guard lock(m_state->mutex);
    // Shared, so that a handler with state of its own keeps it from one request to the next.
    m_state->handlers[type] = [shared = std::make_shared<Handler>(std::move(handler))](Exchange& exchange) {
        (*shared)(exchange);
    };
}

// The present handler is looked up before on() replaces it; a later on() discards both. If the
// first throws, the second does not run.
void Recorder::extend(int type, Handler handler) {
    on(type, [first = handlerOf(type), then = std::move(handler)](Exchange& exchange) {
        first(exchange);
        then(exchange);
    });
}

// Scripts with limited uses come first, in the order added; among lasting ones the newest leads.
// Adding lasting A, limited B and C, then lasting D gives B, C, D, A.
void Recorder::script(int type, Script script) {
    const std::lock_guard lock(m_state->mutex);
    auto& scripts = m_state->scripts;
    const auto firstLasting =
        std::find_if(scripts.begin(), scripts.end(), [](const auto& each) { return !each.second.m_uses; });
    scripts.emplace(firstLasting, type, std::move(script));
}

Script Recorder::takeScript(const Request& request) {
    const std::lock_guard lock(m_state->mutex);
    for (auto& [type, script] : m_state->scripts) {
        if ((type != request.type && type != kAnyType) || script.m_uses == 0 || !script.matches(request)) {
            continue;
        }
        // While it skips, a script leaves the request to those after it. With two skips and one
        // use, it takes the third matching request that reaches it and none later.
        if (script.m_skips > 0) {
            --script.m_skips;
            continue;
        }
        if (script.m_uses) {
            --*script.m_uses;
        }
        return script;
    }
    return {};
}

void Recorder::clearScripts() {
    const std::lock_guard lock(m_state->mutex);
    m_state->scripts.clear();
}

// Takes the list under the lock but sends without it, so that a slow send does not hold up other
// conversations. Each held answer goes out once.
void Recorder::release() {
    std::vector<std::function<void()>> held;
    {
        const std::lock_guard lock(m_state->mutex);
        held.swap(m_state->heldAnswers);
    }
    for (const auto& send : held) {
        send();
    }
}

void Recorder::setSilent(bool silent) {
    m_state->silent = silent;
}

void Recorder::push(int type, const std::string& parameters) {
    pushBytes(Script().answer(parameters).bytesFor(Answer{type}));
}

void Recorder::pushBytes(const std::string& bytes) {
    for (const auto& connection : connections()) {
        connection->send(bytes);
    }
}

void Recorder::claim(Port port, DataHandler handler) {
    m_state->switchboard.claim(port, {std::move(handler)}, nullptr);
}

std::shared_ptr<Connection> Recorder::awaitConnection(Port port) {
    auto connection = m_state->switchboard.take(port);
    if (!connection) {
        throw std::runtime_error("no unclaimed connection came to port " + std::to_string(this->port(port)));
    }
    return connection;
}

std::vector<std::shared_ptr<Connection>> Recorder::connections(Port port) {
    return m_state->switchboard.openConnections(port);
}

std::vector<Session> Recorder::sessions() {
    const std::lock_guard lock(m_state->mutex);
    std::vector<Session> sessions;
    for (const auto& each : m_state->sessions) {
        sessions.push_back(each.second);
    }
    return sessions;
}

void Recorder::drop(Port port) {
    m_state->switchboard.drop(port);
}

void Recorder::drop() {
    for (const Port port : Listeners::kPorts) {
        drop(port);
    }
}

void Recorder::refuseConnections(Port port) {
    m_state->switchboard.refuse(port);
}

void Recorder::stop() {
    m_state->switchboard.stop();
}

void Recorder::start() {
    m_state->switchboard.start();
}

// Handlers, scripts, settings and the session count carry over; restoreDefaults() is a separate
// step.
void Recorder::restart() {
    stop();
    start();
}

}  // namespace sim
