// The fixture of the user interface's tests: the real dialog, over the real SDK, logged in to a simulated recorder.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "configure.h"
#include "gui/Input.h"
#include "gui/Modal.h"
#include "sdk/SdkTest.h"

namespace test {

using Requests = std::vector<sim::Request>;

/// What a Save that succeeds shows.
inline const std::string kSaved = "Warning: Save successfully";

/// The recorder, the login and the dialog each come about when they are first needed, so a test first prepares the
/// recorder and then opens a page.
class DialogTest : public testing::Test {
protected:
    ~DialogTest() override;

    // The recorder

    sim::Recorder& recorder();
    sim::Settings& settings() { return recorder().settings(); }
    int userId();

    /// Sets a word ("Supported", "Res1" to "Res14") of the first ability entry of that `VEXO_ABILITY_TYPE`.
    void setAbility(int type, const std::string& word, uint32_t value);
    /// Leaves the user with just these remote rights.
    void setRights(std::initializer_list<VEXO_REMOTE_RIGHT> rights);
    /// Stops the recorder, and waits until the SDK has noticed.
    void loseConnection();
    /// Starts it again, and waits until the SDK has logged in again.
    void regainConnection();

    /// Makes a request and waits for its answer: after that the journal holds all that was sent before.
    void settle();
    /// The configuration records that were written since the last call.
    Requests sentSets();

    // The dialog

    configure& dialog();
    /// Clicks the page's group button and then its own button.
    QWidget& openPage(const QString& label);
    /// The page on show; null when there is none.
    QWidget* shownPage();

    /// A widget of the page on show, by its object name.
    template <class Widget = QWidget>
    Widget& get(const QString& name) {
        return find<Widget>(page(), name);
    }

    /// Clicks Save and returns the message boxes, which get the `answers` in turn and then "OK" (see messagesFrom).
    Messages clickSave(const std::vector<Answer>& answers = {},
                       const std::function<void(std::size_t)>& beforeAnswer = {});
    /// Clicks Save, expects the success box alone, and returns `sentSets()`.
    Requests save();

    /// Discards the dialog with all that it has read. The next use builds a new one.
    void closeDialog();
    QWidget& reopenPage(const QString& label);

    sim::Options m_options;                   ///< Change them before anything else.
    const PageTable* m_pages = &pageTable();  ///< What the dialog is built from.

private:
    QWidget& page();

    Sdk m_sdk;
    std::unique_ptr<sim::Recorder> m_recorder;
    int m_userId = -1;
    sim::Journal::Mark m_reported{};
    std::unique_ptr<configure> m_dialog;
};

}  // namespace test
