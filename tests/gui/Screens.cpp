#include "gui/Screens.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QWidget>

namespace test {
namespace {

/// The room that the widget's own text needs on one line; 0 when it has none, or may wrap.
int neededWidth(const QWidget& widget) {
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
            const QRect cell = view.visualRect(index);
            const QString text = index.data(Qt::DisplayRole).toString();
            const bool shown = cell.isValid() && cell.intersects(view.viewport()->rect()) && !view.indexWidget(index);
            if (shown && !text.isEmpty() && !fitsItsCell(view, index, cell)) {
                reportCut(name, text, QString(" in %1, row %2, column %3").arg(view.objectName()).arg(row).arg(column));
            }
            if (column == 0 && model.hasChildren(index)) {
                expectCellsWhole(view, index, name);
            }
        }
    }
}

void expectNothingCutOff(const QWidget& window, const QString& name) {
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->window() != &window) {
            continue;
        }
        const int width = neededWidth(*widget);
        if (width > 0 && (widget->width() < width || widget->height() < widget->fontMetrics().ascent())) {
            reportCut(name, widget->property("text").toString());
        }
        const auto* view = qobject_cast<const QAbstractItemView*>(widget);
        if (view && view->model() && !widget->inherits("QHeaderView")) {
            expectCellsWhole(*view, view->rootIndex(), name);
        }
    }
}

}  // namespace

void screenshot(QWidget& widget, const QString& name) {
    QApplication::processEvents();
    const QDir folder(SCREENS_FOLDER);
    EXPECT_TRUE(folder.mkpath(".") && widget.window()->grab().save(folder.filePath(name + ".png")));
    expectNothingCutOff(*widget.window(), name);
}

}  // namespace test
