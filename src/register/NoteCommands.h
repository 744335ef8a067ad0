#pragma once

#include <QObject>

#include <functional>

class QWidget;
namespace fb { class Dataset; }
class RegisterEditCycle;
class TFrm_DataModule;

// The main window's commands on the current debtor's notes: one method per
// command, wherever the command is chosen (menu, strip button, context menu).
// The single note window opens modally over `dialogParent`. Database errors
// are shown with the client's text and the command stops where it was.
class NoteCommands : public QObject
{
    Q_OBJECT
public:
    NoteCommands(TFrm_DataModule &data, RegisterEditCycle &cycle, QWidget *dialogParent = nullptr,
                 QObject *parent = nullptr);

    void tekliSenetEkle();
    void senetKopyala();
    void senetDegistir();
    void seciliSenediSil();
    void tumunuSil();
    void odendi();
    void odenmedi();
    // "Yazdır : Tümünü Seç/Bırak": marks every note of the debtor for
    // printing, or none, after the box's new state.
    void yazdirTumunuSecBirak(bool selected);

signals:
    void notesGridFocusRequested();

private:
    // Stores the note `insertAndFill` starts, without a number, offers it the
    // next tracking number and opens the entry window on it.
    void storeNewNote(const std::function<void(fb::Dataset &)> &insertAndFill);
    void reopenDefinitions();
    bool confirmDeletion(const QString &question);
    void rereadAfterDeletion();
    void setPaid(int paid);
    void openEntryWindow(int yeniSenet);
    void cancelUnstoredNote();

    TFrm_DataModule &m_data;
    RegisterEditCycle &m_cycle;
    QWidget *m_dialogParent;
};
