// The editors in which parts of a picture are marked: the motion grid and the rectangle editors.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <cstring>

#include "MotionZoneSet.h"
#include "ShelterZoneSet.h"
#include "ch_dlgShelterZone.h"
#include "ch_motion_dlgZone.h"
#include "gui/DialogTest.h"
#include "gui/Input.h"
#include "gui/Modal.h"
#include "myCtrlZoneSet.h"
#include "simulator/LiveStreams.h"
#include "trellis.h"

namespace {

using namespace test;

// Marks areas with simulated drags in the motion grid, the mask editor and the dialogs around
// them, and checks the stored data and sometimes the pixels. The editors write straight into
// arrays that the fixtures own, so a test reads the result there. The dialogs are run once with OK
// and once with Cancel, and the caller's array may change on OK alone. The last tests count the
// preview streams that the dialogs start and stop, and check the outlines of the plain rectangle
// widget.
QRgb pixelAt(QWidget& widget, QPoint point) {
    return widget.grab().toImage().pixel(point);
}

// The cells lie in one block without padding, so they can be compared as bytes and passed on by a
// pointer to the first row.
struct Scope {
    uint8_t cells[VEXO_MOTION_ROWS][VEXO_MOTION_COLUMNS] = {};

    bool operator==(const Scope& other) const { return std::memcmp(cells, other.cells, sizeof cells) == 0; }

    // An empty rectangle has its bottom above its top, so nothing is filled; the drag that covers
    // no cell uses this. The area must lie within the array, as nothing checks it.
    Scope& fill(const QRect& area, uint8_t value) {
        for (int row = area.top(); row <= area.bottom(); ++row) {
            std::fill_n(&cells[row][area.left()], area.width(), value);
        }
        return *this;
    }
};

/// A grid of cells that are 30 pixels square.
class MotionGrid : public testing::Test {
protected:
    MotionGrid() {
        grid.resize(670, 550);
        grid.show();
        // The grid keeps this pointer and writes through it. Scope is declared before the grid and
        // is therefore destroyed after it.
        grid.SetSchedule(scope.cells[0], -1, 0);
    }

    Scope scope;
    MotionZoneSet grid;
};

// Corners snap to the nearest grid line. From (15, 74) to (75, 14), x becomes 30 and 90 and y
// becomes 60 and 0, so columns 1 and 2 of rows 0 and 1 change. From 16 to 44 both ends snap to 30
// and nothing is covered. Points outside are pulled to the edge, at column 22 and row 18.
TEST_F(MotionGrid, ADragChangesTheCellsBetweenItsSnappedCorners) {
    const struct {
        QPoint from, to;
        QRect cells;
    } cases[] = {
        {{10, 10}, {95, 70}, {0, 0, 3, 2}},         {{95, 70}, {10, 10}, {0, 0, 3, 2}},
        {{15, 74}, {75, 14}, {1, 0, 2, 2}},         {{16, 16}, {44, 44}, {}},
        {{600, 510}, {5000, 5000}, {20, 17, 2, 1}}, {{60, 60}, {-200, -200}, {0, 0, 2, 2}},
    };
    const QRect everything(0, 0, VEXO_MOTION_COLUMNS, VEXO_MOTION_ROWS);
    for (const auto& c : cases) {
        for (const Qt::MouseButton mouseButton : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            // The value 7 is neither 1 nor 0, so a cell that was written differs from one left
            // alone, including those beyond the 22 by 18 shown.
            scope.fill(everything, 7);
            drag(grid, c.from, c.to, mouseButton);
            EXPECT_TRUE(scope == Scope().fill(everything, 7).fill(c.cells, mouseButton == Qt::LeftButton))
                << "from " << c.from.x() << ',' << c.from.y() << " with button " << mouseButton;
        }
    }
}

TEST_F(MotionGrid, TheBandAndTheArmedCellsShowAtAnySize) {
    const QPoint inside(45, 45);
    const QPoint beside(135, 45);
    // The callback runs while the button is still down, so it sees the band, and the check after
    // it sees the armed cells.
    drag(grid, {0, 0}, {90, 60}, Qt::LeftButton, [&] { EXPECT_NE(pixelAt(grid, inside), pixelAt(grid, beside)); });
    EXPECT_NE(pixelAt(grid, inside), pixelAt(grid, beside));
    // The picture gives 16 by 16 for a cell (352 / 22 and 288 / 18). The last armed cell is column
    // 2, row 1.
    EXPECT_EQ(grid.marks({352, 288}).last(), QRect(32, 16, 16, 16));

    grid.resize(220, 180);
    // Cells are now 10 pixels square, so the same two points fall on columns 4 and 13, both not
    // armed.
    EXPECT_EQ(pixelAt(grid, inside), pixelAt(grid, beside));
    drag(grid, {40, 40}, {50, 50});
    EXPECT_EQ(scope.cells[4][4], 1);

    const Scope before = scope;
    // Twenty pixels for 22 columns leave less than one for a cell. Neither a drag nor painting may
    // fail on a cell size of zero.
    grid.resize(20, 10);
    drag(grid, {0, 0}, {19, 9}, Qt::RightButton);
    grid.grab();
    EXPECT_TRUE(scope == before);
}

/// An editor as wide as the reference frame and half as high.
class MaskEditor : public testing::Test {
protected:
    MaskEditor() {
        // Horizontal values are stored as they are and vertical ones doubled, which tells the two
        // scales apart in the results.
        editor.resize(704, 288);
        editor.show();
        editor.SetRects(zones, VEXO_MAX_SHELTERS, -1, 0);
    }

    QString stored() const {
        QStringList parts;
        for (const auto [left, top, width, height] : zones) {
            parts << QString::asprintf("%d,%d,%dx%d", left, top, width, height);
        }
        return parts.join(' ');
    }

    // The first slot has a height but no width, and it still has to count as free.
    VEXO_NET_DVR_SHELTER zones[VEXO_MAX_SHELTERS] = {{5, 5, 0, 5}};
    ShelterZoneSet editor;
};

TEST_F(MaskEditor, DragsFillTheFreeSlotsAndARightClickFreesThoseUnderIt) {
    drag(editor, {10, 10}, {109, 59});
    drag(editor, {149, 99}, {50, 50});
    drag(editor, {600, 200}, {900, 400});
    drag(editor, {20, 280}, {-50, 271});
    // The four slots are taken, so this fifth rectangle is dropped.
    drag(editor, {300, 100}, {400, 200});
    // Column 150 is one past the second rectangle, which spans 50 to 149, so nothing is freed.
    clickAt(editor, {150, 99}, Qt::RightButton);
    // Both end pixels count: 10 to 109 is 100 wide, and 10 to 59 is 50 rows, stored as 100. The
    // third is cut at the right and bottom edges, the fourth at the left.
    EXPECT_EQ(stored(), "10,20,100x100 50,100,100x100 600,400,104x176 0,542,21x20");
    EXPECT_NE(pixelAt(editor, {30, 30}), pixelAt(editor, {300, 30}));

    // What counts is where the button is released. That point lies in the first two rectangles;
    // the third, where the drag began, stays.
    drag(editor, {650, 250}, {109, 59}, Qt::RightButton);
    EXPECT_EQ(stored(), "0,0,0x0 0,0,0x0 600,400,104x176 0,542,21x20");
    EXPECT_EQ(pixelAt(editor, {30, 30}), pixelAt(editor, {300, 30}));
    drag(editor, {300, 100}, {309, 109});
    EXPECT_EQ(stored(), "300,200,10x20 0,0,0x0 600,400,104x176 0,542,21x20");
}

TEST_F(MaskEditor, TheRectangleOfAPlainClickCanBeRemoved) {
    // At this height row 100 maps to 100 * 576 / 567, about 101.6, stored as 101. The right click
    // one pixel further down and right must still hit the tiny rectangle.
    editor.resize(704, 567);
    clickAt(editor, {100, 100});
    EXPECT_EQ(stored(), "100,101,1x1 0,0,0x0 0,0,0x0 0,0,0x0");
    clickAt(editor, {101, 101}, Qt::RightButton);
    EXPECT_EQ(stored(), "0,0,0x0 0,0,0x0 0,0,0x0 0,0,0x0");
}

/// Dialogs of a recorder that is not logged in: their previews do not start.
class ZoneDialogs : public testing::TestWithParam<const char*> {
protected:
    ZoneDialogs() { CShowPreview::m_poSys_D = &m_oSys_D; }

    void dragAndEnd(QDialog& dialog, QPoint to) {
        const int result = run(dialog, [&] {
            drag(*dialog.findChild<PictureEditor*>(), {0, 0}, to);
            click(button(dialog, GetParam()));
        });
        // The result is 0 for either button, so the data alone tells whether the edit was
        // accepted.
        EXPECT_EQ(result, 0);
    }

    bool confirmed() const { return GetParam() == QString("OK"); }
};

TEST_P(ZoneDialogs, TheMotionAreaIsWrittenOnlyOnOk) {
    Scope scope;
    // Both cells lie outside the 22 by 18 that can be edited, one of them directly beside it, and
    // OK must carry them through unchanged.
    scope.cells[63][95] = scope.cells[0][22] = 5;
    Scope expected = scope;
    DlgZoneSet dialog;
    dialog.setParam(0, scope.cells[0], &m_oSys_D);
    dragAndEnd(dialog, {5000, 5000});
    EXPECT_TRUE(scope == expected.fill({0, 0, 22, 18}, confirmed()));
}

TEST_P(ZoneDialogs, RectanglesAreWrittenOnlyOnOkAndOnlyWithinTheCount) {
    // The dialog is told of one rectangle. The second has no width and would pass for a free slot
    // if the count were ignored.
    VEXO_NET_DVR_SHELTER zones[2] = {{}, {1, 2, 0, 4}};
    DlgShelterZone dialog;
    dialog.setParam(0, &m_oSys_D, zones, 1);
    dragAndEnd(dialog, {99, 5000});
    EXPECT_EQ(zones[0].wWidth, confirmed() ? 100 : 0);
    EXPECT_EQ(zones[0].wHeight, confirmed() ? 576 : 0);
    EXPECT_EQ(zones[1].wHeight, 4);
}

INSTANTIATE_TEST_SUITE_P(, ZoneDialogs, testing::Values("OK", "Cancel"));

class ZonePreview : public DialogTest {
protected:
    /// Opens and closes both kinds of dialog, and returns the stream requests that they made.
    std::vector<std::string> openBothOn(int channel) {
        // Opened before the mark is taken, so that the requests of the main dialog are not among
        // those returned.
        dialog();
        const sim::Journal::Mark before = recorder().journal().mark();
        Scope scope;
        VEXO_NET_DVR_SHELTER zone{};
        // Each dialog is a temporary that is destroyed at the end of its statement, so its stream
        // has to stop before the next one starts.
        DlgZoneSet().setParam(channel, scope.cells[0], &m_oSys_D);
        DlgShelterZone().setParam(channel, &m_oSys_D, &zone, 1);
        settle();
        std::vector<std::string> requests;
        for (const sim::Request& request : recorder().journal().all(before)) {
            if (request.type == sim::LiveStreams::kStart || request.type == sim::LiveStreams::kStop) {
                requests.push_back(request.print());
            }
        }
        return requests;
    }
};

TEST_F(ZonePreview, EveryStreamThatStartedIsStopped) {
    m_options.firstChannel = 33;
    const std::string start = R"(<PARAMETERS><ND0 C="2" M="0"/></PARAMETERS>)";
    // The channel goes out as the index 2, without the first channel of 33 added. Each stop names
    // the handle of its own stream, 100 and then 101.
    EXPECT_EQ(openBothOn(2),
              (std::vector<std::string>{start, R"(<PARAMETERS A0="100"/>)", start, R"(<PARAMETERS A0="101"/>)"}));
    EXPECT_TRUE(eventually([&] { return recorder().connections(sim::Port::Live).empty(); }));

    recorder().refuse(sim::LiveStreams::kStart, sim::kNoRight);
    // A start that was refused leaves nothing to stop, so no stop may follow.
    EXPECT_EQ(openBothOn(2), (std::vector<std::string>{start, start}));
}

TEST(RectangleWidget, OutlinesItsItemAndTheLastDrag) {
    CZoneSet widget;
    widget.resize(300, 200);
    widget.show();
    const QRgb ground = pixelAt(widget, {250, 150});
    drag(widget, {80, 120}, {20, 60});
    EXPECT_NE(pixelAt(widget, {20, 90}), ground);
    drag(widget, {100, 100}, {150, 150});
    // The second drag replaces the outline of the first, while the item's own outline at the top
    // remains.
    EXPECT_EQ(pixelAt(widget, {20, 90}), ground);
    EXPECT_NE(pixelAt(widget, {100, 10}), ground);
}

}  // namespace
