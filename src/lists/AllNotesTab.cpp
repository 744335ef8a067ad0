/*
 * Lists every note with search and export; a visit reopens the dataset inside reload, closing it
 * first so that the rows are read anew.
 */
#include "AllNotesTab.h"

#include "fb/Dataset.h"
#include "ui/grid/DataGrid.h"

using namespace Qt::StringLiterals;

AllNotesTab::AllNotesTab(fb::DataSource *notes, QWidget *parent)
    : NoteListTab(notes, {u"SENETLERİN TÜMÜ"_s, QColor(255, 192, 0), {u"view-list-text"_s, u"folder-documents"_s}},
                  u"SENET_BORCLU_ID"_s, parent)
{
    grid()->setObjectName(u"allNotesList"_s);
    addSearchAndExport();
}

void AllNotesTab::visit()
{
    reload([this] {
        dataset()->close();
        dataset()->open();
    });
}
