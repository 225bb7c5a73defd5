// What the tests of the network pages share: the recorder's request types, and short ways to work a form.
#pragma once

#include <QStringList>
#include <utility>

#include "gui/DialogTest.h"

namespace test {

enum NetworkType : int {
    kGetModems = 0x2009,
    kReboot = 0x3006,
    kGetProviders = 0x3037,
    kGetNtp = 0x4029,
    kGetDdns = 0x402A,
    kGetMail = 0x402B,
    kGetCards = 0x4050,
    kGetAccessPoints = 0x405E,
    kGetWifi = 0x405F,
    kGetWifiMode = 0x4060,
    kGet3G = 0x4061,
    kGetHosts = 0x4062,
    kGetSecondAddress = 0x4091,
    kSetNtp = 0x4129,
    kSetDdns = 0x412A,
    kSetMail = 0x412B,
    kSetCards = 0x414F,
    kSetWifi = 0x415D,
    kSetWifiMode = 0x415E,
    kSet3G = 0x415F,
    kSetHosts = 0x4160,
};

/// Object names, each with a text.
using Texts = std::vector<std::pair<QString, QString>>;

inline void fill(QWidget& form, const Texts& texts) {
    for (const auto& [name, text] : texts) {
        enter(find(form, name), text);
    }
}

inline void expectShown(QWidget& form, const Texts& texts) {
    for (const auto& [name, text] : texts) {
        EXPECT_EQ(shown(find(form, name)), text) << name.toStdString();
    }
}

/// Those of the named widgets that an operator can see and use.
inline QStringList usable(QWidget& form, QStringList names) {
    const auto isOut = [&](const QString& name) {
        return !find(form, name).isVisible() || !find(form, name).isEnabled();
    };
    names.erase(std::remove_if(names.begin(), names.end(), isOut), names.end());
    return names;
}

class NetworkTest : public DialogTest {
protected:
    /// Changes one attribute of a stored record.
    template <class Value>
    void seed(int getType, const std::string& attribute, Value value) {
        settings().edit(getType, [&](sim::Element& record) { record.set(attribute, value); });
    }

    /// Saves, and returns the one record that must then have been sent.
    sim::Request saveOne(int setType) {
        const Requests sent = save();
        EXPECT_EQ(sent.size(), 1U);
        EXPECT_EQ(sent.at(0).type, setType);
        return sent.at(0);
    }

    /// Opens a dialog of the page on show, runs `body` in it and presses "OK".
    void confirmIn(const QString& opener, const std::function<void(QDialog&)>& body) {
        inDialogOf(get(opener), [&](QDialog& opened) {
            body(opened);
            click(find(opened, "btnOK"));
        });
    }
};

}  // namespace test
