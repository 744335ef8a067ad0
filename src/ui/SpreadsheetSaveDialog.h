#pragma once

#include <QString>

class QWidget;

// The save dialog of a window's list exports ("Excel'e Aktar"): set up the
// same way before every use, proposing the name chosen last time. Windows
// whose lists share one dialog share one of these.
class SpreadsheetSaveDialog
{
public:
    // The file the user chose; empty when the dialog was cancelled.
    QString ask(QWidget *parent);

    QString lastFileName() const { return m_lastFileName; }

private:
    QString m_lastFileName;
};
