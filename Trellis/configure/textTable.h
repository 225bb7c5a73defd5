// Tables that only show texts, a record to a row.
#pragma once

#include <QStringList>
#include <initializer_list>

class QTableWidget;
class QWidget;

/// A column width that follows the widest text on show.
constexpr int kFitsItsTexts = 0;

struct TextColumn {
    QString title;
    int width;  ///< In pixels, or kFitsItsTexts.
};

/// An empty table that cannot be edited and selects whole rows. Its last column takes the room that is left.
QTableWidget* newTextTable(QWidget* parent, std::initializer_list<TextColumn> columns);

/// Gives an existing row new cells, from the first column on.
void setRowTexts(QTableWidget& table, int row, const QStringList& texts,
                 Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
