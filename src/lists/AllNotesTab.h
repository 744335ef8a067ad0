#pragma once

#include "NoteListTab.h"

// The "Senetlerin Tümü" tab: every note of every debtor. A visit reads the
// notes again and keeps what the user typed into the filter row.
class AllNotesTab : public NoteListTab
{
    Q_OBJECT
public:
    explicit AllNotesTab(fb::DataSource *notes, QWidget *parent = nullptr);

    void visit() override;
};
