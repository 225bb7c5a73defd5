// Pictures of windows, for a person to look at.
#pragma once

#include <QString>

class QWidget;

namespace test {

/// Writes the widget's window to screens/<name>.png in the build folder, and fails the test if a text is cut off in it.
void screenshot(QWidget& widget, const QString& name);

/// Fails the test if a widget below `root` has less height than it needs, or a button or label is cut off where no
/// scroll bar reaches it, or overlaps another, or if a view of widgets in its window scrolls sideways.
void expectUsable(const QWidget& root, const QString& name);

/// Whether the widget, which has the focus, looks otherwise than it does without it. Gives it the focus back.
bool showsFocus(QWidget& widget);

/// Moves the focus with Tab through the widgets below `root`, from the first, and fails the test where a widget that
/// takes it shows no focus, or it or the label of its row is not then wholly on show, or where Tab moves inside a view
/// of items instead of leaving it.
void expectTabKeepsLabelsInView(QWidget& root, const QString& name);

}  // namespace test
