// The main configuration dialog: navigation, gating by the recorder's abilities and the user's rights, and Save.
#pragma once

#include <QDialog>
#include <QToolButton>
#include <array>
#include <bitset>

#include "framelessWindow.h"
#include "pageTable.h"
#include "trellis.h"

class QGridLayout;
class QScrollArea;

/// A navigation button. The style sheet highlights it by its property.
class QMToolButton : public QToolButton {
    Q_OBJECT
    Q_PROPERTY(bool m_bHasChose READ hasChose WRITE setHasChose)

public:
    explicit QMToolButton(QWidget* parent);

    bool hasChose() const { return m_bHasChose; }
    void setHasChose(bool chosen);

    /// Sets the text and the tool tip.
    void setTextInfo(const QString& text);

private:
    bool m_bHasChose = false;
};

class configure : public QDialog {
    Q_OBJECT

public:
    /// Builds the frame and every page, and reads nothing. The table must outlive the dialog.
    explicit configure(QWidget* parent = nullptr, Qt::WindowFlags flags = {}, const PageTable& table = pageTable());

    /// A styled dialog for the recorder that `userId` is logged in to, with its first page loaded, ready to be run.
    /// It fills `m_oSys_D`. The caller owns it.
    static configure* createFor(int userId, const PageTable& table = pageTable());

    /// Reads the device record and the user's rights, decides what is shown and selects the first page. Call it once.
    void setParam(CSys_D* system);
    /// Takes the states of the groups and pages from the recorder's abilities.
    void setPageEnabled();
    /// Makes every page forget what it has read.
    void clearState();
    /// Reads the device record and class: 0, or -1 with the record left zero and the class as it was.
    int GetSysData();

    /// Loads and shows the page, or the next one that is neither hidden nor closed to the user.
    /// Nothing changes when there is none.
    void ShowPage(int group, int position);

    /// Disabled, the operator can neither leave the page, save nor close the dialog. Locks by right are not affected.
    void setNavigationEnabled(bool enabled);
    int CanbeClosed() const;

    /// Lets every page end its work. Call it when the dialog has closed.
    void finishPages();

    /// The parent of every page.
    QWidget* pageArea() const { return m_pageArea; }

public slots:
    /// Escape does what the close button does.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private slots:
    void clickBtnClose();
    void clickSave();
    void clickSaveAndClose();

    void clickMain0() { ShowPage(kDeviceGroup, 0); }
    void clickMain1() { ShowPage(kChannelGroup, 0); }
    void clickMain2() { ShowPage(kNetworkGroup, 0); }
    void clickMain3() { ShowPage(kAlarmGroup, 0); }
    void clickMain4() { ShowPage(kAccountGroup, 0); }
    void clickMain5() { ShowPage(kSystemGroup, 0); }
    void clickMain6() { clickSave(); }

    void clickSub0() { ShowPage(m_currentGroup, 0); }
    void clickSub1() { ShowPage(m_currentGroup, 1); }
    void clickSub2() { ShowPage(m_currentGroup, 2); }
    void clickSub3() { ShowPage(m_currentGroup, 3); }
    void clickSub4() { ShowPage(m_currentGroup, 4); }
    void clickSub5() { ShowPage(m_currentGroup, 5); }
    void clickSub6() { ShowPage(m_currentGroup, 6); }
    void clickSub7() { ShowPage(m_currentGroup, 7); }

private:
    /// One position of a group.
    struct Place {
        const PageEntry* entry = nullptr;
        cfgPage* page = nullptr;
        Visibility state = Visibility::kHidden;

        bool isOffered() const { return page != nullptr && state != Visibility::kHidden; }
    };

    struct Group {
        QMToolButton* button = nullptr;
        bool shown = true;
        std::array<Place, kPagesPerGroup> places;
    };

    void Init(QGridLayout& frame);
    QLayout* createNavigationBar();
    QLayout* createCloseCorner();
    void createPageButtons();
    QWidget* createPageScroller();
    void creatPages(const PageTable& table);

    void readRights();
    bool mayOpen(const Place& place) const;
    void selectGroup(int group);
    /// Highlights the group and the page's button.
    void select(int group, int position);
    /// Shows the page of the place that is selected.
    void present(const Place& place);
    /// Selects and shows a page that has been loaded, unless the operator may not open it.
    void reveal(const cfgPage* page);
    /// Every page, group by group.
    std::vector<cfgPage*> pages() const;
    /// Saves each page that has read something, in order, up to the first that fails. False after a failure.
    bool saveLoadedPages();

    CSys_D* m_system = nullptr;
    std::bitset<VEXO_MAX_RIGHTS> m_rights;  ///< By VEXO_REMOTE_RIGHT.

    QWidget* m_titleArea;
    QWidget* m_pageButtonColumn;
    QWidget* m_pageArea;
    QScrollArea* m_pageScroller = nullptr;
    std::array<QMToolButton*, kPagesPerGroup> m_pageButtons{};
    WindowDrag m_drag;

    std::array<Group, kGroupCount> m_groups;
    int m_currentGroup = -1;
    cfgPage* m_shownPage = nullptr;
};
