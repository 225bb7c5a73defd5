/*
 * Builds the test surroundings step by step and on demand: asking for the dialog asks for the
 * login, and the login asks for the recorder, so the options must be set before the first such
 * call. Pages are reached by clicks on the dialog's own buttons. The setters edit the recorder's
 * stored settings directly, while written records are read back from its journal, behind a mark
 * that moves on with each reading.
 */
#include "gui/DialogTest.h"

#include <QApplication>
#include <algorithm>
#include <stdexcept>

#include "cfgPage.h"
#include "simulator/Accounts.h"

namespace test {

// The order matters: the dialog goes while login and recorder still exist, then the SDK stops, and
// only after this body are the members destroyed, the recorder among them.
DialogTest::~DialogTest() {
    closeDialog();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "The wait cursor was left on";
    m_sdk.stop();
}

sim::Recorder& DialogTest::recorder() {
    if (m_recorder == nullptr) {
        m_recorder = std::make_unique<sim::Recorder>(m_options);
    }
    return *m_recorder;
}

// A negative number stands for no login yet. A failed login throws, so callers can use the result
// unchecked.
int DialogTest::userId() {
    if (m_userId < 0) {
        m_userId = logIn(recorder());
        if (m_userId < 0) {
            throw std::runtime_error(std::string("Cannot log in: ") + U7_NET_DVR_GetErrorMsg());
        }
    }
    return m_userId;
}

void DialogTest::setAbility(int type, const std::string& word, uint32_t value) {
    settings().edit(sim::kAbility, VEXO_ABILITY_GUI, [&](sim::Element& table) {
        for (sim::Element& entry : table.children) {
            if (entry.number("AbilityType") == type) {
                entry.set(word, value);
                return;
            }
        }
        ADD_FAILURE() << "No ability entry of type " << type;
    });
}

void DialogTest::setRights(std::initializer_list<VEXO_REMOTE_RIGHT> rights) {
    settings().edit(sim::Accounts::kTableV2, [&](sim::Element& accounts) {
        // Every right is written, not just the listed ones, so that earlier grants are
        // overwritten: with right 2 listed alone, A2 becomes 1 and the others 0.
        for (int right = 0; right < VEXO_MAX_RIGHTS; ++right) {
            accounts.child("U").child("RR").set("A" + std::to_string(right),
                                                std::count(rights.begin(), rights.end(), right));
        }
    });
}

void DialogTest::loseConnection() {
    // Fetched before the stop, because a first call logs in and needs a running recorder.
    const int user = userId();
    recorder().stop();
    EXPECT_TRUE(eventually([user] { return U7_NET_DVR_IsValidUserID(user) != 1; }));
}

void DialogTest::regainConnection() {
    const int user = userId();
    recorder().start();
    EXPECT_TRUE(eventually([user] { return U7_NET_DVR_IsValidUserID(user) == 1; }));
}

void DialogTest::settle() {
    roundTrip(userId());
}

Requests DialogTest::sentSets() {
    // Without this wait, a record still on its way would be missing here and turn up in the next
    // call.
    settle();
    const sim::Journal& journal = recorder().journal();
    Requests sets = journal.sets(m_reported);
    m_reported = journal.mark();
    return sets;
}

configure& DialogTest::dialog() {
    if (m_dialog == nullptr) {
        m_dialog.reset(configure::createFor(userId(), *m_pages));
        m_dialog->show();
    }
    return *m_dialog;
}

QWidget& DialogTest::openPage(const QString& label) {
    const auto entry =
        std::find_if(m_pages->begin(), m_pages->end(), [&](const PageEntry& each) { return label == each.label; });
    if (entry == m_pages->end()) {
        throw std::logic_error("No page is labelled " + label.toStdString());
    }
    // The table's group number is the place of the button among the title's tool buttons, so both
    // must keep the same order.
    QMToolButton& group = *find(dialog(), "cfg_title").findChildren<QMToolButton*>().at(entry->group);
    if (!group.hasChose()) {
        click(group);
    }
    click(button(find(dialog(), "WidgetSubBtn"), label));
    QApplication::processEvents();
    return page();
}

QWidget* DialogTest::shownPage() {
    for (cfgPage* candidate : dialog().pageArea()->findChildren<cfgPage*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!candidate->isHidden()) {
            return candidate;
        }
    }
    return nullptr;
}

QWidget& DialogTest::page() {
    QWidget* current = shownPage();
    if (current == nullptr) {
        throw std::logic_error("No page is on show");
    }
    return *current;
}

Messages DialogTest::clickSave(const std::vector<Answer>& answers,
                               const std::function<void(std::size_t)>& beforeAnswer) {
    return messagesFrom([this] { click(find(dialog(), "cfg_btnSave")); }, answers, beforeAnswer);
}

Requests DialogTest::save() {
    EXPECT_EQ(clickSave(), Messages{kSaved});
    return sentSets();
}

void DialogTest::closeDialog() {
    m_dialog.reset();
}

QWidget& DialogTest::reopenPage(const QString& label) {
    closeDialog();
    return openPage(label);
}

}  // namespace test
