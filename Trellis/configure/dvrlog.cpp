/*
 * Searches a recorder's log through the SDK, shows the records a page at a time and writes them to
 * a text file. A search is a handle with a record count; paging turns a page number into a record
 * index, fetches that block and replaces the shown page once enough records have come. An export
 * runs in its own thread on a copy of the search and reads the log afresh, not the page in memory.
 * Both share the SDK handle, so the search must stay open until the export has been waited for.
 */
#include "dvrlog.h"

#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QSaveFile>
#include <QTableWidget>
#include <algorithm>
#include <climits>

#include "fileDialogs.h"
#include "myExportThread.h"
#include "recordPage.h"
#include "textTable.h"
#include "trellis.h"
#include "trellis/sdk.h"
#include "ui_dvrlog.h"
#include "vexoMessageBox.h"

namespace {

constexpr int kSearchByTypeAndTime = 3;
/// The most records that one request asks for.
constexpr int kBlockRecords = 500;
constexpr int kMaxLineBytes = 1023;

constexpr int kMinimumTableWidth = 500;
constexpr int kHeaderHeight = 40;
constexpr int kRowHeight = 30;

// Takes the handle as an argument, so that the page and the export thread can each pass their own
// copy. The records are zeroed first, so whatever a short or failed call leaves unfilled holds
// zeros and not the previous block.
int fetchBlock(int handle, VEXO_NET_DVR_LOGV2* records, int first, int count) {
    std::fill_n(records, count, VEXO_NET_DVR_LOGV2{});
    return U7_NET_DVR_FindNextLogV2(handle, records, static_cast<uint32_t>(count * sizeof *records), first, count);
}

VEXO_NET_DVR_TIME timeOf(const QDateTimeEdit& edit) {
    const QDate date = edit.date();
    const QTime time = edit.time();
    return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
}

QString timeText(const VEXO_NET_DVR_TIME& time) {
    return QString::asprintf("%d-%02d-%02d %02d:%02d:%02d", time.dwYear, time.dwMonth, time.dwDay, time.dwHour,
                             time.dwMinute, time.dwSecond);
}

QString userText(const VEXO_NET_DVR_LOGV2& record) {
    if (record.szLocalUser[0] != '\0' || record.szNetUser[0] == '\0') {
        return utf8Text(record.szLocalUser);
    }
    const auto addressLength = static_cast<int>(qstrnlen(record.szRemoteHost, kIpTextSize));
    return utf8Text(record.szNetUser) + '[' + QString::fromUtf8(record.szRemoteHost, addressLength) + ']';
}

/// The time stands two blanks before the other texts, each of which is followed by one.
QByteArray exportLine(const QStringList& texts) {
    return (texts.first() + "  " + texts.mid(1).join(' ') + " \r\n").toLocal8Bit().left(kMaxLineBytes);
}

/// Writes a file so that it appears only whole: a failed write leaves no new file, and an existing one as it was. A
/// device or a pipe, which cannot be replaced, is written where it is.
template <class Write>
bool writeWhole(const QString& path, Write write) {
    const QFileInfo target(path);
    if (target.exists() && !target.isFile()) {
        QFile file(path);
        const bool written = file.open(QIODevice::WriteOnly) && write(file) && file.flush();
        file.close();
        return written && file.error() == QFile::NoError;
    }
    // The file that a link names is replaced, not the link.
    QSaveFile file(target.exists() ? target.canonicalFilePath() : path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    // Writes are buffered, and commit() may report success after its own flush has failed: only an explicit flush
    // tells whether the disk took every byte.
    if (!write(file) || !file.flush() || file.error() != QFileDevice::NoError) {
        // After cancelWriting(), commit() discards the temporary file instead of renaming it over
        // the target.
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

}  // namespace

DVRLog::DVRLog(QWidget* parent)
    : cfgPage(parent),
      m_ui(std::make_unique<Ui_DVRLog_UI>()),
      m_table(newTextTable(this, {{tr("Time"), kFitsItsTexts},
                                  {tr("Main Type"), kFitsItsTexts},
                                  {tr("Sub Type"), 150},
                                  {tr("Channel"), 64},
                                  {tr("User:"), 160}})) {
    m_ui->setupUi(this);
    m_ui->checkBox->hide();
    m_ui->startTime_dateTimeEdit->setAttribute(Qt::WA_InputMethodEnabled, false);
    m_ui->endTime_dateTimeEdit_2->setAttribute(Qt::WA_InputMethodEnabled, false);

    m_table->setObjectName("logTable");
    m_table->setMinimumWidth(kMinimumTableWidth);
    m_table->setSelectionMode(QAbstractItemView::ContiguousSelection);
    m_table->verticalHeader()->setDefaultSectionSize(kRowHeight);
    m_ui->logTable_gridLayout->addWidget(m_table, 0, 0);

    // An item's index is its code.
    for (const QString& text : {tr("All Type"), tr("Alarm"), tr("Exception"), tr("Operation")}) {
        // count() is read before the item is added, so the four items get 0 to 3, the values that
        // initMinorInfo() compares with MajorType.
        m_ui->logType_comboBox->addItem(text, m_ui->logType_comboBox->count());
    }

    connect(m_ui->exportOut_pushButton_2, &QPushButton::clicked, this, &DVRLog::exportLogClick);
    connect(m_ui->checkBox, &QCheckBox::stateChanged, this, &DVRLog::setSMART);
    connect(m_ui->logType_comboBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &DVRLog::setMajorType);
    connect(m_ui->find_pushButton, &QPushButton::clicked, this, &DVRLog::getDVRLogInfoAll);
    connect(m_ui->next_btn, &QPushButton::clicked, this, &DVRLog::setPageNo_next);
    connect(m_ui->pre_btn, &QPushButton::clicked, this, &DVRLog::setPageNo_pre);
    connect(m_ui->oldest_btn, &QPushButton::clicked, this, &DVRLog::setPageNo_last);
    connect(m_ui->latest_btn, &QPushButton::clicked, this, &DVRLog::setPageNo_first);
}

// The thread runs exportLog() on this object, so the wait has to come before the members are
// destroyed, m_exportFailed among them.
DVRLog::~DVRLog() {
    if (m_exportThread != nullptr) {
        m_exportThread->wait();
    }
}

int DVRLog::getInfo() {
    if (!m_baLoaded.testBit(0)) {
        clearTable();
        m_baLoaded.setBit(0);
    }
    return 1;
}

void DVRLog::clearLoaded() {
    if (m_baLoaded.isNotZero()) {
        clearTable();
    }
    cfgPage::clearLoaded();
}

void DVRLog::dialogClosed() {
    exportLogOver();
}

void DVRLog::clearTable() {
    // Comes first, because closeSearch() below closes the handle that a running export reads
    // through.
    exportLogOver();
    showNoPage();
    const QDate today = QDate::currentDate();
    m_ui->startTime_dateTimeEdit->setDateTime(today.startOfDay());
    m_ui->endTime_dateTimeEdit_2->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    closeSearch();
}

void DVRLog::setDateTime(VEXO_NET_DVR_TIME& start, VEXO_NET_DVR_TIME& end) const {
    start = timeOf(*m_ui->startTime_dateTimeEdit);
    end = timeOf(*m_ui->endTime_dateTimeEdit_2);
}

void DVRLog::setMajorType(int index) {
    initMinorInfo(index);
}

void DVRLog::setSMART(int checkState) {
    m_smartOnly = checkState == Qt::Checked;
    m_ui->logType_comboBox->setDisabled(m_smartOnly != 0);
    m_ui->comboBox->setDisabled(m_smartOnly != 0);
}

// Reads nothing but the record, so the page and the export thread can both call it. The order must
// match the columns set up in the constructor.
QStringList DVRLog::describe(const VEXO_NET_DVR_LOGV2& record) {
    return {timeText(record.struTime), translateMajorTypeCode(static_cast<int>(record.dwMajorType)),
            translateMinorTypeCode(static_cast<int>(record.dwMinorType)), channelText(record), userText(record)};
}

// Searching and paging

void DVRLog::getDVRLogInfoAll() {
    // openSearch() can fail with a handle already open, so the failure path closes once more. The
    // old rows then stay on show, but without an open search the page buttons do nothing.
    closeSearch();
    if (!openSearch()) {
        closeSearch();
        reportSearchError();
        return;
    }
    // The page size is fixed until the next search, so resizing the window does not shift the page
    // boundaries. A table 640 high gives (640 - 40) / 30 = 20 rows; one too low for a single row
    // still gives 1, which also keeps pageCount() from dividing by zero.
    m_rowsPerPage = std::clamp((m_table->height() - kHeaderHeight) / kRowHeight, 1, kBlockRecords);
    // Drops the rows of the previous search, so that a failed first fetch leaves an empty table.
    showNoPage();
    setPageNo_first();
}

bool DVRLog::openSearch() {
    VEXO_NET_DVR_TIME start{};
    VEXO_NET_DVR_TIME end{};
    setDateTime(start, end);
    // An empty list of minor types has no current data, and toInt() then gives 0, the same value
    // as kEveryMinorType.
    m_search.handle =
        U7_NET_DVR_FindDVRLog(m_poSys_D->m_userId, kSearchByTypeAndTime, m_ui->logType_comboBox->currentData().toInt(),
                              m_ui->comboBox->currentData().toInt(), &start, &end, m_smartOnly);
    uint32_t count = 0;
    if (!m_search.isOpen() || U7_NET_DVR_FindLogCount(m_search.handle, &count) == 0 || count > INT_MAX) {
        return false;
    }
    m_search.count = static_cast<int>(count);
    return true;
}

void DVRLog::closeSearch() {
    if (m_search.isOpen()) {
        U7_NET_DVR_FindLogClose(m_search.handle);
    }
    m_search = {};
}

int DVRLog::getLogPart(VEXO_NET_DVR_LOGV2* records, int first, int count) {
    return fetchBlock(m_search.handle, records, first, count);
}

// Rounds up: 45 records at 20 a page make 3 pages, 40 make 2, and none make 0. Testing the
// remainder avoids the overflow that adding to a count near INT_MAX would cause.
int DVRLog::pageCount() const {
    return m_search.count / m_rowsPerPage + (m_search.count % m_rowsPerPage != 0 ? 1 : 0);
}

void DVRLog::setPageNo_first() {
    showPage(0);
}

void DVRLog::setPageNo_pre() {
    if (m_page > 0) {
        showPage(m_page - 1);
    }
}

void DVRLog::setPageNo_next() {
    // With no page on show m_page is -1, so this leads to page 0 if the search found anything.
    if (m_page + 1 < pageCount()) {
        showPage(m_page + 1);
    }
}

void DVRLog::setPageNo_last() {
    showPage(pageCount() - 1);
}

/// A page that cannot be had whole leaves the one on show as it is.
void DVRLog::showPage(int page) {
    if (!m_search.isOpen()) {
        return;
    }
    // Must precede the index arithmetic: for an empty result setPageNo_last() passes page -1.
    if (m_search.count == 0) {
        QVexoMessageBox::information(this, tr("Warning"), tr("The result is empty!"));
        return;
    }

    const int first = page * m_rowsPerPage;
    // For page 2 at 20 rows and 45 records, first is 40 and 5 records are expected.
    const int expected = std::min(m_rowsPerPage, m_search.count - first);
    std::vector<VEXO_NET_DVR_LOGV2> records(m_rowsPerPage);
    int received = 0;
    while (received < expected) {
        // A request may bring fewer records than asked for, so the next one goes on behind what
        // has come. It asks for the rest of the page and not just for the expected records, so the
        // last page has room for some added since the count.
        const int count = getLogPart(&records[received], first + received, m_rowsPerPage - received);
        if (count <= 0) {
            reportSearchError();
            return;
        }
        received += count;
    }
    qDebug("%s: %d records, %d rows per page", Q_FUNC_INFO, received, m_rowsPerPage);

    records.resize(received);
    m_records = std::move(records);
    m_page = page;
    updateTableData();
}

void DVRLog::showNoPage() {
    m_records.clear();
    m_page = kNoPage;
    updateTableData();
}

void DVRLog::updateTableData() {
    m_ui->currentPage_lineEdit->setText(QString::number(m_page + 1));
    m_ui->totalPages_label_5->setNum(m_page == kNoPage ? 0 : pageCount());

    m_table->setRowCount(0);
    for (const VEXO_NET_DVR_LOGV2& record : m_records) {
        // Inserting at the top reverses the page: the record received last ends up in the first
        // row.
        m_table->insertRow(0);
        setRowTexts(*m_table, 0, describe(record));
    }
}

void DVRLog::reportSearchError() {
    QVexoMessageBox::information(this, tr("error"), tr("Search日志Error"));
}

// Exporting

void DVRLog::exportLogClick() {
    if (!m_search.isOpen()) {
        QVexoMessageBox::information(this, tr("error"), tr("No log"));
        return;
    }
    m_exportPath = askForExportPath(this, tr("Open"), "dvrlog_", ".txt");
    if (m_exportPath.isEmpty()) {
        return;
    }
    // The thread works on this copy, but its handle is still that of m_search, which is why
    // searching is disabled meanwhile.
    m_exportSearch = m_search;
    setExporting(true);

    m_exportThread = std::make_unique<MyExportThread>();
    m_exportThread->setParam(this);
    connect(m_exportThread.get(), &MyExportThread::ExportOver, this, &DVRLog::exportLogOver);
    m_exportThread->start();
}

void DVRLog::exportLog() {
    m_exportFailed = !writeWhole(m_exportPath, [this](QIODevice& file) { return writeRecords(file); });
}

/// A failed request looks like the end of the log, so only the search's count can tell that nothing is missing. The
/// count also stops a recorder that never runs out of records.
bool DVRLog::writeRecords(QIODevice& file) const {
    std::vector<VEXO_NET_DVR_LOGV2> block(kBlockRecords);
    qint64 written = 0;
    int received = 0;
    do {
        // Each record makes one line, so the number written is also the index of the next record.
        // With a count of 1200 and full blocks, requests start at 0, 500 and 1000, and a fourth at
        // 1200 that returns nothing ends the loop.
        received = fetchBlock(m_exportSearch.handle, block.data(), static_cast<int>(written), kBlockRecords);
        for (int i = 0; i < received; ++i, ++written) {
            const QByteArray line = exportLine(describe(block[i]));
            if (file.write(line) != line.size()) {
                return false;
            }
        }
    } while (received > 0 && written <= m_exportSearch.count);
    // A log that grew during the export may give more records than were counted, which is no
    // failure.
    return written >= m_exportSearch.count;
}

void DVRLog::exportLogOver() {
    // Taking the thread out of the member first makes a further call return at once, such as one
    // from an ExportOver signal that arrives after clearTable() has already waited.
    const std::unique_ptr<MyExportThread> thread = std::move(m_exportThread);
    if (thread == nullptr) {
        return;
    }
    {
        const WaitCursor waiting;
        thread->wait();
    }
    setExporting(false);
    if (m_exportFailed) {
        QVexoMessageBox::information(this, tr("error"), tr("export log failure, file creation failed"));
    } else {
        QVexoMessageBox::information(this, tr("Warning"), tr("Successfully exported log"));
    }
}

/// A new search would close the one that is being exported.
void DVRLog::setExporting(bool exporting) {
    m_ui->find_pushButton->setDisabled(exporting);
    // A second export would overwrite the path and the search that the running thread reads.
    m_ui->exportOut_pushButton_2->setDisabled(exporting);
}

#include "moc_dvrlog.cpp"
