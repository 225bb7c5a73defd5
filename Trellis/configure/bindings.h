// Ties the controls of a page or dialog to the fields they edit.
//
// Showing a record never writes it: a field is stored only when the operator changes its control, and afterwards every
// control shows what the record then holds. A stored value that a control cannot show therefore stays as it is.
#pragma once

#include <QObject>
#include <deque>
#include <functional>
#include <initializer_list>

#include "recordField.h"

class QAbstractButton;
class QAbstractSlider;
class QComboBox;
class QLineEdit;
class QSpinBox;
class QTime;
class QTimeEdit;
class QWidget;

/// Lets no more be typed into the edit than the field holds.
void limitToField(QLineEdit* edit, const TextField& field);

/// Keeps the slider's value in its tool tip.
void showValueAsToolTip(QAbstractSlider* slider);

/// One control and its field.
class Binding {
public:
    using Condition = std::function<bool()>;

    /// Keeps the control disabled while the condition does not hold.
    Binding& enabledIf(Condition condition);

    /// Leaves storing to a slot of the owner, for a field with rules of its own. A slot that takes a number is given
    /// the value that would have been stored.
    template <class Owner>
    Binding& storedBy(Owner* owner, void (Owner::*slot)()) {
        m_store = [owner, slot](qint64) { (owner->*slot)(); };
        return *this;
    }
    template <class Owner, class Value>
    Binding& storedBy(Owner* owner, void (Owner::*slot)(Value)) {
        m_store = [owner, slot](qint64 value) { (owner->*slot)(static_cast<Value>(value)); };
        return *this;
    }

    /// For a typed number: what the operator is told when it is out of range. Without it they are told the range.
    Binding& refusedWith(const QString& message);

    /// What empties the control while its record is unread. Without it a list shows no item, an edit no text and a
    /// box no tick; other widgets stay as they are.
    Binding& blankedBy(std::function<void()> blank);

private:
    friend class Bindings;

    QWidget* m_widget = nullptr;
    std::function<void()> m_show;
    std::function<void(qint64)> m_store;
    std::function<void()> m_blank;
    Condition m_condition;
    QString m_refusal;
    std::function<bool()> m_finishTyping;  ///< Line edits only. False when nothing was typed.
    QString m_shownText;
};

class Bindings : public QObject {
public:
    /// While `ready` does not hold, because the record is unread, every bound control is disabled, shows nothing and
    /// stores nothing. `owner` is the parent of message boxes.
    explicit Bindings(QWidget* owner, Binding::Condition ready = {});

    /// Checked for any value but 0; stores 1 or 0.
    Binding& check(QAbstractButton* box, NumberField field);
    /// Checked for the value `on` only.
    Binding& check(QAbstractButton* box, NumberField field, qint64 on, qint64 off);

    /// The items stand for `first`, `first` + 1 and so on. Any other value selects no item.
    Binding& listIndex(QComboBox* list, NumberField field, int first = 0);
    /// The items carry their values as item data.
    Binding& listData(QComboBox* list, NumberField field);

    Binding& slider(QAbstractSlider* slider, NumberField field);
    Binding& spin(QSpinBox* box, NumberField field);
    /// While `get` gives no valid time, the edit keeps the one it has.
    Binding& time(QTimeEdit* edit, std::function<QTime()> get, std::function<void(QTime)> set);

    // A line edit is stored when the operator leaves it or presses Return, and before anything else is stored.

    /// A decimal number. Nothing above `max` can be typed; an empty edit or a number below `min` is refused, and the
    /// operator told why.
    Binding& number(QLineEdit* edit, NumberField field, qint64 min, qint64 max);
    /// A decimal number of no more digits than `max`, which is brought into the range. An empty edit counts as 0.
    Binding& clampedNumber(QLineEdit* edit, NumberField field, qint64 min, qint64 max);
    /// Text in the field's encoding. No more can be typed than the field holds.
    Binding& text(QLineEdit* edit, TextField field);

    /// A button whose slot works on the record, such as one that opens an editor.
    template <class Owner>
    Binding& action(QAbstractButton* button, Owner* owner, void (Owner::*slot)()) {
        return action(button).storedBy(owner, slot);
    }

    /// A widget that only shows something, or, without `show`, that is only enabled and disabled with the others.
    Binding& display(QWidget* widget, std::function<void()> show = {});

    /// A line edit that shows a text and is never enabled.
    Binding& readout(QLineEdit* edit, std::function<QString()> text);

    /// Any other editor: `store` runs when `changed` is emitted other than by `show`.
    template <class Editor, class Signal>
    Binding& custom(Editor* editor, Signal changed, std::function<void()> show, std::function<void()> store) {
        Binding& binding = add(editor, std::move(show), [store = std::move(store)](qint64) { store(); });
        connect(editor, changed, this, [this, &binding] { edited(binding, 0); });
        return binding;
    }

    /// Keeps these bound controls disabled while `box`, which is bound too, is unchecked.
    void enabledBy(QAbstractButton* box, std::initializer_list<QWidget*> controls);

    /// Shows the record in every control, and enables those that may be used. Unread, it empties and disables them.
    void refresh();

    /// Stores a text that is still being typed. False when it was refused with a message, after which the Save or the
    /// "OK" that asked must not go on.
    bool commit();

    /// For a slot that turns a value down: tells the operator, unless `message` is empty because that is done already.
    void refuse(const QString& message = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Binding& add(QWidget* widget, std::function<void()> show, std::function<void(qint64)> store);
    Binding& action(QAbstractButton* button);
    /// `valueAt` gives the value that an item of the list stands for.
    Binding& choice(QComboBox* list, const NumberField& field, std::function<qint64(int)> valueAt);
    /// `finish` checks a changed text, and hands it to the binding's `m_store` unless it refuses it.
    Binding& typed(QLineEdit* edit, std::function<QString()> text, std::function<void(qint64)> store,
                   std::function<void(Binding&)> finish);
    Binding& typedNumber(QLineEdit* edit, const NumberField& field, qint64 mostTyped,
                         std::function<void(Binding&)> finish);
    bool finishTyping();
    void edited(Binding& binding, qint64 value);
    bool isReady() const { return !m_ready || m_ready(); }

    QWidget* m_owner;
    Binding::Condition m_ready;
    std::deque<Binding> m_bindings;
    bool m_showing = false;
    bool m_refused = false;
    bool m_emptied = false;  ///< The controls show nothing.
};
