// How the recorder is taught a request that does more than read or write a record.
//
// A service is a class whose constructor takes the Recorder and registers handlers with Recorder::on(). It is listed
// in Services.cpp, and a test reaches it with Recorder::service<T>(). Handlers run on the threads of their
// connections, several at once, so a service guards its own state.
#pragma once

#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "simulator/Connection.h"
#include "simulator/Protocol.h"

namespace sim {

class Recorder;

/// Serves one data connection on a thread of its own. When it returns, the connection is ended in good order.
using DataHandler = std::function<void(Connection&)>;

/// One control connection.
struct Session {
    int number = 0;
    std::shared_ptr<Connection> connection;
    std::string user;  ///< Empty until the login.
    std::time_t loginTime = 0;
};

/// One request while it is being served.
struct Exchange {
    Recorder& recorder;
    Session& session;
    const Request& request;

    /// Starts as a success of the request's type with empty PARAMETERS.
    Answer answer;
    bool answered = true;
    bool closeAfterAnswer = false;
    std::vector<std::pair<Port, DataHandler>> claims{};

    Element& parameters() { return *answer.parameters; }

    /// Takes the next connection to that port; once for each connection that the request makes the client open.
    void claim(Port port, DataHandler handler) { claims.emplace_back(port, std::move(handler)); }
};

using Handler = std::function<void(Exchange&)>;

class Service {
public:
    virtual ~Service() = default;
};

/// One of each service, registered with `recorder`.
std::vector<std::unique_ptr<Service>> makeServices(Recorder& recorder);

}  // namespace sim
