// What the "Device Log" page's export costs in memory: it writes each block of records before it asks for the next, so
// a log ten times as long must take no more. The memory is the most that the process holds during an export beyond what
// it uses when the export begins, so that the simulated recorder's copies of its log stay out of the figure. Only the
// plain build measures it: a sanitizer's allocator holds freed memory back.

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDateTimeEdit>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Login.h"
#include "Measure.h"
#include "Report.h"
#include "simulator/Log.h"
#include "support/Files.h"
#include "trellis/dialog.h"

namespace {

namespace fs = std::filesystem;

constexpr int kShortLog = 10'000;
constexpr int kLongLog = 100'000;
constexpr int kPatienceMs = 120'000;  ///< Only a run that fails waits that long for a message.

const QString kExported = "Successfully exported log";

/// Lost pictures, all on one day in the past.
std::vector<sim::Log::Entry> lostPictures(int count) {
    return std::vector<sim::Log::Entry>(count, {"2015-06-01 08:00:05", 2, 0x21, 3});
}

/// The page asks for the log block by block over the control connection. The search's own data connection is kept
/// silent: the SDK queues what comes on it, up to 16 MiB, for a host that reads record by record, which the page never
/// does, and that queue would fill during the export.
void silenceSearchData(sim::Recorder& recorder) {
    recorder.extend(sim::Log::kStart, [](sim::Exchange& exchange) {
        exchange.claims.clear();
        exchange.claim(sim::Port::Data, [](sim::Connection& link) { link.receiveAll(); });
    });
}

/// Stands in for the operator at each modal dialog: does the work in the configuration dialog, picks the folder in a
/// file dialog, and reads a message box and answers it with OK.
class Operator : public QObject {
public:
    explicit Operator(std::function<void(QDialog&)> work) : m_work(std::move(work)) { qApp->installEventFilter(this); }

    void setFolder(const fs::path& folder) { m_folder = QString::fromStdString(folder.string()); }

    /// The texts of the message boxes answered since the last call.
    QStringList takeMessages() { return std::exchange(m_messages, {}); }

    /// Runs the event loop until a thread brings up a message box.
    QStringList awaitMessages() {
        QEventLoop loop;
        m_answered = [&loop] { loop.quit(); };
        QTimer::singleShot(kPatienceMs, &loop, &QEventLoop::quit);
        if (m_messages.isEmpty()) {
            loop.exec();
        }
        m_answered = nullptr;
        return takeMessages();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = event->type() == QEvent::Show ? qobject_cast<QDialog*>(watched) : nullptr;
        if (dialog != nullptr && dialog->isModal()) {
            // Once the dialog's own event loop runs.
            QTimer::singleShot(0, dialog, [this, dialog] { dealWith(*dialog); });
        }
        return false;
    }

private:
    void dealWith(QDialog& dialog) {
        if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
            files->findChild<QLineEdit*>("fileNameEdit")->setText(m_folder);
            dialog.accept();
        } else if (dialog.inherits("configure")) {
            m_work(dialog);
            dialog.close();
        } else {
            QString text = dialog.metaObject()->className();
            for (const QLabel* label : dialog.findChildren<QLabel*>()) {
                if (!label->inherits("TitleBar")) {
                    text = label->text();
                }
            }
            m_messages << text;
            auto* ok = dialog.findChild<QAbstractButton*>("Ok");
            ok != nullptr ? ok->click() : dialog.reject();
            if (m_answered) {
                m_answered();
            }
        }
    }

    std::function<void(QDialog&)> m_work;
    QString m_folder;
    QStringList m_messages;
    std::function<void()> m_answered;
};

template <class Widget = QWidget>
Widget& shownChild(const QWidget& root, const QString& name) {
    for (Widget* each : root.findChildren<Widget*>(name)) {
        if (each->isVisible()) {
            return *each;
        }
    }
    throw std::runtime_error("nothing named " + name.toStdString() + " is on show");
}

QAbstractButton& labelled(const QWidget& area, const QString& text) {
    for (QAbstractButton* each : area.findChildren<QAbstractButton*>()) {
        if (each->text() == text && each->isVisible()) {
            return *each;
        }
    }
    throw std::runtime_error("no button " + text.toStdString() + " is on show");
}

/// As an operator could: only a button that is on show and enabled.
void click(QAbstractButton& button) {
    if (!button.isVisible() || !button.isEnabled()) {
        throw std::runtime_error("the button " + button.text().toStdString() + " cannot be clicked");
    }
    button.click();
}

long linesIn(const fs::path& folder) {
    long lines = 0;
    for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
        std::ifstream text(file.path(), std::ios::binary);
        lines += std::count(std::istreambuf_iterator<char>(text), {}, '\n');
    }
    return lines;
}

struct Export {
    double growthMiB;
    long lines;
};

/// Searches a log of that many records on the page on show, and exports it.
Export searchAndExport(sim::Recorder& recorder, Operator& person, const QDialog& dialog, int records) {
    recorder.service<sim::Log>().setEntries(lostPictures(records));
    click(shownChild<QAbstractButton>(dialog, "find_pushButton"));
    if (const QStringList messages = person.takeMessages(); !messages.isEmpty()) {
        throw std::runtime_error("the search showed " + messages.join(", ").toStdString());
    }

    const test::TempDir folder;
    person.setFolder(folder.path());
    bench::resetPeakMemory();
    const double before = bench::peakMemoryMiB();
    click(shownChild<QAbstractButton>(dialog, "exportOut_pushButton_2"));
    const QStringList messages = person.awaitMessages();
    const double growth = bench::peakMemoryMiB() - before;
    if (messages != QStringList{kExported}) {
        throw std::runtime_error("the export showed " + messages.join(", ").toStdString());
    }
    return {growth, linesIn(folder.path())};
}

void exportLog(benchmark::State& state) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    char name[] = "log_bench";
    char* arguments[] = {name, nullptr};
    int argumentCount = 1;
    const QApplication application(argumentCount, arguments);

    sim::Options options;
    options.keepJournal = false;
    sim::Recorder recorder(options);
    silenceSearchData(recorder);
    const bench::Login login(recorder);

    std::unique_ptr<QDialog> dialog;
    std::exception_ptr failure;
    double mostGrowth = 0;
    long wrongLines = 0;
    Operator person([&](QDialog& shown) {
        dialog.reset(&shown);
        try {
            click(labelled(shownChild(shown, "cfg_title"), "System"));
            click(labelled(shownChild(shown, "WidgetSubBtn"), "Device Log"));
            shownChild<QDateTimeEdit>(shown, "startTime_dateTimeEdit").setDateTime(QDateTime(QDate(2015, 6, 1), {}));
            searchAndExport(recorder, person, shown, kShortLog);  // The first also pays for what later ones reuse.
            for ([[maybe_unused]] const auto turn : state) {
                const Export shortLog = searchAndExport(recorder, person, shown, kShortLog);
                const Export longLog = searchAndExport(recorder, person, shown, kLongLog);
                state.counters["short_MiB"] = shortLog.growthMiB;
                state.counters["long_MiB"] = longLog.growthMiB;
                mostGrowth = std::max(mostGrowth, longLog.growthMiB - shortLog.growthMiB);
                wrongLines += std::abs(shortLog.lines - kShortLog) + std::abs(longLog.lines - kLongLog);
            }
        } catch (...) {
            failure = std::current_exception();
        }
    });
    showConfigMain(login.user);
    dialog.reset();
    if (failure) {
        std::rethrow_exception(failure);
    }
    bench::atMost("Log export of 100,000 records: MiB of memory beyond 10,000's", mostGrowth, 4);
    bench::atMost("Log exports of 10,000 and 100,000 records: lines more or fewer", wrongLines, 0);
}
BENCHMARK(exportLog)->Iterations(3)->UseRealTime();

}  // namespace
