/*
 * Builds the vertical-grid test bench: a KAYIT table in a test database, filled with one full row
 * and one sparse row, edited through a Dataset with generated IDs. The Dataset is shown by a
 * VerticalGrid in a window next to a spare line edit. The constructor follows member order: the
 * responder first, then the database, the dataset and its source, and last the widgets. Free
 * helpers type text key by key into a widget and list the tree's captions together with whether
 * each one is shown.
 */
#include "VerticalGridTestRecord.h"

#include "fb/ModifySql.h"
#include "fb/Query.h"

#include <QApplication>
#include <QTest>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The same list names the insert parameters and the columns that ModifySql writes back, so a
// column added to the schema must also be added here.
const QStringList kColumns = {u"ID"_s,   u"BORCLU"_s, u"TELEFON"_s, u"TELEFON_3"_s, u"OZEL_KOD"_s, u"NOTLAR"_s,
                              u"VADE"_s, u"TUTAR"_s,  u"ADET"_s,    u"DATA_YOL"_s};

// GEN_KAYIT_ID supplies IDs for rows the dataset creates.
const QStringList kSchema = {
    u"CREATE TABLE KAYIT (ID INTEGER NOT NULL PRIMARY KEY, BORCLU VARCHAR(10), TELEFON VARCHAR(20),"
    " TELEFON_3 VARCHAR(20), OZEL_KOD VARCHAR(20), NOTLAR BLOB SUB_TYPE TEXT, VADE DATE,"
    " TUTAR NUMERIC(18,2), ADET INTEGER, DATA_YOL VARCHAR(30))"_s,
    u"CREATE SEQUENCE GEN_KAYIT_ID"_s,
};

void insertRows(fb::Database &db)
{
    // Rows are written and committed in their own transaction, so the dataset's later transaction
    // reads them.
    fb::Transaction own(db);
    fb::Query insert(own);
    insert.setSql(u"INSERT INTO KAYIT (ID, BORCLU, TELEFON, TELEFON_3, OZEL_KOD, NOTLAR, VADE, TUTAR, ADET, DATA_YOL)"
                  " VALUES (:ID, :BORCLU, :TELEFON, :TELEFON_3, :OZEL_KOD, :NOTLAR, :VADE, :TUTAR, :ADET,"
                  " :DATA_YOL)"_s);
    const QList<QVariantMap> rows = {
        {{u"ID"_s, 1}, {u"BORCLU"_s, u"Ayşe"_s}, {u"TELEFON"_s, u"(312)444-1234"_s},
         {u"TELEFON_3"_s, u"(212)000-0000"_s}, {u"NOTLAR"_s, u"ilk satır\nikinci satır"_s},
         {u"VADE"_s, QDate(2024, 3, 5)}, {u"TUTAR"_s, u"1234.56"_s}, {u"ADET"_s, 3},
         {u"DATA_YOL"_s, u"2024_14_05_33"_s}},
        {{u"ID"_s, 2}, {u"BORCLU"_s, u"Ilgaz"_s}, {u"TUTAR"_s, u"-12.50"_s}},
    };
    for (const QVariantMap &row : rows) {
        for (const QString &column : kColumns)
            insert.setParam(column, row.value(column));
        insert.exec();
    }
    own.commit();
}

} // namespace

VerticalGridTestRecord::VerticalGridTestRecord()
    : messages(std::make_unique<ScopedMessageResponder>())
    , db(files.create(kSchema))
{
    insertRows(*db);
    transaction = std::make_unique<fb::Transaction>(*db);
    records = std::make_unique<fb::Dataset>(*transaction);
    records->setSelectSql(u"select * from KAYIT order by ID"_s);
    records->setModifySql(fb::ModifySql::forTable(u"KAYIT"_s, kColumns));
    records->setGenerator(u"GEN_KAYIT_ID"_s);
    // Opened on the ordered query, so row ID 1 is current.
    records->open();
    source = std::make_unique<fb::DataSource>(records.get());

    window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(window.get());
    grid = new VerticalGrid(window.get());
    // Rows are set before the data source, so binding finds every field row already in place.
    grid->setRows(rows());
    grid->setDataSource(source.get());
    // The line edit gives tests somewhere to move the focus away from the grid.
    elsewhere = new QLineEdit(window.get());
    layout->addWidget(grid);
    layout->addWidget(elsewhere);
    window->resize(320, 420);
    window->show();
}

QList<VerticalGridRow> VerticalGridTestRecord::rows()
{
    using Row = VerticalGridRow;
    return {
        Row::category(u"BORÇLU BİLGİLERİ"_s),
        Row::field(u"Borçlu Adı"_s, u"BORCLU"_s, EditorKind::EllipsisText),
        Row::field(u"Telefon"_s, u"TELEFON"_s, EditorKind::MaskedText).withMask(phoneMask).withToolTip(deleteHint),
        Row::field(u"Telefon 3"_s, u"TELEFON_3"_s, EditorKind::MaskedText).withMask(phoneMask).asHidden(),
        Row::parent(u"Ek Bilgiler"_s,
                    {Row::field(u"Vade"_s, u"VADE"_s, EditorKind::Date),
                     Row::field(u"Adet"_s, u"ADET"_s, EditorKind::Integer)},
                    true),
        Row::field(u"Özel Kod"_s, u"OZEL_KOD"_s, EditorKind::MruCombo),
        Row::category(u"DİĞER BİLGİLER"_s),
        Row::field(u"Tutar"_s, u"TUTAR"_s, EditorKind::Amount),
        Row::field(u"Notlar"_s, u"NOTLAR"_s, EditorKind::MemoPopup),
        Row::field(u"Veri Tabanı Adı"_s, u"DATA_YOL"_s).asReadOnly().withCaptionColor(Qt::gray),
    };
}

void VerticalGridTestRecord::startEditing()
{
    // Edit state comes before enabling the grid, as the owner sets things up before the user
    // types.
    records->edit();
    grid->setEnabled(true);
}

void VerticalGridTestRecord::typeInto(const QString &key, const QString &text)
{
    // Focusing the row has to open its editor, so the focus widget is the editor's input that
    // typeText then feeds.
    QVERIFY(grid->focusRow(key));
    QVERIFY(grid->isEditing());
    typeText(input(), text);
}

QList<MessageRequest> VerticalGridTestRecord::takeMessages()
{
    // The requests are copied out first, because resetting the responder destroys them.
    const QList<MessageRequest> taken = messages->requests();
    messages.reset(); // gives the responder back before the next one takes it
    messages = std::make_unique<ScopedMessageResponder>();
    return taken;
}

QWidget *VerticalGridTestRecord::input() const
{
    return QApplication::focusWidget();
}

QLineEdit *VerticalGridTestRecord::editorLine() const
{
    // Returns null when no editor is open; otherwise the first line edit inside the editor.
    return grid->editor() ? grid->editor()->findChild<QLineEdit *>() : nullptr;
}

QTreeWidget *VerticalGridTestRecord::tree() const
{
    return grid->findChild<QTreeWidget *>();
}

QTreeWidgetItem *VerticalGridTestRecord::item(const QString &caption) const
{
    // Returns the first item anywhere in the tree whose caption matches exactly, or null when
    // there is none.
    return tree()->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive).value(0);
}

void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        // Key_unknown with the character as text passes the character through the event text.
        // Widgets then take characters such as ş without a key code.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

QStringList shownCaptions(QTreeWidget *tree)
{
    QStringList captions;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        const QTreeWidgetItem *item = *it;
        // Only the direct parent's expansion is checked. For example, "Vade" under the closed "Ek
        // Bilgiler" shows as "-Vade", and so does the hidden "Telefon 3".
        const bool shown = !item->isHidden() && (!item->parent() || item->parent()->isExpanded());
        captions.append((shown ? QString() : u"-"_s) + item->text(0));
    }
    return captions;
}
