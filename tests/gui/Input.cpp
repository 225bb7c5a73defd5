/*
 * Turns test steps into Qt events. Lookups share one search that prefers visible widgets, and
 * actions first check that their target is visible and enabled, then make its window the active
 * one. Larger actions are built from smaller ones: a click on a cell becomes a click at a point,
 * and entering a text is typing followed by Tab. What cannot be done ends in a thrown logic_error
 * that names the widget's class and object name.
 */
#include "gui/Input.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QRegularExpression>
#include <QTest>
#include <ostream>
#include <stdexcept>

#include "support/Wait.h"

void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace test {
namespace {

constexpr int kMarkCentre = 8;  // From the left edge of a check box.

[[noreturn]] void refuse(const QWidget& widget, const QString& reason) {
    throw std::logic_error(
        QString("%1 \"%2\" %3").arg(widget.metaObject()->className(), widget.objectName(), reason).toStdString());
}

template <class Widget>
const Widget& as(const QWidget& widget) {
    const auto* typed = qobject_cast<const Widget*>(&widget);
    if (typed == nullptr) {
        refuse(widget, QString("is no ") + Widget::staticMetaObject.className());
    }
    return *typed;
}

// Visibility is judged relative to `root`, so a child can count as visible while the root itself
// is not on show. When all matches are hidden, the last one found is returned, and it is a later
// action on it that fails.
QWidget& findMatch(const QWidget& root, const QString& wanted, const std::function<bool(QWidget&)>& matches) {
    QWidget* hidden = nullptr;
    for (QWidget* widget : root.findChildren<QWidget*>()) {
        if (matches(*widget)) {
            if (widget->isVisibleTo(&root)) {
                return *widget;
            }
            hidden = widget;
        }
    }
    if (hidden == nullptr) {
        refuse(root, "has no " + wanted);
    }
    return *hidden;
}

/// Brings the widget's window to the front with its layout up to date, as it would be by the time an operator acts.
void reach(QWidget& widget) {
    // Pending events may still show, enable or move the widget, so they run before the checks.
    QApplication::processEvents();
    if (!widget.isVisible()) {
        refuse(widget, "is hidden");
    }
    if (!widget.isEnabled()) {
        refuse(widget, "is disabled");
    }
    QApplication::setActiveWindow(widget.window());
}

void focus(QWidget& widget) {
    reach(widget);
    widget.setFocus(Qt::MouseFocusReason);
}

/// Positions are global, because the widget may move under the mouse.
void sendMouse(QWidget& widget, QEvent::Type type, QPoint global, Qt::MouseButton changed, Qt::MouseButtons held) {
    // The position is mapped anew for each event, so a widget that shifted after the press still
    // gets the release at the same point of the screen. Marked as spontaneous, the event looks as
    // if it came from the window system.
    QMouseEvent event(type, widget.mapFromGlobal(global), global, changed, held, {});
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(&widget, &event);
}

void sendText(QWidget& field, const QString& text) {
    for (const QChar character : text) {
        QTest::sendKeyEvent(QTest::Click, &field, Qt::Key_unknown, QString(character), {});
    }
}

void typeSections(QDateTimeEdit& edit, const QString& text) {
    // Anything but digits separates the sections: "08:30" puts "08" into section 0 and "30" into
    // section 1. Sections beyond the given numbers are not typed into.
    const QStringList numbers = text.split(QRegularExpression("\\D+"), Qt::SkipEmptyParts);
    for (int section = 0; section < numbers.size(); ++section) {
        edit.setSelectedSection(edit.sectionAt(section));
        sendText(edit, numbers[section]);
    }
}

}  // namespace

QWidget& findWidget(const QWidget& root, const QString& name, const QMetaObject& type) {
    return findMatch(root, QString("%1 \"%2\"").arg(type.className(), name),
                     [&](QWidget& widget) { return widget.objectName() == name && type.cast(&widget) != nullptr; });
}

QAbstractButton& button(const QWidget& root, const QString& text) {
    return static_cast<QAbstractButton&>(findMatch(root, "button \"" + text + "\"", [&](QWidget& widget) {
        const auto* candidate = qobject_cast<QAbstractButton*>(&widget);
        return candidate != nullptr && candidate->text() == text;
    }));
}

void click(QWidget& widget) {
    reach(widget);
    // The middle of a wide check box can lie beyond its mark and label, where a click does
    // nothing.
    const bool hasMark = widget.inherits("QCheckBox") || widget.inherits("QRadioButton");
    clickAt(widget, {hasMark ? kMarkCentre : widget.width() / 2, widget.height() / 2});
}

void clickAt(QWidget& widget, QPoint position, Qt::MouseButton mouseButton) {
    reach(widget);
    const QPoint global = widget.mapToGlobal(position);
    sendMouse(widget, QEvent::MouseButtonPress, global, mouseButton, mouseButton);
    sendMouse(widget, QEvent::MouseButtonRelease, global, mouseButton, {});
}

void doubleClickAt(QWidget& widget, QPoint position) {
    // A double click reaches a widget as press, release, double click, release, so the first pair
    // comes from an ordinary click.
    clickAt(widget, position);
    const QPoint global = widget.mapToGlobal(position);
    sendMouse(widget, QEvent::MouseButtonDblClick, global, Qt::LeftButton, Qt::LeftButton);
    sendMouse(widget, QEvent::MouseButtonRelease, global, Qt::LeftButton, {});
}

void clickItem(QAbstractItemView& view, const QModelIndex& index) {
    if (!index.isValid()) {
        refuse(view, "has no such item");
    }
    reach(view);
    // Scrolling comes first, because the cell's rectangle is in viewport coordinates and changes
    // with it.
    view.scrollTo(index);
    const QRect cell = view.visualRect(index);
    const bool hasMark = index.data(Qt::CheckStateRole).isValid();
    clickAt(*view.viewport(), hasMark ? QPoint(cell.left() + kMarkCentre, cell.center().y()) : cell.center());
}

void clickCell(QAbstractItemView& view, int row, int column) {
    clickItem(view, view.model()->index(row, column));
}

void setChecked(QWidget& box, bool checked) {
    if (as<QAbstractButton>(box).isChecked() != checked) {
        click(box);
    }
}

void drag(QWidget& widget, QPoint from, QPoint to, Qt::MouseButton mouseButton,
          const std::function<void()>& beforeRelease) {
    reach(widget);
    const QPoint start = widget.mapToGlobal(from);
    const QPoint end = widget.mapToGlobal(to);
    sendMouse(widget, QEvent::MouseButtonPress, start, mouseButton, mouseButton);
    // A move changes no button, but the pressed one is still held. With the ends 10 pixels apart,
    // the widget sees the mouse at 5 and then at 10.
    sendMouse(widget, QEvent::MouseMove, (start + end) / 2, Qt::NoButton, mouseButton);
    sendMouse(widget, QEvent::MouseMove, end, Qt::NoButton, mouseButton);
    if (beforeRelease) {
        beforeRelease();
    }
    sendMouse(widget, QEvent::MouseButtonRelease, end, mouseButton, {});
}

void press(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    reach(widget);
    QTest::keyClick(&widget, key, modifiers);
}

void type(QWidget& field, const QString& text) {
    focus(field);
    if (auto* edit = qobject_cast<QDateTimeEdit*>(&field)) {
        typeSections(*edit, text);
        return;
    }
    // With everything selected, the first typed character replaces the old text. An empty text
    // types nothing, so Delete has to clear the field.
    press(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
        press(field, Qt::Key_Delete);
    }
    sendText(field, text);
}

void enter(QWidget& field, const QString& text) {
    type(field, text);
    if (auto* edit = qobject_cast<QDateTimeEdit*>(&field)) {
        // Tab in a date or time field goes from section to section, and leaves the field only from
        // the last one.
        edit->setCurrentSectionIndex(edit->sectionCount() - 1);
    }
    press(field, Qt::Key_Tab);
}

void choose(QWidget& list, const QString& text) {
    const int index = entries(list).indexOf(text);
    if (index < 0) {
        refuse(list, "offers no \"" + text + "\", only: " + entries(list).join(", "));
    }
    chooseIndex(list, index);
}

void chooseIndex(QWidget& list, int index) {
    const auto& box = as<QComboBox>(list);
    if (index < 0 || index >= box.count()) {
        refuse(list, QString("has no entry %1").arg(index));
    }
    focus(list);
    press(list, Qt::Key_F4);
    box.view()->setCurrentIndex(box.model()->index(index, 0));
    QTest::keyClick(box.view(), Qt::Key_Enter);
}

QStringList entries(const QWidget& list) {
    const auto& box = as<QComboBox>(list);
    QStringList texts;
    for (int index = 0; index < box.count(); ++index) {
        texts.append(box.itemText(index));
    }
    return texts;
}

void slide(QAbstractSlider& slider, int value) {
    focus(slider);
    while (slider.value() != value) {
        // Each press must bring the value closer, or the loop might never end. With a step of 5,
        // going from 0 to 3 first reaches 5 (distance 2), then falls back to 0 (distance 3) and is
        // refused.
        const int distance = std::abs(slider.value() - value);
        // Inverted controls swap the meaning of the arrow keys, so the comparison flips with them.
        press(slider, (slider.value() < value) != slider.invertedControls() ? Qt::Key_Up : Qt::Key_Down);
        if (std::abs(slider.value() - value) >= distance) {
            refuse(slider, QString("does not reach %1").arg(value));
        }
    }
}

QString shown(const QWidget& widget) {
    // Checkable buttons come first, because they have a text property too and would otherwise
    // answer with their caption.
    if (const auto* box = qobject_cast<const QAbstractButton*>(&widget); box != nullptr && box->isCheckable()) {
        return box->isChecked() ? "checked" : "unchecked";
    }
    for (const char* property : {"currentText", "text", "value"}) {
        if (const QVariant value = widget.property(property); value.isValid()) {
            return value.toString();
        }
    }
    refuse(widget, "shows no text");
}

bool waitFor(const std::function<bool()>& condition) {
    return eventually([&] {
        QApplication::processEvents();
        return condition();
    });
}

}  // namespace test
