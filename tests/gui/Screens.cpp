#include "gui/Screens.h"

#include <gtest/gtest.h>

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

void expectNothingCutOff(const QWidget& window, const QString& name) {
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        const int width = widget->isVisible() && widget->window() == &window ? neededWidth(*widget) : 0;
        if (width > 0 && (widget->width() < width || widget->height() < widget->fontMetrics().ascent())) {
            ADD_FAILURE() << name.toStdString() << ": \"" << widget->property("text").toString().toStdString()
                          << "\" is cut off";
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
