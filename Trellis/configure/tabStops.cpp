#include "tabStops.h"

#include <QAbstractItemView>
#include <QScrollArea>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace {

/// The view of items whose cells hold the widget, if it is one of their controls.
QAbstractItemView* cellOwner(const QWidget& widget) {
    const QWidget* viewport = widget.parentWidget();
    auto* view = viewport != nullptr ? qobject_cast<QAbstractItemView*>(viewport->parentWidget()) : nullptr;
    return view != nullptr && view->viewport() == viewport ? view : nullptr;
}

/// Whether the widget takes the focus as a control of its own, and not as a part of the control that holds it (the
/// field of a spin box, say).
bool isControl(const QWidget& widget, const QWidget& page) {
    if (widget.focusPolicy() == Qt::NoFocus || widget.window() != page.window()) {
        return false;
    }
    if (cellOwner(widget) != nullptr) {
        return true;
    }
    for (const QWidget* outer = widget.parentWidget(); outer != &page; outer = outer->parentWidget()) {
        if (outer->focusPolicy() != Qt::NoFocus) {
            return false;
        }
    }
    return true;
}

struct Stop {
    QWidget* widget;
    QRect place;  ///< In the page's coordinates.
};

}  // namespace

void orderTabStops(QWidget& page) {
    std::vector<Stop> stops;
    for (QWidget* widget : page.findChildren<QWidget*>()) {
        if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
            view->setTabKeyNavigation(false);
        } else if (auto* scroller = qobject_cast<QScrollArea*>(widget)) {
            scroller->setFocusPolicy(Qt::NoFocus);
        }
        if (cellOwner(*widget) != nullptr && (widget->focusPolicy() & Qt::TabFocus) != 0) {
            widget->setFocusPolicy(Qt::ClickFocus);
        }
        if (widget->isVisibleTo(&page) && isControl(*widget, page)) {
            stops.push_back({widget, QRect(widget->mapTo(&page, QPoint()), widget->size())});
        }
    }

    std::stable_sort(stops.begin(), stops.end(),
                     [](const Stop& a, const Stop& b) { return a.place.top() < b.place.top(); });
    for (auto row = stops.begin(); row != stops.end();) {
        const int bottom = row->place.bottom();
        const auto next =
            std::find_if(row, stops.end(), [bottom](const Stop& stop) { return stop.place.center().y() > bottom; });
        std::stable_sort(row, next, [](const Stop& a, const Stop& b) { return a.place.left() < b.place.left(); });
        row = next;
    }
    for (std::size_t index = 1; index < stops.size(); ++index) {
        QWidget::setTabOrder(stops[index - 1].widget, stops[index].widget);
    }
}
