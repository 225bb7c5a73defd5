// What opening the dialog costs on the largest recorder. The memory is that of the whole process: Qt and the simulated
// recorder are in it.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <memory>

#include "Login.h"
#include "Measure.h"
#include "Report.h"
#include "trellis/dialog.h"

namespace {

/// The abilities, the device record and the user's rights; then the two records of "Device Info".
const std::vector<int> kNeededRequests = {0x300B, 0x4093, 0x302A, 0x4073, 0x4093};

/// Opens the dialog, lets it paint itself and closes it.
void openAndClose(int user) {
    std::unique_ptr<QWidget> dialog;
    QTimer::singleShot(0, [&] {
        dialog.reset(QApplication::activeModalWidget());
        dialog->grab();
        dialog->close();
    });
    showConfigMain(user);
}

void openDialog(benchmark::State& state) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    char name[] = "dialog_bench";
    char* arguments[] = {name, nullptr};
    int argumentCount = 1;
    const QApplication application(argumentCount, arguments);

    sim::Options options;
    options.channels = VEXO_MAX_CHANNELS_V2;
    const sim::Recorder recorder(options);
    const bench::Login login(recorder);
    const sim::Journal::Mark loggedIn = recorder.journal().mark();
    for ([[maybe_unused]] const auto turn : state) {
        openAndClose(login.user);
    }

    std::vector<int> surplus = recorder.journal().types(loggedIn);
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

}  // namespace
