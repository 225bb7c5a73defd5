#include "rowStates.h"

#include <QEvent>
#include <QWidget>

#include "trellis.h"

namespace {

/// Puts a widget into a state, and back into it after each event that announces a change.
class Keeper : public QObject {
public:
    using Restore = void (*)(QWidget*);

    Keeper(QWidget* widget, QEvent::Type change, Restore restore)
        : QObject(widget), m_change(change), m_restore(restore) {
        restore(widget);
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == m_change) {
            m_restore(static_cast<QWidget*>(watched));
        }
        return false;
    }

private:
    QEvent::Type m_change;
    Restore m_restore;
};

void apply(Visibility state, std::initializer_list<QWidget*> widgets) {
    for (QWidget* widget : widgets) {
        if (state == Visibility::kHidden) {
            withdrawWidget(widget);
        } else if (state == Visibility::kDisabled) {
            lockWidget(widget);
        }
    }
}

}  // namespace

void applyRowStates(const CSys_D& device, uint32_t type, Entries entries, std::initializer_list<RowState> rows) {
    for (const Ability& entry : device.m_abilities) {
        if (entry.AbilityType != type) {
            continue;
        }
        for (const RowState& row : rows) {
            apply(visibilityAt(entry.*row.word, row.firstBit), row.widgets);
        }
        if (entries == Entries::kFirst) {
            return;
        }
    }
}

void hideRows(const CSys_D& device, uint32_t type, std::initializer_list<RowState> rows) {
    const Ability* entry = device.findAbility(type);
    for (const RowState& row : rows) {
        if (entry != nullptr && visibilityAt(entry->*row.word, row.firstBit) == Visibility::kHidden) {
            withdrawWidgets(row.widgets);
        }
    }
}

void lockWidget(QWidget* widget) {
    new Keeper(widget, QEvent::EnabledChange, [](QWidget* kept) { kept->setEnabled(false); });
}

void withdrawWidget(QWidget* widget) {
    new Keeper(widget, QEvent::ShowToParent, [](QWidget* kept) { kept->hide(); });
}

void withdrawWidgets(std::initializer_list<QWidget*> widgets) {
    apply(Visibility::kHidden, widgets);
}
