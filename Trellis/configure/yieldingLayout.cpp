#include "yieldingLayout.h"

#include <QEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <algorithm>

namespace {

/// Sets the sides of the layout of the scroller's widget whenever the view or what the widget holds changes.
class SideRoom : public QObject {
public:
    SideRoom(QScrollArea& scroller, int side) : QObject(&scroller), m_scroller(scroller), m_side(side) {
        scroller.viewport()->installEventFilter(this);
        scroller.widget()->installEventFilter(this);
    }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest) {
            fit();
        }
        return false;
    }

private:
    void fit() {
        QLayout* pages = m_scroller.widget()->layout();
        if (pages == nullptr) {
            return;
        }
        QLayout& layout = *pages;
        QMargins margins = layout.contentsMargins();
        const int page = layout.minimumSize().width() - margins.left() - margins.right();
        const int side = std::clamp((m_scroller.viewport()->width() - page) / 2, 0, m_side);
        if (side != margins.left() || side != margins.right()) {
            margins.setLeft(side);
            margins.setRight(side);
            layout.setContentsMargins(margins);
        }
    }

    QScrollArea& m_scroller;
    const int m_side;
};

}  // namespace

void letColumnsYield(QWidget& page) {
    for (QGridLayout* grid : page.findChildren<QGridLayout*>()) {
        // A dialog that the page keeps has a size of its own.
        if (grid->parentWidget() == nullptr || grid->parentWidget()->window() != page.window()) {
            continue;
        }
        for (int column = 0; column < grid->columnCount(); ++column) {
            const int width = grid->columnMinimumWidth(column);
            if (width > 0) {
                grid->setColumnMinimumWidth(column, 0);
                // It takes no height, so the row keeps its own.
                grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Preferred, QSizePolicy::Minimum), 0, column);
            }
        }
    }
}

void keepSideRoom(QScrollArea& scroller, int side) {
    new SideRoom(scroller, side);
}

void holdPath(QLineEdit& field) {
    // Its usual width, which does not follow its text, is the least that it takes: the columns beside it give way
    // first, so that the end of a path is not shown a few letters at a time.
    field.setMinimumWidth(field.sizeHint().width());
    QObject::connect(&field, &QLineEdit::textChanged, &field, &QLineEdit::setToolTip);
}
