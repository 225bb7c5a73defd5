// Check boxes numbered from 1, eight to a row unless asked otherwise: how dialogs offer channels, alarm inputs and
// alarm outputs.
#pragma once

#include <QList>
#include <cstdint>

class QCheckBox;
class QGridLayout;
class QWidget;

/// A view of the boxes; the widgets belong to the grid's parent.
class NumberedBoxes {
public:
    /// Adds `count` unchecked boxes to `grid`, `columns` to a row. `objectName` holds "%1" for the box's index. In the
    /// tab order the boxes follow `previous`.
    void build(QGridLayout& grid, int count, const QString& objectName, QWidget* previous, int columns = 8);

    const QList<QCheckBox*>& boxes() const { return m_boxes; }

    /// False when there is no box.
    bool allChecked() const;
    void setAllChecked(bool checked);

    /// Checks each box whose flag is not 0. `flags` holds a byte for every box.
    void load(const uint8_t* flags);
    /// Writes 1 or 0 over the flags that their boxes contradict, and leaves the others as they are.
    void store(uint8_t* flags) const;

private:
    QList<QCheckBox*> m_boxes;
};
