#pragma once

#include <QObject>

class QWidget;
class RegisterEditCycle;
class TFrm_DataModule;

// The main window's commands on the current debtor's collections, one
// method per command. The collection window opens modally over
// `dialogParent`. Database errors are shown with the client's text and the
// command stops where it was.
class CollectionCommands : public QObject
{
    Q_OBJECT
public:
    CollectionCommands(TFrm_DataModule &data, RegisterEditCycle &cycle, QWidget *dialogParent = nullptr,
                       QObject *parent = nullptr);

    void tahsilatEkle();
    void tahsilatDegistir();
    void tahsilatSil();

signals:
    void collectionsGridFocusRequested();

private:
    void openEntryWindow(int yeniTahsilat);

    TFrm_DataModule &m_data;
    RegisterEditCycle &m_cycle;
    QWidget *m_dialogParent;
};
