/*
 * Checks a window's layout by measuring its widgets, and reports each finding as a non-fatal
 * failure, so that one run lists them all. One check saves a picture and then looks for texts that
 * do not fit their widget, cell or field. Another looks for squeezed, overlapping and unreachable
 * controls. A third walks the Tab chain, and at each stop wants a visible focus and the field and
 * its labels in view. They run the event loop before measuring, because sizes and positions are
 * settled there, and skip hidden widgets and those of other windows.
 */
#include "gui/Screens.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionFrame>
#include <QTest>
#include <QWidget>

namespace test {
namespace {

/// The room that the widget's own text needs on one line; 0 when it has none, or may wrap.
int neededWidth(const QWidget& widget) {
    // Read as a property, because labels and buttons share no class that has a text. A push button
    // is held only to the width of its text, since its size hint adds padding around it; other
    // buttons and labels must have their full hint.
    const QString text = widget.property("text").toString();
    const bool plainLabel = widget.inherits("QLabel") && !widget.property("wordWrap").toBool();
    if (text.isEmpty() || widget.inherits("QToolButton") || !(plainLabel || widget.inherits("QAbstractButton"))) {
        return 0;
    }
    return widget.inherits("QPushButton") ? widget.fontMetrics().horizontalAdvance(text) : widget.sizeHint().width();
}

void reportCut(const QString& name, const QString& text, const QString& where = {}) {
    ADD_FAILURE() << name.toStdString() << ": \"" << text.toStdString() << "\" is cut off" << where.toStdString();
}

/// Whether the cell's delegate would draw its contents whole in the room that the view gives it.
bool fitsItsCell(const QAbstractItemView& view, const QModelIndex& index, const QRect& cell) {
    // Filled in by hand to resemble what the view passes to its delegate when painting, because
    // the delegate's size hint depends on the font, the icon size and the wrapping given here.
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.widget = &view;
    option.rect = cell;
    option.font = view.font();
    option.locale = view.locale();
    option.locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const int iconSize = view.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &view);
    option.decorationSize = view.iconSize().isValid() ? view.iconSize() : QSize(iconSize, iconSize);
    option.textElideMode = view.textElideMode();
    if (view.property("wordWrap").toBool()) {
        option.features |= QStyleOptionViewItem::WrapText;
    }
    const QSize needed = view.itemDelegate(index)->sizeHint(option, index);
    // The width must fit in either case. The full height counts only for wrapped text, where a
    // lost line is lost text; a single line just needs room for the font's ascent.
    const bool wraps = option.features.testFlag(QStyleOptionViewItem::WrapText);
    return needed.width() <= cell.width() && (!wraps || needed.height() <= cell.height()) &&
           cell.height() >= view.fontMetrics().ascent();
}

/// The texts of the cells on show below `parent`, and below each of them that is expanded, that do not fit.
void expectCellsWhole(const QAbstractItemView& view, const QModelIndex& parent, const QString& name) {
    const QAbstractItemModel& model = *view.model();
    for (int row = 0; row < model.rowCount(parent); ++row) {
        for (int column = 0; column < model.columnCount(parent); ++column) {
            const QModelIndex index = model.index(row, column, parent);
            // Items in a collapsed branch have an empty rectangle and so drop out, although the
            // recursion visits them. Cells scrolled out of the viewport drop out as well, and so
            // do cells covered by a widget, whose own text is measured as that of any other
            // widget.
            const QRect cell = view.visualRect(index);
            const QString text = index.data(Qt::DisplayRole).toString();
            const bool shown = cell.isValid() && cell.intersects(view.viewport()->rect()) && !view.indexWidget(index);
            if (shown && !text.isEmpty() && !fitsItsCell(view, index, cell)) {
                reportCut(name, text, QString(" in %1, row %2, column %3").arg(view.objectName()).arg(row).arg(column));
            }
            // In Qt's models children hang by convention on column 0, so descending once per row
            // is enough.
            if (column == 0 && model.hasChildren(index)) {
                expectCellsWhole(view, index, name);
            }
        }
    }
}

/// Whether the field has room for the whole of its text, beside the two pixels that it keeps clear at each end.
bool holdsItsText(const QLineEdit& field) {
    constexpr int kTextEnds = 2 * 2;
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.rect = field.rect();
    option.lineWidth = field.hasFrame() ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field) : 0;
    // The style's contents rectangle leaves out the frame, and the field's own text margins come
    // off after that. A text 60 pixels wide thus needs 64 pixels of what remains.
    const QRect room = field.style()->subElementRect(QStyle::SE_LineEditContents, &option, &field);
    return field.fontMetrics().horizontalAdvance(field.displayText()) + kTextEnds <=
           room.marginsRemoved(field.textMargins()).width();
}

void expectNothingCutOff(const QWidget& window, const QString& name) {
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // Dialogs that are children of this window are found too, but are windows of their own.
        if (!widget->isVisible() || widget->window() != &window) {
            continue;
        }
        const int width = neededWidth(*widget);
        if (width > 0 && (widget->width() < width || widget->height() < widget->fontMetrics().ascent())) {
            reportCut(name, widget->property("text").toString());
        }
        // A field may scroll a text that its tool tip shows whole.
        if (const auto* field = qobject_cast<const QLineEdit*>(widget);
            field != nullptr && field->toolTip() != field->text() && !holdsItsText(*field)) {
            reportCut(name, field->displayText(), " in " + field->objectName());
        }
        const auto* view = qobject_cast<const QAbstractItemView*>(widget);
        // A header is an item view by inheritance, but its sections are not cells of the model.
        if (view && view->model() && !widget->inherits("QHeaderView")) {
            expectCellsWhole(*view, view->rootIndex(), name);
        }
    }
}

/// The viewport's scroll area, when `widget` is one.
const QAbstractScrollArea* scrollerOf(const QWidget& widget) {
    // A scroll area has other children than its viewport, such as its scroll bars, so the parent's
    // class alone does not tell.
    const auto* scroller = qobject_cast<const QAbstractScrollArea*>(widget.parentWidget());
    return scroller != nullptr && scroller->viewport() == &widget ? scroller : nullptr;
}

/// The part of the widget that is on show, in the window's coordinates. `reachable` tells whether an operator sees the
/// whole widget, or can scroll to it: a widget that sticks out of one around it is cut off there, unless that one is a
/// viewport that scrolls that way.
QRect shownArea(const QWidget& widget, const QWidget& window, bool& reachable) {
    reachable = true;
    QRect area = widget.rect();
    // Goes outwards one parent at a time, with `area` always in the coordinates of the parent just
    // reached. In a parent 100 wide, a child at 90 with a width of 20 covers 90 to 109 and passes
    // the right edge at 99: unreachable, unless that parent is a viewport with its horizontal bar
    // on show. The window must be the widget itself or one of its ancestors, or the walk runs out
    // of parents.
    for (const QWidget* inner = &widget; inner != &window; inner = inner->parentWidget()) {
        area.translate(inner->pos());
        const QWidget& outer = *inner->parentWidget();
        const QRect room = outer.rect();
        const QAbstractScrollArea* scroller = scrollerOf(outer);
        const bool across = scroller != nullptr && scroller->horizontalScrollBar()->isVisible();
        const bool down = scroller != nullptr && scroller->verticalScrollBar()->isVisible();
        if ((!across && (area.left() < room.left() || area.right() > room.right())) ||
            (!down && (area.top() < room.top() || area.bottom() > room.bottom()))) {
            reachable = false;
        }
        // Only the part left over goes on, so a widget scrolled out of a viewport is not held
        // against the parents further out.
        area &= room;
    }
    return area;
}

bool holds(const QLayout& layout, const QWidget& widget) {
    // A layout lists its direct items alone, so nested layouts are searched in turn.
    for (int index = 0; index < layout.count(); ++index) {
        QLayoutItem& item = *layout.itemAt(index);
        if (item.widget() == &widget || (item.layout() != nullptr && holds(*item.layout(), widget))) {
            return true;
        }
    }
    return false;
}

/// Whether a layout gives the widget its size; one that the code places itself has the size that it is given.
bool laidOut(const QWidget& widget) {
    const QWidget* parent = widget.parentWidget();
    return parent != nullptr && parent->layout() != nullptr && holds(*parent->layout(), widget);
}

/// The room that a heading needs across: its longest word when headings wrap, else all of it.
int headingWidth(const QHeaderView& header, const QString& text) {
    // The wrap flag is not one of the alignment values, so it can be tested only on the plain
    // number.
    if ((int(header.defaultAlignment()) & Qt::TextWordWrap) == 0) {
        return header.fontMetrics().horizontalAdvance(text);
    }
    int widest = 0;
    // Headings break at spaces, so "Start Time" needs just the wider of its two words.
    for (const QString& word : text.split(' ')) {
        widest = std::max(widest, header.fontMetrics().horizontalAdvance(word));
    }
    return widest;
}

void expectHeadingsWhole(const QHeaderView& header, const QString& name) {
    const QAbstractItemModel& model = *header.model();
    for (int section = 0; section < header.count(); ++section) {
        const QString text = model.headerData(section, header.orientation()).toString();
        if (!header.isSectionHidden(section) && header.orientation() == Qt::Horizontal &&
            header.sectionSize(section) < headingWidth(header, text)) {
            reportCut(name, text, " in a heading");
        }
    }
}

bool isControl(const QWidget& widget) {
    return widget.inherits("QAbstractButton") ||
           (widget.inherits("QLabel") && !widget.property("text").toString().isEmpty());
}

QString describe(const QWidget& widget) {
    const QString text = widget.property("text").toString();
    return QString("%1 \"%2\"").arg(widget.metaObject()->className(), text.isEmpty() ? widget.objectName() : text);
}

/// A label that carries buttons, as a title bar does, must not run its text under them.
void expectTextClearOfButtons(const QLabel& label, const QString& name) {
    // Only text that starts at the left edge can be measured from there, so centred and
    // right-aligned labels are passed over.
    if (label.text().isEmpty() || (label.alignment() & Qt::AlignHorizontal_Mask & ~Qt::AlignLeading) != 0) {
        return;
    }
    const int textEnd = label.contentsRect().left() + label.fontMetrics().horizontalAdvance(label.text());
    for (const QWidget* button : label.findChildren<QAbstractButton*>()) {
        if (button->isVisible() && button->x() < textEnd) {
            ADD_FAILURE() << name.toStdString() << ": \"" << label.text().toStdString() << "\" runs under "
                          << describe(*button).toStdString();
        }
    }
}

/// The labels before `field` in the rows of the grids that hold it.
QList<const QLabel*> labelsOf(const QWidget& field) {
    QList<const QLabel*> labels;
    for (const QGridLayout* grid : field.window()->findChildren<QGridLayout*>()) {
        int fieldRow = -1;
        int fieldColumn = -1;
        int span = 0;
        for (int index = 0; index < grid->count() && fieldRow < 0; ++index) {
            QLayoutItem& item = *grid->itemAt(index);
            // A field inside a nested layout takes the position of the grid cell that holds that
            // layout. With a label in column 0 and a row of two fields in column 1, both fields
            // get that label.
            if (item.widget() == &field || (item.layout() != nullptr && holds(*item.layout(), field))) {
                grid->getItemPosition(index, &fieldRow, &fieldColumn, &span, &span);
            }
        }
        for (int index = 0; index < grid->count() && fieldRow >= 0; ++index) {
            int row = 0;
            int column = 0;
            // The spans are not used, so one variable receives both of them.
            grid->getItemPosition(index, &row, &column, &span, &span);
            const auto* label = qobject_cast<const QLabel*>(grid->itemAt(index)->widget());
            if (label != nullptr && row == fieldRow && column < fieldColumn && label->isVisible() &&
                !label->text().isEmpty()) {
                labels.append(label);
            }
        }
    }
    return labels;
}

// With `across` set, only the width must be in view, as for a focused table that may be taller
// than its viewport. Without it, as for labels, the height counts too. Whether the rest could be
// scrolled to does not matter here: moving the focus should already have brought it into view.
void expectInView(const QWidget& widget, const QString& name, const QWidget& field, bool across) {
    bool reachable = false;
    const QRect area = shownArea(widget, *widget.window(), reachable);
    if (area.width() < widget.width() || (!across && area.height() < widget.height())) {
        ADD_FAILURE() << name.toStdString() << ": with the focus in " << describe(field).toStdString() << ", "
                      << describe(widget).toStdString() << " is only partly in view";
    }
}

}  // namespace

// Compares a picture of the widget with focus to one without. The widget must have the focus when
// this is called, else both pictures show the same state. The focus is given back at the end, so
// that a walk along the Tab chain can go on from here.
bool showsFocus(QWidget& widget) {
    QApplication::processEvents();
    const QImage focused = widget.grab().toImage();
    widget.clearFocus();
    QApplication::processEvents();
    const QImage unfocused = widget.grab().toImage();
    widget.setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    return focused != unfocused;
}

/// The view of items that holds the widget, or is it.
const QAbstractItemView* viewOf(const QWidget* widget) {
    for (; widget != nullptr; widget = widget->parentWidget()) {
        if (const auto* view = qobject_cast<const QAbstractItemView*>(widget)) {
            return view;
        }
    }
    return nullptr;
}

void expectTabKeepsLabelsInView(QWidget& root, const QString& name) {
    constexpr int kMostPresses = 1000;
    QApplication::setActiveWindow(root.window());
    QWidget* const start = QApplication::focusWidget();
    QWidget* field = start;
    // Presses Tab from wherever the focus is until it lands below the root; the root itself does
    // not count. Coming back to the start means that the chain was walked in vain. While nothing
    // has the focus, the key goes to the window.
    for (int presses = 0; presses < kMostPresses && (field == nullptr || !root.isAncestorOf(field)); ++presses) {
        QTest::keyClick(field != nullptr ? field : root.window(), Qt::Key_Tab);
        field = QApplication::focusWidget();
        if (field == start) {
            return;  // Nothing below the root takes the focus.
        }
    }
    QSet<const QWidget*> visited;
    // Ends when the focus leaves the root or returns to a field seen before; the limit on presses
    // stops a chain that does neither.
    for (int presses = 0; presses < kMostPresses && field != nullptr && root.isAncestorOf(field); ++presses) {
        QApplication::processEvents();
        // Tab can stay inside one field, as between the sections of a time, so a field may come up
        // several times but is checked once.
        if (!visited.contains(field)) {
            visited.insert(field);
            if (!showsFocus(*field)) {
                ADD_FAILURE() << name.toStdString() << ": " << describe(*field).toStdString() << " shows no focus";
            }
            expectInView(*field, name, *field, true);
            for (const QLabel* label : labelsOf(*field)) {
                expectInView(*label, name, *field, false);
            }
        }
        QTest::keyClick(field, Qt::Key_Tab);
        // A view and the controls in its cells are one stop, inside which the arrow keys move.
        if (const QAbstractItemView* view = viewOf(field);
            view != nullptr && QApplication::focusWidget() != field && viewOf(QApplication::focusWidget()) == view) {
            ADD_FAILURE() << name.toStdString() << ": Tab stays in " << describe(*view).toStdString();
            break;
        }
        // Staying in the same field is not yet a closed circle, so only a different field that was
        // visited before ends the walk.
        if (QApplication::focusWidget() != field && visited.contains(QApplication::focusWidget())) {
            break;
        }
        field = QApplication::focusWidget();
    }
}

void expectUsable(const QWidget& root, const QString& name) {
    QApplication::processEvents();
    const QWidget& window = *root.window();
    for (const QScrollArea* view : window.findChildren<QScrollArea*>()) {
        if (view->isVisible() && view->window() == &window && view->horizontalScrollBar()->isVisible()) {
            ADD_FAILURE() << name.toStdString() << ": " << view->objectName().toStdString() << " scrolls sideways";
        }
    }
    QList<QPair<const QWidget*, QRect>> controls;
    for (const QWidget* widget : root.findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->window() != &window) {
            continue;
        }
        // An invalid hint means that the widget asks for no least size. The hint is capped by the
        // maximum height: a widget fixed at 20 pixels with a hint of 24 has to be only 20 high.
        const QSize least = widget->minimumSizeHint();
        // A header's least height is that of a table with a few rows.
        if (least.isValid() && laidOut(*widget) && !widget->inherits("QHeaderView") &&
            widget->sizePolicy().verticalPolicy() != QSizePolicy::Ignored &&
            widget->height() < std::min(least.height(), widget->maximumHeight())) {
            ADD_FAILURE() << name.toStdString() << ": " << describe(*widget).toStdString() << " is squeezed to "
                          << widget->height() << " px of the " << least.height() << " that it needs";
        }
        if (const auto* header = qobject_cast<const QHeaderView*>(widget)) {
            expectHeadingsWhole(*header, name);
        }
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            expectTextClearOfButtons(*label, name);
        }
        if (!isControl(*widget)) {
            continue;
        }
        bool reachable = false;
        const QRect area = shownArea(*widget, window, reachable);
        if (!reachable) {
            ADD_FAILURE() << name.toStdString() << ": " << describe(*widget).toStdString()
                          << " is cut off with no scroll bar to reach it";
        }
        // Each control is compared with those before it, so a pair is looked at once. The areas
        // are already clipped to what is on show, so controls scrolled out of view overlap
        // nothing. A control inside another, such as a button on a title label, is no overlap.
        for (const auto& [other, otherArea] : controls) {
            if (area.intersects(otherArea) && !other->isAncestorOf(widget) && !widget->isAncestorOf(other)) {
                ADD_FAILURE() << name.toStdString() << ": " << describe(*widget).toStdString() << " overlaps "
                              << describe(*other).toStdString();
            }
        }
        controls.append({widget, area});
    }
}

void screenshot(QWidget& widget, const QString& name) {
    QApplication::processEvents();
    const QDir folder(SCREENS_FOLDER);
    // `mkpath(".")` creates the folder itself when it is absent. A picture that cannot be saved
    // fails the test, but the search for cut texts still runs.
    EXPECT_TRUE(folder.mkpath(".") && widget.window()->grab().save(folder.filePath(name + ".png")));
    expectNothingCutOff(*widget.window(), name);
}

}  // namespace test
