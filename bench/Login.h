// The SDK, started and logged in to a simulated recorder for as long as the object lives.
#pragma once

#include <stdexcept>

#include "simulator/Recorder.h"
#include "trellis/sdk.h"

namespace bench {

struct Login {
    explicit Login(const sim::Recorder& recorder) {
        const sim::Options& account = recorder.options();
        U7_NET_DVR_Init();
        user = U7_NET_DVR_Login(sim::Recorder::kAddress, recorder.port(), account.user.c_str(),
                                account.password.c_str(), &device);
        if (user < 0) {
            throw std::runtime_error("the login failed");
        }
    }
    ~Login() { U7_NET_DVR_Cleanup(); }
    Login(const Login&) = delete;
    Login& operator=(const Login&) = delete;

    VEXO_NET_DVR_DEVICEINFO device{};
    std::int32_t user;
};

}  // namespace bench
