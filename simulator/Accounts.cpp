#include "simulator/Accounts.h"

#include "simulator/Recorder.h"

namespace sim {
namespace {

constexpr int kGetOwnAccount = 0x3013;
constexpr int kGetOwnAccountV2 = 0x302A;

std::optional<Element> findAccount(Recorder& recorder, int table, const std::string& user) {
    Element accounts = recorder.settings().get(table);
    for (Element& account : accounts.children) {
        if (!user.empty() && account.text("N") == user) {
            account.name = "PARAMETERS";
            return std::move(account);
        }
    }
    return std::nullopt;
}

void logIn(Exchange& exchange) {
    const std::string user = exchange.request.text("N");
    const auto account = findAccount(exchange.recorder, Accounts::kTableV2, user);
    if (!account) {
        exchange.answer.code = kNoSuchUser;
    } else if (account->text("P") != exchange.request.text("P")) {
        exchange.answer.code = kWrongPassword;
    } else {
        exchange.session.user = user;
        exchange.answer.parameters = exchange.recorder.settings().get(kLogin);
    }
}

Handler ownAccount(int table) {
    return [table](Exchange& exchange) {
        if (auto account = findAccount(exchange.recorder, table, exchange.session.user)) {
            exchange.answer.parameters = std::move(account);
        } else {
            exchange.answer.code = kNoSuchUser;
        }
    };
}

}  // namespace

Accounts::Accounts(Recorder& recorder) {
    recorder.on(kLogin, logIn);
    recorder.on(kLogout, [](Exchange& exchange) { exchange.closeAfterAnswer = true; });
    recorder.on(kGetOwnAccount, ownAccount(kTable));
    recorder.on(kGetOwnAccountV2, ownAccount(kTableV2));
}

}  // namespace sim
