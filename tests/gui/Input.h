// Finding widgets, and working them as an operator does: with key and mouse events.
//
// What an operator could not do, such as clicking a hidden or disabled widget, throws and so fails the test.
#pragma once

#include <QWidget>
#include <functional>
#include <iosfwd>

class QAbstractButton;
class QAbstractItemView;
class QAbstractSlider;
class QComboBox;
class QModelIndex;

/// Lets a failed comparison show its texts.
void PrintTo(const QString& text, std::ostream* out);

namespace test {

/// The widget of that object name and class below `root`. Of several, a visible one.
QWidget& findWidget(const QWidget& root, const QString& name, const QMetaObject& type);

template <class Widget = QWidget>
Widget& find(const QWidget& root, const QString& name) {
    return static_cast<Widget&>(findWidget(root, name, Widget::staticMetaObject));
}

/// The button or check box with that text below `root`. Of several, a visible one.
QAbstractButton& button(const QWidget& root, const QString& text);

/// Clicks the middle of a widget, or the mark of a check box or radio button.
void click(QWidget& widget);
void clickAt(QWidget& widget, QPoint position, Qt::MouseButton mouseButton = Qt::LeftButton);
void doubleClickAt(QWidget& widget, QPoint position);

/// Clicks a cell of a table, list or tree; the check mark, if the cell has one.
void clickItem(QAbstractItemView& view, const QModelIndex& index);
void clickCell(QAbstractItemView& view, int row, int column = 0);

/// Clicks a check box or radio button, unless it already is as wanted.
void setChecked(QWidget& box, bool checked = true);

/// Presses at `from`, moves in two steps and releases at `to`. `beforeRelease` can look at the drag in progress.
void drag(QWidget& widget, QPoint from, QPoint to, Qt::MouseButton mouseButton = Qt::LeftButton,
          const std::function<void()>& beforeRelease = {});

void press(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {});

/// Types over the text of a line edit, spin box or editable list, or over the sections of a date or time ("08:30").
/// The focus stays in the field.
void type(QWidget& field, const QString& text);

/// Types, then leaves the field with Tab.
void enter(QWidget& field, const QString& text);

/// Opens a drop-down list and picks an entry.
void choose(QWidget& list, const QString& text);
void chooseIndex(QWidget& list, int index);

/// The texts of a drop-down list.
QStringList entries(const QWidget& list);

/// Moves a slider or scroll bar to the value with the arrow keys.
void slide(QAbstractSlider& slider, int value);

/// What the widget shows: its text, the current entry of a list, or "checked" / "unchecked" for a box.
QString shown(const QWidget& widget);

/// Runs the event loop until the condition holds. False only after a limit that a passing test never reaches.
[[nodiscard]] bool waitFor(const std::function<bool()>& condition);

}  // namespace test
