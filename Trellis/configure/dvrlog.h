// The "Device Log" page: searches the recorder's log, shows it a screenful at a time, and exports it as text.
#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "cfgPage.h"
#include "trellis/records/log.h"

class MyExportThread;
class QIODevice;
class QTableWidget;
class Ui_DVRLog_UI;

class DVRLog : public cfgPage {
    Q_OBJECT

public:
    explicit DVRLog(QWidget* parent);
    /// Waits for a running export.
    ~DVRLog() override;

    int getInfo() override;
    void clearLoaded() override;
    void dialogClosed() override;

    /// Empties the table, sets the range to today and closes the search, once a running export has ended.
    void clearTable();
    /// Fills the two records with the range on show.
    void setDateTime(VEXO_NET_DVR_TIME& start, VEXO_NET_DVR_TIME& end) const;

    /// Empty for a code without a text. Any thread may call them.
    static QString translateMajorTypeCode(int code);
    static QString translateMinorTypeCode(int code);

    /// The body of the export thread.
    void exportLog();

public slots:
    /// Waits for the export, if there is one, and tells the operator how it went.
    void exportLogOver();
    void getDVRLogInfoAll();
    /// Asks for up to `count` records of the open search, and returns how many came: 0 on a failure.
    int getLogPart(VEXO_NET_DVR_LOGV2* records, int first, int count);
    void initMinorInfo(int majorType);
    void setSMART(int checkState);
    void setMajorType(int index);
    void updateTableData();
    void setPageNo_pre();
    void setPageNo_last();
    void setPageNo_next();
    void setPageNo_first();
    void exportLogClick();

private:
    struct Search {
        int handle = 0;
        int count = 0;  ///< Of records.

        bool isOpen() const { return handle > 0; }
    };

    static constexpr int kNoPage = -1;

    /// A record's texts, in the order of the table's columns and of an exported line.
    static QStringList describe(const VEXO_NET_DVR_LOGV2& record);
    static QString channelText(const VEXO_NET_DVR_LOGV2& record);

    bool openSearch();
    void closeSearch();
    int pageCount() const;
    void showPage(int page);
    void showNoPage();
    void reportSearchError();

    bool writeRecords(QIODevice& file) const;
    void setExporting(bool exporting);

    std::unique_ptr<Ui_DVRLog_UI> m_ui;
    QTableWidget* m_table;
    int m_smartOnly = 0;

    Search m_search;
    int m_rowsPerPage = 1;
    int m_page = kNoPage;
    std::vector<VEXO_NET_DVR_LOGV2> m_records;  ///< Those of the page on show.

    // Set before the export thread starts, and left alone until it has ended.
    QString m_exportPath;
    Search m_exportSearch;

    std::unique_ptr<MyExportThread> m_exportThread;  ///< Null unless an export has yet to be reported.
    std::atomic<bool> m_exportFailed{false};
};
