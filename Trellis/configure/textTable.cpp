#include "textTable.h"

#include <QHeaderView>
#include <QTableWidget>

QTableWidget* newTextTable(QWidget* parent, std::initializer_list<TextColumn> columns) {
    auto* table = new QTableWidget(0, static_cast<int>(columns.size()), parent);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setTabKeyNavigation(false);
    table->setWordWrap(false);
    table->verticalHeader()->setHighlightSections(false);
    table->horizontalHeader()->setHighlightSections(false);

    int index = 0;
    for (const TextColumn& column : columns) {
        table->setHorizontalHeaderItem(index, new QTableWidgetItem(column.title));
        if (column.width == kFitsItsTexts) {
            table->horizontalHeader()->setSectionResizeMode(index, QHeaderView::ResizeToContents);
        } else {
            table->setColumnWidth(index, column.width);
        }
        ++index;
    }
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

void setRowTexts(QTableWidget& table, int row, const QStringList& texts, Qt::Alignment alignment) {
    for (int column = 0; column < texts.size(); ++column) {
        auto* cell = new QTableWidgetItem(texts[column]);
        cell->setTextAlignment(static_cast<int>(alignment));
        table.setItem(row, column, cell);
    }
}
