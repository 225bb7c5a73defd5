// What opening the dialog costs on the largest recorder. The peak memory is that of the whole process: Qt and the
// simulated recorder are in it. What the dialog holds is counted at the allocator, which also sees memory that nothing
// has touched yet, and none that an earlier dialog left behind.

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <memory>

#include "Login.h"
#include "Measure.h"
#include "Report.h"
#include "trellis/dialog.h"

namespace {

/// The abilities, the device record and the user's rights; then the two records of "Device Info".
const std::vector<int> kNeededRequests = {0x300B, 0x4093, 0x302A, 0x4073, 0x4093};

constexpr int kGetEncoding = 0x4004;

/// Qt on no screen, and the SDK logged in to a simulated recorder of the most channels, while the object lives.
struct LargestRecorder {
    static sim::Options largest() {
        sim::Options options;
        options.channels = VEXO_MAX_CHANNELS_V2;
        return options;
    }

    // First, so that Qt starts without a screen.
    bool offscreen = qputenv("QT_QPA_PLATFORM", "offscreen");
    char name[sizeof "dialog_bench"] = "dialog_bench";
    char* arguments[2] = {name, nullptr};
    int argumentCount = 1;
    QApplication application{argumentCount, arguments};
    const sim::Recorder recorder{largest()};
    const bench::Login login{recorder};
};

/// Opens the dialog, has `work` done in it once it is on show, and closes it.
void inDialog(int user, const std::function<void(QWidget& dialog)>& work) {
    std::unique_ptr<QWidget> dialog;
    QTimer::singleShot(0, [&] {
        dialog.reset(QApplication::activeModalWidget());
        work(*dialog);
        dialog->close();
    });
    showConfigMain(user);
}

/// Clicks the navigation button with that text in the area of the dialog with that object name, and lets the page that
/// it shows paint itself.
void navigate(QWidget& dialog, const char* area, const QString& text) {
    const auto* place = dialog.findChild<QWidget*>(area);
    const auto buttons = place != nullptr ? place->findChildren<QAbstractButton*>() : QList<QAbstractButton*>();
    const auto button = std::find_if(buttons.begin(), buttons.end(), [&](auto* each) { return each->text() == text; });
    if (button == buttons.end()) {
        throw std::runtime_error("the dialog has no button " + text.toStdString());
    }
    (*button)->click();
    dialog.grab();
}

void openDialog(benchmark::State& state) {
    const LargestRecorder setting;
    const sim::Journal::Mark loggedIn = setting.recorder.journal().mark();
    for ([[maybe_unused]] const auto turn : state) {
        inDialog(setting.login.user, [](QWidget& dialog) { dialog.grab(); });
    }

    std::vector<int> surplus = setting.recorder.journal().types(loggedIn);
    state.counters["requests"] = surplus.size();
    for (const int needed : kNeededRequests) {
        const auto request = std::find(surplus.begin(), surplus.end(), needed);
        if (request == surplus.end()) {
            throw std::runtime_error("the first page did not load");
        }
        surplus.erase(request);
    }
    bench::atMost("64-channel dialog: MiB of memory", bench::peakMemoryMiB(), 100);
    bench::atMost("64-channel dialog: requests beyond its own and the first page's", surplus.size(), 0);
}
BENCHMARK(openDialog)->Iterations(1)->UseRealTime();

/// "Video Parameters" asks what a channel offers when it loads that channel: 64 lists of all that a channel may offer
/// would hold 26 MiB. The group's button shows its first page, so the page's own figures begin after that.
void showEncodingPage(benchmark::State& state) {
    const LargestRecorder setting;
    const sim::Journal& journal = setting.recorder.journal();
    double dialogKiB = 0;
    double pageKiB = 0;
    std::vector<sim::Request> sent;
    for ([[maybe_unused]] const auto turn : state) {
        const double closedKiB = bench::heapKiB();
        inDialog(setting.login.user, [&](QWidget& dialog) {
            navigate(dialog, "cfg_title", "Channel");
            const double beforeKiB = bench::heapKiB();
            const sim::Journal::Mark before = journal.mark();
            navigate(dialog, "WidgetSubBtn", "Video Parameters");
            pageKiB = bench::heapKiB() - beforeKiB;
            dialogKiB = bench::heapKiB() - closedKiB;
            sent = journal.all(before);
        });
    }

    state.counters["requests"] = sent.size();
    const auto take = [&sent](const std::function<bool(const sim::Request&)>& wanted) {
        const auto request = std::find_if(sent.begin(), sent.end(), wanted);
        if (request == sent.end()) {
            throw std::runtime_error("the page did not load its first channel");
        }
        const int channel = request->channel();
        sent.erase(request);
        return channel;
    };
    const int channel = take([](const sim::Request& each) { return each.type == kGetEncoding; });
    take([channel](const sim::Request& each) {
        return each.type == sim::kAbility && each.number("TYPE") == VEXO_ABILITY_ENCODE_V2 && each.channel() == channel;
    });
    bench::atMost("Video Parameters: MiB that its first showing allocates", pageKiB / 1024, 4);
    bench::atMost("64-channel dialog on Video Parameters: MiB that it holds allocated", dialogKiB / 1024, 20);
    bench::atMost("Video Parameters: requests beyond one channel's on first showing", sent.size(), 0);
}
BENCHMARK(showEncodingPage)->Iterations(1)->UseRealTime();

}  // namespace
