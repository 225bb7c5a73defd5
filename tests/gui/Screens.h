// Pictures of windows, for a person to look at.
#pragma once

#include <QString>

class QWidget;

namespace test {

/// Writes the widget's window to screens/<name>.png in the build folder, and fails the test if a text is cut off in it.
void screenshot(QWidget& widget, const QString& name);

}  // namespace test
