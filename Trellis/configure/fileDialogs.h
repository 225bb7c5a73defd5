// Asking the operator for a file to read or a place to write one. The dialogs start in the home folder.
#pragma once

#include <QString>

class QWidget;

/// The path that the operator picks or types; empty when the dialog is cancelled.
QString askForFile(QWidget* parent, const QString& title);

/// Asks for a folder, and names a file in it after the local time: <folder>/<prefix>20150601_083000<extension>.
/// Empty when the dialog is cancelled.
QString askForExportPath(QWidget* parent, const QString& title, const char* prefix, const char* extension);
