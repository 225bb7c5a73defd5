#include "ch_recPlan_time.h"

#include <algorithm>
#include <cstring>

#include "ui_ch_recPlan_time.h"
#include "vexoMessageBox.h"

namespace {

constexpr QSize kSize(500, 350);
/// The copy-to list's entry after the seven days.
constexpr int kWholeWeek = VEXO_MAX_DAYS;
enum Column { kTickColumn, kStartColumn, kStopColumn, kTypeColumn };

template <typename Widget>
Widget* cell(const QGridLayout& grid, int row, Column column) {
    return static_cast<Widget*>(grid.itemAtPosition(row, column)->widget());
}

}  // namespace

ch_recPlan_time::ch_recPlan_time(QWidget* parent)
    : VexoWidget(parent), m_ui(std::make_unique<Ui_ch_recPlan_time_UI>()) {
    m_ui->setupUi(contentWidget());
    setFixedSize(kSize);
    setWindowTitle(contentWidget()->windowTitle());

    const QGridLayout& grid = *m_ui->gridLayout_2;
    const QTime endOfDay(kHoursPerDay - 1, kMinutesPerHour - 1);
    for (int i = 0; i < VEXO_MAX_SEGMENTS; ++i) {
        m_rows.push_back({cell<QCheckBox>(grid, i, kTickColumn),
                          {cell<QTimeEdit>(grid, i, kStartColumn), cell<QTimeEdit>(grid, i, kStopColumn), endOfDay},
                          cell<QComboBox>(grid, i, kTypeColumn)});
        connect(m_rows.back().tick, &QCheckBox::clicked, this, &ch_recPlan_time::updateTimeEdit);
    }
    connect(m_ui->week_comboBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &ch_recPlan_time::getData);
    connect(m_ui->copy_pushButton, &QPushButton::clicked, this, &ch_recPlan_time::cpyTo);
    connect(m_ui->ok_pushButton_2, &QPushButton::clicked, this, &ch_recPlan_time::OK_clicked);
    connect(m_ui->cancel_pushButton_3, &QPushButton::clicked, this, &ch_recPlan_time::Cancel_clicked);
}

ch_recPlan_time::~ch_recPlan_time() = default;

void ch_recPlan_time::SetStruRecord(VEXO_NET_DVR_RECORDSCHED (*table)[VEXO_MAX_SEGMENTS]) {
    m_table = table;
    std::memcpy(m_copy, table, sizeof m_copy);
    loadRows();
}

int ch_recPlan_time::checkTimeEdit() const {
    std::vector<TimeSpan> earlier;
    for (const Row& row : m_rows) {
        if (!row.tick->isChecked()) {
            continue;
        }
        const TimeSpan span = row.times.span();
        const auto meets = [&](const TimeSpan& other) { return span.meets(other); };
        if (!span.runsForward() || std::any_of(earlier.begin(), earlier.end(), meets)) {
            return 0;
        }
        earlier.push_back(span);
    }
    return 1;
}

void ch_recPlan_time::getData() {
    const int chosen = m_ui->week_comboBox->currentIndex();
    if (chosen < 0 || chosen == m_day) {
        return;
    }
    // The list must name the day of the rows, also while the operator reads the refusal.
    const QSignalBlocker blocker(m_ui->week_comboBox);
    m_ui->week_comboBox->setCurrentIndex(m_day);
    if (commitRows()) {
        m_day = chosen;
        m_ui->week_comboBox->setCurrentIndex(m_day);
        loadRows();
    }
}

void ch_recPlan_time::loadRows() {
    for (int i = 0; i < VEXO_MAX_SEGMENTS; ++i) {
        const VEXO_NET_DVR_RECORDSCHED& segment = m_copy[m_day][i];
        m_rows[i].tick->setChecked(!TimeSpan::of(segment.SchedTime).isBlank());
        m_rows[i].times.load(segment.SchedTime);
        m_rows[i].type->setCurrentIndex(segment.RecordType);
    }
    updateTimeEdit();
}

void ch_recPlan_time::updateTimeEdit() {
    for (int i = 0; i < VEXO_MAX_SEGMENTS; ++i) {
        Row& row = m_rows[i];
        const bool ticked = row.tick->isChecked();
        row.times.setEnabled(ticked);
        row.type->setEnabled(ticked);
        if (ticked) {
            continue;
        }
        row.times.load({});
        row.type->setCurrentIndex(0);
        // A slot that was blank all along keeps its type byte.
        if (VEXO_NET_DVR_RECORDSCHED& segment = m_copy[m_day][i]; !TimeSpan::of(segment.SchedTime).isBlank()) {
            segment.SchedTime = {};
            segment.RecordType = 0;
        }
    }
}

bool ch_recPlan_time::commitRows() {
    if (!checkTimeEdit()) {
        QVexoMessageBox::information(this, tr("error"), tr("Time Error!"), QMessageBox::Ok, QMessageBox::Yes);
        return false;
    }
    for (int i = 0; i < VEXO_MAX_SEGMENTS; ++i) {
        const Row& row = m_rows[i];
        if (row.tick->isChecked()) {
            row.times.store(m_copy[m_day][i].SchedTime);
            // A type that the list lacks shows as no entry, and stays.
            if (row.type->currentIndex() >= 0) {
                m_copy[m_day][i].RecordType = row.type->currentIndex();
            }
        }
    }
    return true;
}

void ch_recPlan_time::cpyTo() {
    if (!commitRows()) {
        return;
    }
    const int target = m_ui->cpy_comboBox_10->currentIndex();
    for (int day = 0; day < VEXO_MAX_DAYS; ++day) {
        if (day == m_day || (day != target && target != kWholeWeek)) {
            continue;
        }
        for (int i = 0; i < VEXO_MAX_SEGMENTS; ++i) {
            m_copy[day][i].SchedTime = m_copy[m_day][i].SchedTime;
            m_copy[day][i].RecordType = m_rows[i].tick->isChecked() ? m_copy[m_day][i].RecordType : 0;
        }
    }
}

void ch_recPlan_time::OK_clicked() {
    if (!commitRows()) {
        return;
    }
    if (m_table) {
        std::memcpy(m_table, m_copy, sizeof m_copy);
    }
    done(0);
}

void ch_recPlan_time::Cancel_clicked() {
    done(0);
}

#include "moc_ch_recPlan_time.cpp"
