// Tables that only show texts, a record to a row.
#pragma once

#include <QStringList>
#include <initializer_list>

class QTableWidget;
class QWidget;

struct TextColumn {
    QString title;
    int width;
};

/// An empty table that cannot be edited and selects whole rows. Its last column takes the room that is left.
QTableWidget* newTextTable(QWidget* parent, std::initializer_list<TextColumn> columns);

/// Gives an existing row new cells, from the first column on.
void setRowTexts(QTableWidget& table, int row, const QStringList& texts,
                 Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
