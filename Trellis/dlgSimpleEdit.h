// A general form of labelled editors.
#pragma once

#include <QList>

#include "vexowidget.h"

class QGridLayout;

/// A form of labelled editors, one row per item. `exec()` returns 1 after "OK", otherwise 0.
class DlgSimpleEdit : public VexoWidget {
    Q_OBJECT

public:
    /// Any other type shows a line edit whose text is not written back.
    enum EditType { kText = 0, kNumber = 1, kPort = 2, kPassword = 3, kProgress = 4, kCheck = 6, kTime = 7 };

    struct EditItem {
        QString label;
        int maxLength = 0;
        int type = kText;
        QString checkText;
        QString value;  ///< Replaced by the edited value on "OK".
    };

    explicit DlgSimpleEdit(QWidget* parent = nullptr);

    /// Builds the rows; call it once. `items` must outlive the dialog's run. Returns 0.
    int setContent(const QString& title, QList<EditItem>& items);

private slots:
    void OK_clicked();
    void Cancel_clicked();

private:
    QList<EditItem>* m_items = nullptr;
    QList<QWidget*> m_editors;
    QGridLayout* m_rows;
};
