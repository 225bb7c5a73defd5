/*
 * Carries values between controls and a record. refresh() runs each binding's show function, or
 * empties the controls while the record is unread, and then settles which are enabled. In the
 * other direction a control's signal reaches edited(), which finishes pending typing, stores the
 * value and refreshes. Line edits take a path of their own: the event filter sees Return or a loss
 * of focus and calls commit(), which runs their finish functions. m_showing is set during a
 * refresh, so that signals caused by showing a value are not taken for edits.
 */
#include "bindings.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QTimeEdit>
#include <QValidator>
#include <memory>

#include "vexoMessageBox.h"

namespace {

/// QIntValidator lets 999 through on the way to 255; this one takes no key that leads past the maximum.
class UpToValidator : public QValidator {
public:
    UpToValidator(qint64 max, QObject* parent) : QValidator(parent), m_max(max) {}

    // Invalid makes the line edit drop the key. With a maximum of 255, "25" is taken, but a
    // further 9 would give 259 and is dropped. Empty text passes, so that the edit can be cleared
    // before a new number is typed. The digit test turns down "-5" and " 5", which toLongLong()
    // would accept.
    State validate(QString& text, int&) const override {
        bool isNumber = false;
        const qint64 value = text.toLongLong(&isNumber);
        const bool onlyDigits = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); });
        return text.isEmpty() || (onlyDigits && isNumber && value <= m_max) ? Acceptable : Invalid;
    }

private:
    qint64 m_max;
};

/// Whether the event ends the typing in a line edit. Its own context menu takes the focus too, and does not.
bool endsTyping(const QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<const QKeyEvent*>(event)->key();
        return key == Qt::Key_Return || key == Qt::Key_Enter;
    }
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
        // Switching to another window leaves the text pending; a later commit() picks it up.
        return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
    }
    return false;
}

// Searches nested layouts too, so a control inside a box layout in a grid cell is found through
// that cell's item.
bool holds(QLayoutItem* item, const QWidget* widget) {
    if (item->widget() == widget) {
        return true;
    }
    const QLayout* layout = item->layout();
    for (int index = 0; layout != nullptr && index < layout->count(); ++index) {
        if (holds(layout->itemAt(index), widget)) {
            return true;
        }
    }
    return false;
}

/// The label at the start of the control's row in a grid or form, below `layout`.
const QLabel* rowLabel(const QLayout& layout, const QWidget* control) {
    for (int index = 0; index < layout.count(); ++index) {
        QLayoutItem* item = layout.itemAt(index);
        if (!holds(item, control)) {
            continue;
        }
        const QLabel* label = nullptr;
        if (const auto* grid = qobject_cast<const QGridLayout*>(&layout)) {
            int row = 0;
            int column = 0;
            int rows = 0;
            int columns = 0;
            grid->getItemPosition(index, &row, &column, &rows, &columns);
            // A control in column 0 has nothing before it, and the cell at the start of a row may
            // be empty.
            QLayoutItem* first = column > 0 ? grid->itemAtPosition(row, 0) : nullptr;
            label = first != nullptr ? qobject_cast<const QLabel*>(first->widget()) : nullptr;
        } else if (const auto* form = qobject_cast<const QFormLayout*>(&layout)) {
            QWidget* const field = item->widget();
            // A form row's field can be a layout instead of a widget, and its label is then looked
            // up by that layout.
            label = qobject_cast<const QLabel*>(field != nullptr ? form->labelForField(field)
                                                                 : form->labelForField(item->layout()));
        }
        // The outermost label wins. Nested layouts are tried when this level has none, and the
        // search ends at the item that is the control itself.
        return label != nullptr || item->layout() == nullptr ? label : rowLabel(*item->layout(), control);
    }
    return nullptr;
}

/// What the form calls the control: the text of its buddy, or of the label that begins its row. Empty without one.
QString nameOf(const QWidget* control) {
    const QWidget* parent = control->parentWidget();
    const QLabel* label = nullptr;
    // A buddy is looked for in the whole window and takes precedence over the label that starts
    // the row.
    for (const QLabel* candidate : control->window()->findChildren<QLabel*>()) {
        if (candidate->buddy() == control) {
            label = candidate;
            break;
        }
    }
    if (label == nullptr && parent != nullptr && parent->layout() != nullptr) {
        label = rowLabel(*parent->layout(), control);
    }
    // "&Port:" becomes "Port": the mnemonic mark goes first, then the colon.
    QString name = label != nullptr ? label->text().remove('&').trimmed() : QString();
    while (name.endsWith(':') || name.endsWith(QChar(0xFF1A))) {  // a full-width colon too
        name.chop(1);
    }
    return name.trimmed();
}

QString rangeMessage(const QWidget* control, qint64 min, qint64 max) {
    const QString name = nameOf(control);
    return name.isEmpty()
               ? QCoreApplication::translate("Bindings", "Enter a number from %1 to %2").arg(min).arg(max)
               : QCoreApplication::translate("Bindings", "%1 takes a number from %2 to %3").arg(name).arg(min).arg(max);
}

// Dynamic property that holds a spin box's value while it is blank. Its presence also marks the
// box as blanked.
constexpr char kValueBeforeBlank[] = "valueBeforeBlank";

/// Leaves the control showing no value, and tells nobody.
void blankWidget(QWidget* widget) {
    // m_showing holds back only the bindings; other slots connected to the widget must not hear of
    // the blanking either.
    const QSignalBlocker quiet(widget);
    if (auto* list = qobject_cast<QComboBox*>(widget)) {
        list->setCurrentIndex(-1);
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->clear();
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget); button != nullptr && button->isCheckable()) {
        // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is
        // lifted for that moment.
        const bool exclusive = button->autoExclusive();
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(exclusive);
    } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget)) {
        // Only its special text shows nothing for long, and only at its minimum. It keeps the value it showed.
        if (!spin->property(kValueBeforeBlank).isValid()) {
            // Saved on the first blanking only. refresh() may run again while the record is
            // unread, and would then save the minimum in place of the real value. Number boxes
            // have a "value" property, date and time edits "dateTime".
            spin->setProperty(kValueBeforeBlank,
                              spin->property("value").isValid() ? spin->property("value") : spin->property("dateTime"));
        }
        // A single space, because an empty special text would turn the feature off and show the
        // minimum.
        spin->setSpecialValueText(" ");
        if (auto* moment = qobject_cast<QDateTimeEdit*>(spin)) {
            moment->setDateTime(moment->minimumDateTime());
        } else if (auto* number = qobject_cast<QSpinBox*>(spin)) {
            number->setValue(number->minimum());
        }
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(widget)) {
        slider->setValue(slider->minimum());
    }
}

/// Gives a spin box back the value that it showed, so that one kept while the record is shown stays the same.
void unblankWidget(QWidget* widget) {
    auto* spin = qobject_cast<QAbstractSpinBox*>(widget);
    if (spin == nullptr || !spin->property(kValueBeforeBlank).isValid()) {
        return;
    }
    const QSignalBlocker quiet(spin);
    // Otherwise a value equal to the minimum would still show as blank.
    spin->setSpecialValueText({});
    if (auto* moment = qobject_cast<QDateTimeEdit*>(spin)) {
        // time() leaves its edit alone when the stored time is invalid, so the former time has to
        // be back before show runs.
        moment->setDateTime(spin->property(kValueBeforeBlank).toDateTime());
    } else if (auto* number = qobject_cast<QSpinBox*>(spin)) {
        number->setValue(spin->property(kValueBeforeBlank).toInt());
    }
    // An invalid value removes the property, so that the next blanking saves afresh.
    spin->setProperty(kValueBeforeBlank, {});
}

}  // namespace

// A length limit counts characters, and a field counts bytes. A form may allow fewer.
void limitToField(QLineEdit* edit, const TextField& field) {
    // Lowers the form's limit but never raises it: with 16 in the form and a capacity of 32, it
    // stays 16.
    edit->setMaxLength(std::min(edit->maxLength(), static_cast<int>(field.capacity())));
    // textEdited is not emitted by setText(), so the correction does not call itself.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, field](const QString& text) {
        const QString fitting = field.fitting(text);
        if (fitting != text) {
            // setText() moves the cursor to the end and clears the modified flag. The flag must be
            // set again, or typed() would take the text for untouched and not store it.
            const int cursor = edit->cursorPosition();
            edit->setText(fitting);
            edit->setCursorPosition(cursor);
            edit->setModified(true);
        }
    });
}

void showValueAsToolTip(QAbstractSlider* slider) {
    const auto show = [slider](int value) { slider->setToolTip(QString::number(value)); };
    // valueChanged reports changes alone, so the initial value is shown by hand.
    show(slider->value());
    QObject::connect(slider, &QAbstractSlider::valueChanged, slider, show);
}

Binding& Binding::enabledIf(Condition condition) {
    // Conditions add up: a second call narrows the first instead of replacing it, and the earlier
    // one is asked first.
    m_condition = m_condition ? [first = m_condition, condition] { return first() && condition(); } : condition;
    return *this;
}

Binding& Binding::refusedWith(const QString& message) {
    m_refusal = message;
    return *this;
}

Binding& Binding::blankedBy(std::function<void()> blank) {
    m_blank = std::move(blank);
    return *this;
}

Bindings::Bindings(QWidget* owner, Binding::Condition ready) : m_owner(owner), m_ready(std::move(ready)) {}

Binding& Bindings::add(QWidget* widget, std::function<void()> show, std::function<void(qint64)> store) {
    // The signal handlers keep a reference to the binding. A deque leaves its elements in place
    // when it grows at the end; a vector would move them and leave those references dangling.
    Binding& binding = m_bindings.emplace_back();
    binding.m_widget = widget;
    binding.m_show = std::move(show);
    binding.m_store = std::move(store);
    return binding;
}

Binding& Bindings::check(QAbstractButton* box, NumberField field) {
    // The getter is reduced to 0 or 1 to suit the comparison with `on`. A stored 2 shows as
    // checked and stays 2 until the box is clicked.
    return check(box, {[get = field.get] { return get() != 0; }, field.set}, 1, 0);
}

Binding& Bindings::check(QAbstractButton* box, NumberField field, qint64 on, qint64 off) {
    Binding& binding = add(
        box, [box, get = field.get, on] { box->setChecked(get() == on); }, field.set);
    // clicked comes from the operator, not from setChecked(). The handler looks up m_store when it
    // runs, so a later storedBy() takes effect.
    connect(box, &QAbstractButton::clicked, this,
            [this, &binding, on, off](bool checked) { edited(binding, checked ? on : off); });
    return binding;
}

Binding& Bindings::choice(QComboBox* list, const NumberField& field, std::function<qint64(int)> valueAt) {
    // The first matching item wins. An item value of -1 matches a field that reads 4294967295, as
    // both have the same 32 bits.
    const auto storedIndex = [list, valueAt, get = field.get] {
        for (int index = 0; index < list->count(); ++index) {
            // Compared as 32 bits, so that it does not matter whether item and field agree on having a sign.
            if (static_cast<quint32>(valueAt(index)) == static_cast<quint32>(get())) {
                return index;
            }
        }
        return -1;
    };
    Binding& binding = add(
        list, [list, storedIndex] { list->setCurrentIndex(storedIndex()); }, field.set);
    connect(list, qOverload<int>(&QComboBox::activated), this, [this, &binding, valueAt, storedIndex](int index) {
        // Compared with the record, not with the list. If no item fits the stored value the index
        // is -1, and any pick is stored.
        if (index != storedIndex()) {  // picking the item on show again is no change
            edited(binding, valueAt(index));
        }
    });
    return binding;
}

Binding& Bindings::listIndex(QComboBox* list, NumberField field, int first) {
    // With `first` 1, the item at index 3 stands for 4.
    return choice(list, field, [first](int index) { return first + index; });
}

Binding& Bindings::listData(QComboBox* list, NumberField field) {
    // The data is read at each use, so the list may be refilled after it is bound.
    return choice(list, field, [list](int index) { return list->itemData(index).toLongLong(); });
}

Binding& Bindings::slider(QAbstractSlider* slider, NumberField field) {
    const auto show = [slider, get = field.get] {
        // A stored 300 on a slider that ends at 255 shows as 255, while the record keeps 300 until
        // the slider is moved.
        slider->setValue(static_cast<int>(qBound<qint64>(slider->minimum(), get(), slider->maximum())));
    };
    Binding& binding = add(slider, show, field.set);
    connect(slider, &QAbstractSlider::valueChanged, this, [this, &binding](int value) { edited(binding, value); });
    return binding;
}

Binding& Bindings::spin(QSpinBox* box, NumberField field) {
    // Bounded as the box itself would bound it, so that a stored value outside the range does not
    // look like an edit when Return is pressed.
    const auto stored = [box, get = field.get] {
        return static_cast<int>(qBound<qint64>(box->minimum(), get(), box->maximum()));
    };
    const auto show = [box, stored] {
        if (stored() != box->value()) {  // setting it again would disturb the typing
            box->setValue(stored());
        }
    };
    Binding& binding = add(box, show, field.set);
    connect(box, qOverload<int>(&QSpinBox::valueChanged), this, [this, &binding, stored](int value) {
        if (value != stored()) {  // Return announces a change even when there is none
            edited(binding, value);
        }
    });
    return binding;
}

Binding& Bindings::time(QTimeEdit* edit, std::function<QTime()> get, std::function<void(QTime)> set) {
    // Shared by both functions below: show notes the time on display, and store compares against
    // it.
    const auto shown = std::make_shared<QTime>();
    const auto show = [edit, shown, get = std::move(get)] {
        if (const QTime stored = get(); stored.isValid() && stored != edit->time()) {
            // The edit may bring the time into its own range, so what it really shows is read back
            // afterwards.
            edit->setTime(stored);
        }
        *shown = edit->time();
    };
    const auto store = [edit, shown, set = std::move(set)] {
        if (edit->time() != *shown) {  // Return announces a change even when there is none
            set(edit->time());
        }
    };
    return custom(edit, &QTimeEdit::timeChanged, show, store);
}

Binding& Bindings::typed(QLineEdit* edit, std::function<QString()> text, std::function<void(qint64)> store,
                         std::function<void(Binding&)> finish) {
    // Added without a show function at first, because the functions set below need a reference to
    // the finished binding.
    Binding& binding = add(edit, {}, std::move(store));
    binding.m_show = [&binding, edit, text = std::move(text)] {
        // Setting the same text again would move the cursor and drop the undo history.
        if (edit->text() != text()) {
            edit->setText(text());
        }
        edit->setModified(false);
        binding.m_shownText = edit->text();
    };
    binding.m_finishTyping = [&binding, edit, finish = std::move(finish)] {
        // Text that was typed and then put back as it was counts as unchanged.
        const bool changed = edit->isModified() && edit->text() != binding.m_shownText;
        if (changed) {
            edit->setModified(false);  // a refusal's message box moves the focus, which comes back here
            finish(binding);
        }
        // True for a refused text as well, so that the caller refreshes and the stored value
        // replaces it.
        return changed;
    };
    edit->installEventFilter(this);
    return binding;
}

Binding& Bindings::typedNumber(QLineEdit* edit, const NumberField& field, qint64 mostTyped,
                               std::function<void(Binding&)> finish) {
    edit->setValidator(new UpToValidator(mostTyped, edit));
    return typed(
        edit, [get = field.get] { return QString::number(get()); }, field.set, std::move(finish));
}

Binding& Bindings::number(QLineEdit* edit, NumberField field, qint64 min, qint64 max) {
    return typedNumber(edit, field, max, [this, edit, min, max](Binding& binding) {
        bool isNumber = false;
        const qint64 value = edit->text().toLongLong(&isNumber);
        // The validator cannot stop a number below `min`, since "5" may be on its way to "50".
        // That and an empty edit are caught here.
        if (isNumber && value >= min && value <= max) {
            binding.m_store(value);
        } else {
            refuse(binding.m_refusal.isEmpty() ? rangeMessage(edit, min, max) : binding.m_refusal);
        }
    });
}

Binding& Bindings::clampedNumber(QLineEdit* edit, NumberField field, qint64 min, qint64 max) {
    // For a `max` of 300 this is 999, so three digits can be typed and 999 is stored as 300. An
    // empty edit reads as 0, which becomes `min` if that is higher.
    const qint64 allNines = QString(QString::number(max).size(), '9').toLongLong();
    return typedNumber(edit, field, allNines, [edit, min, max](Binding& binding) {
        binding.m_store(qBound(min, edit->text().toLongLong(), max));
    });
}

Binding& Bindings::text(QLineEdit* edit, TextField field) {
    limitToField(edit, field);
    const auto shown = [field] { return field.get(); };
    const auto store = [edit, field](qint64) { field.set(edit->text()); };
    // The 0 is a filler: store takes the text from the edit itself.
    return typed(edit, shown, store, [](Binding& binding) { binding.m_store(0); });
}

Binding& Bindings::action(QAbstractButton* button) {
    // There is no show function, so refresh() only enables or disables the button. The public
    // overload supplies m_store.
    Binding& binding = add(button, {}, {});
    connect(button, &QAbstractButton::clicked, this, [this, &binding] { edited(binding, 0); });
    return binding;
}

Binding& Bindings::display(QWidget* widget, std::function<void()> show) {
    return add(widget, std::move(show), {});
}

Binding& Bindings::readout(QLineEdit* edit, std::function<QString()> text) {
    return display(edit, [edit, text = std::move(text)] { edit->setText(text()); }).enabledIf([] { return false; });
}

void Bindings::enabledBy(QAbstractButton* box, std::initializer_list<QWidget*> controls) {
    // Reaches only controls that are bound already, so call it after adding them.
    for (Binding& binding : m_bindings) {
        if (std::find(controls.begin(), controls.end(), binding.m_widget) != controls.end()) {
            binding.enabledIf([box] { return box->isChecked(); });
        }
    }
}

void Bindings::refresh() {
    // Puts back the former value at the end, so a refresh within a refresh does not clear the flag
    // too early.
    const QScopedValueRollback showing(m_showing, true);
    const bool ready = isReady();
    for (const Binding& binding : m_bindings) {
        if (!binding.m_show && !binding.m_blank) {
            continue;  // a list that picks what is on show, or a button
        }
        if (!ready) {
            binding.m_blank ? binding.m_blank() : blankWidget(binding.m_widget);
        } else if (binding.m_show) {
            // After a blank spell, spin boxes first get back their old value, and only then does
            // show compare it with the record.
            if (m_emptied) {
                unblankWidget(binding.m_widget);
            }
            binding.m_show();
        }
    }
    m_emptied = !ready;
    // Only now, since a condition may look at any other control.
    for (const Binding& binding : m_bindings) {
        binding.m_widget->setEnabled(ready && (!binding.m_condition || binding.m_condition()));
    }
}

bool Bindings::finishTyping() {
    bool finished = false;
    for (const Binding& binding : m_bindings) {
        // The call stands before `|| finished` on purpose. The other way round, the first finished
        // edit would keep the remaining ones from being stored.
        finished = (binding.m_finishTyping && binding.m_finishTyping()) || finished;
    }
    return finished;
}

bool Bindings::commit() {
    m_refused = false;
    // With an unread record there is nothing to store, and the result is true.
    if (!m_showing && isReady() && finishTyping()) {
        refresh();
    }
    return !m_refused;
}

void Bindings::refuse(const QString& message) {
    if (!message.isEmpty()) {
        const char* context = m_owner->metaObject()->className();
        QVexoMessageBox::information(m_owner, QCoreApplication::translate(context, "error"), message);
    }
    // Set after the message box has closed. The box moves the focus, which can lead to a nested
    // commit() that clears the flag.
    m_refused = true;
}

void Bindings::edited(Binding& binding, qint64 value) {
    if (m_showing || !isReady()) {
        return;
    }
    // Typed text goes into the record first, so that a slot run by m_store finds it there. The
    // refresh comes last because the store may change what other controls show or whether they are
    // enabled.
    finishTyping();
    binding.m_store(value);
    refresh();
}

bool Bindings::eventFilter(QObject*, QEvent* event) {
    // A refused Return must not go on to press the dialog's default button.
    return endsTyping(event) && !commit() && event->type() == QEvent::KeyPress;
}
