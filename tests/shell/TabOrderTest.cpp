// Tab, as an operator presses it, through the controls of every page at the dialog's first size and at its smallest.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QTest>

#include "gui/DialogTest.h"
#include "gui/Screens.h"

namespace test {
namespace {

constexpr int kDevicePagesOffered = 4;
constexpr int kMostPresses = 400;

QString describe(const QWidget& widget) {
    const QString text = widget.property("text").toString();
    return QString("%1 \"%2\"").arg(widget.metaObject()->className(), text.isEmpty() ? widget.objectName() : text);
}

QRect placeIn(const QWidget& page, const QWidget& widget) {
    return {widget.mapTo(&page, QPoint()), widget.size()};
}

/// Whether `next` is read after `previous`: beside it and to its right, where the middle of either lies beside the
/// other, or else below it.
bool readAfter(const QRect& previous, const QRect& next) {
    const auto beside = [](const QRect& a, const QRect& b) {
        return a.center().y() >= b.top() && a.center().y() <= b.bottom();
    };
    if (beside(next, previous) || beside(previous, next)) {
        return next.left() > previous.left();
    }
    return next.center().y() > previous.bottom();
}

/// Whether the page area shows the widget whole, or fills its view with it where it is taller.
bool inView(const configure& dialog, const QWidget& widget) {
    const QWidget& view = *dialog.pageArea()->parentWidget();
    const QRect place(widget.mapTo(&view, QPoint()), widget.size());
    return view.rect().contains(place) || (place.height() > view.height() && place.contains(view.rect().center()));
}

/// The view whose cells hold the widget, or the widget itself: a view and the controls in its cells are one stop.
const QWidget& stopOf(const QWidget& widget) {
    for (const QWidget* outer = &widget; outer != nullptr; outer = outer->parentWidget()) {
        if (qobject_cast<const QAbstractItemView*>(outer) != nullptr) {
            return *outer;
        }
    }
    return widget;
}

/// The controls on the page that an operator should reach with Tab: on show, enabled, and not a part of another. Every
/// view of items is one, since only the focus lets the keys scroll it. Of a group of radio buttons, only the one that
/// is chosen.
QSet<const QWidget*> reachable(const QWidget& page) {
    QSet<const QWidget*> controls;
    for (const QWidget* widget : page.findChildren<QWidget*>()) {
        bool part = false;
        for (const QWidget* outer = widget->parentWidget(); outer != &page; outer = outer->parentWidget()) {
            part = part || outer->focusPolicy() != Qt::NoFocus;
        }
        const auto* button = qobject_cast<const QAbstractButton*>(widget);
        const bool unchosen = button != nullptr && button->autoExclusive() && !button->isChecked();
        const bool takesTab =
            (widget->focusPolicy() & Qt::TabFocus) != 0 ||
            (qobject_cast<const QAbstractItemView*>(widget) != nullptr && !widget->inherits("QHeaderView"));
        if (widget->isVisible() && widget->isEnabled() && takesTab && !part && !unchosen &&
            widget->window() == page.window()) {
            controls.insert(widget);
        }
    }
    return controls;
}

/// Presses Tab from the first group's button, through the navigation and the page, until the focus comes back to
/// that button, and checks each stop on the way.
void walk(configure& dialog, QWidget& page) {
    const QWidget& title = find(dialog, "cfg_title");
    const QWidget& pageButtons = find(dialog, "WidgetSubBtn");
    QWidget* const first = title.findChildren<QMToolButton*>().first();
    QWidget* focus = first;
    focus->setFocus(Qt::TabFocusReason);
    const auto press = [&focus] {
        QTest::keyClick(focus, Qt::Key_Tab);
        focus = QApplication::focusWidget();
        if (focus == nullptr) {
            throw std::logic_error("Tab left the dialog without a focus");
        }
    };
    const QSet<const QWidget*> controls = reachable(page);
    for (int presses = 0; !page.isAncestorOf(focus); ++presses, press()) {
        if (presses > 0 && focus == first) {
            EXPECT_TRUE(controls.isEmpty()) << "Tab never comes to the page";
            return;
        }
        if (!title.isAncestorOf(focus) && !pageButtons.isAncestorOf(focus)) {
            ADD_FAILURE() << "Before the page, Tab stops at " << describe(*focus).toStdString();
            return;
        }
        EXPECT_TRUE(showsFocus(*focus)) << describe(*focus).toStdString() << " shows no focus";
    }

    QList<const QWidget*> stops;
    const QWidget* previous = nullptr;
    for (int presses = 0; page.isAncestorOf(focus); ++presses, press()) {
        if (presses == kMostPresses) {
            ADD_FAILURE() << "Tab never leaves " << describe(*focus).toStdString();
            return;
        }
        const QWidget& stop = stopOf(*focus);
        if (&stop == previous) {
            // The sections of a time take Tab in turn; the cells of a view do not.
            if (qobject_cast<const QAbstractSpinBox*>(focus) == nullptr) {
                ADD_FAILURE() << "Tab stays in " << describe(stop).toStdString();
                return;
            }
            continue;
        }
        if (stops.contains(&stop)) {
            ADD_FAILURE() << "Tab comes back to " << describe(stop).toStdString();
            return;
        }
        EXPECT_TRUE(focus->isVisible() && focus->hasFocus()) << describe(*focus).toStdString();
        EXPECT_TRUE(inView(dialog, *focus)) << describe(*focus).toStdString() << " is out of view";
        EXPECT_TRUE(showsFocus(*focus)) << describe(*focus).toStdString() << " shows no focus";
        if (previous != nullptr) {
            EXPECT_TRUE(readAfter(placeIn(page, *previous), placeIn(page, stop)))
                << describe(stop).toStdString() << " comes after " << describe(*previous).toStdString();
        }
        stops.append(&stop);
        previous = &stop;
    }
    // The page is the last of the dialog's parts, so Tab goes on at the first group's button.
    EXPECT_EQ(focus, first) << "After the page, Tab stops at " << describe(*focus).toStdString();

    for (const QWidget* control : controls) {
        EXPECT_TRUE(stops.contains(control)) << "Tab never reaches " << describe(*control).toStdString();
    }
}

using TabOrder = DialogTest;

TEST_F(TabOrder, VisitsThePageControlsInReadingOrderAndShowsWhereItIs) {
    for (const bool smallest : {false, true}) {
        if (smallest) {
            dialog().resize(1, 1);
        }
        for (const PageEntry& entry : pageTable()) {
            if (entry.group == kDeviceGroup && entry.position >= kDevicePagesOffered) {
                continue;
            }
            SCOPED_TRACE(QString("%1%2").arg(entry.label, smallest ? ", at the smallest size" : "").toStdString());
            QWidget& page = openPage(entry.label);
            QApplication::setActiveWindow(&dialog());
            walk(dialog(), page);
        }
    }
}

}  // namespace
}  // namespace test
