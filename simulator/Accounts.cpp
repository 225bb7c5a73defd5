#include "simulator/Accounts.h"

#include <algorithm>
#include <bitset>
#include <ctime>

#include "simulator/Recorder.h"

namespace sim {
namespace {

constexpr int kGetOwnAccount = 0x3013;
constexpr int kGetOwnAccountV2 = 0x302A;
constexpr int kGetOlderTable = 0x400D;
constexpr int kSetOlderTable = 0x410D;

/// The account that is always logged in at the recorder's own screen.
constexpr std::size_t kLocalSlot = 1;
/// Login times travel eight hours ahead.
constexpr std::time_t kLoginTimeLead = 28800;

/// An attribute of the older form, which packs into one number what the newer one lists in a child element.
struct OlderField {
    const char* name;
    int flags = 0;  ///< 0 for an attribute that both forms share.
};

constexpr int kRights = 32;
constexpr int kChannels = 16;
constexpr OlderField kOlderFields[] = {
    {"LR", kRights},
    {"RR", kRights},
    {"EP", kChannels},
    {"ELPB", kChannels},
    {"ERPB", kChannels},
    {"ELR", kChannels},
    {"ERR", kChannels},
    {"ELP", kChannels},
    {"ERP", kChannels},
    {"LB", kChannels},
    {"PRI"},
    {"N"},
    {"P"},
    {"IP4"},
    {"MAC"},
    {"LPR", kChannels},
};

std::string flagName(int index) {
    return "A" + std::to_string(index);
}

Element toOlder(const Element& account) {
    Element older{account.name};
    for (const auto& [name, flags] : kOlderFields) {
        if (flags == 0) {
            older.set(name, account.text(name));
            continue;
        }
        std::bitset<kRights> mask;
        for (int flag = 0; flag < flags; ++flag) {
            mask[flag] = account.child(name).number(flagName(flag), 0) != 0;
        }
        older.set(name, static_cast<long long>(mask.to_ulong()));
    }
    return older;
}

void updateFromOlder(Element& account, const Element& older) {
    for (const auto& [name, flags] : kOlderFields) {
        if (flags == 0) {
            account.set(name, older.text(name));
            continue;
        }
        const std::bitset<kRights> mask(static_cast<std::uint32_t>(older.number(name, 0)));
        for (int flag = 0; flag < flags; ++flag) {
            account.child(name).set(flagName(flag), mask[flag]);
        }
    }
}

void getOlderTable(Exchange& exchange) {
    const Element table = exchange.recorder.settings().get(Accounts::kTableV2);
    for (const Element& account : table.children) {
        exchange.parameters().children.push_back(toOlder(account));
    }
}

void setOlderTable(Exchange& exchange) {
    const std::vector<Element>& sent = exchange.request.children;
    exchange.recorder.settings().edit(Accounts::kTableV2, [&sent](Element& table) {
        for (std::size_t slot = 0; slot < std::min(sent.size(), table.children.size()); ++slot) {
            updateFromOlder(table.children[slot], sent[slot]);
        }
    });
}

std::optional<Element> findAccount(Recorder& recorder, const std::string& user) {
    Element accounts = recorder.settings().get(Accounts::kTableV2);
    for (Element& account : accounts.children) {
        if (!user.empty() && account.text("N") == user) {
            account.name = "PARAMETERS";
            return std::move(account);
        }
    }
    return std::nullopt;
}

/// An address that is empty or all zeros binds nothing.
bool admits(const std::string& bound, const std::string& client) {
    return bound.find_first_not_of("0.:") == std::string::npos || bound == client;
}

void logIn(Exchange& exchange) {
    const Request& request = exchange.request;
    const auto account = findAccount(exchange.recorder, request.text("N"));
    if (!account) {
        exchange.answer.code = kNoSuchUser;
    } else if (account->text("P") != request.text("P")) {
        exchange.answer.code = kWrongPassword;
    } else if (!admits(account->text("IP4"), Recorder::kAddress) ||
               !admits(account->text("MAC"), request.text("MAC"))) {
        exchange.answer.code = kNoRight;
    } else {
        exchange.session.user = request.text("N");
        exchange.session.loginTime = std::time(nullptr);
        exchange.answer.parameters = exchange.recorder.settings().get(kLogin);
    }
}

void getOwnAccount(Exchange& exchange) {
    if (const auto account = findAccount(exchange.recorder, exchange.session.user)) {
        exchange.answer.parameters = exchange.request.type == kGetOwnAccount ? toOlder(*account) : *account;
    } else {
        exchange.answer.code = kNoSuchUser;
    }
}

void listOnlineUsers(Exchange& exchange, std::time_t started) {
    Element& list = exchange.parameters();
    const auto add = [&list](const std::string& user, bool isLocal, std::time_t since) {
        Element& entry = list.add("U").set("N", user).set("L", isLocal).set("T", since + kLoginTimeLead);
        entry.set("IP4", isLocal ? "" : Recorder::kAddress);
    };
    const Element table = exchange.recorder.settings().get(Accounts::kTableV2);
    if (const Element* local = table.find("U", kLocalSlot); local != nullptr && !local->text("N").empty()) {
        add(local->text("N"), true, started);
    }
    for (const Session& session : exchange.recorder.sessions()) {
        add(session.user, false, session.loginTime);
    }
    list.set("TOTAL", static_cast<long long>(list.children.size()));
}

}  // namespace

Accounts::Accounts(Recorder& recorder) {
    recorder.on(kLogin, logIn);
    recorder.on(kLogout, [](Exchange& exchange) { exchange.closeAfterAnswer = true; });
    recorder.on(kGetOwnAccount, getOwnAccount);
    recorder.on(kGetOwnAccountV2, getOwnAccount);
    recorder.on(kGetOlderTable, getOlderTable);
    recorder.on(kSetOlderTable, setOlderTable);
    recorder.on(kOnlineUsers,
                [started = std::time(nullptr)](Exchange& exchange) { listOnlineUsers(exchange, started); });
}

}  // namespace sim
