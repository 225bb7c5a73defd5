// Reads a table as a test compares it.
#pragma once

#include <QTableWidget>
#include <string>
#include <vector>

namespace test {

/// Each row's cells, joined by "|".
using Rows = std::vector<std::string>;

inline Rows rowsOf(const QTableWidget& table) {
    Rows rows;
    for (int row = 0; row < table.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table.columnCount(); ++column) {
            cells << table.item(row, column)->text();
        }
        rows.push_back(cells.join('|').toStdString());
    }
    return rows;
}

}  // namespace test
