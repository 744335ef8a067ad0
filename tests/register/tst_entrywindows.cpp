/*
 * Checks the note window TFrm_Senet_Ekle and the collection window TFrm_Tahsilat on seeded data:
 * layout and captions, how stored values are shown, where Enter moves the focus, and which typed
 * values kaydet or Enter refuse. EntryTyping types into, reads from and presses Enter in the
 * editor named by its database column. NoteWindowFixture opens the note window over note A001 of
 * debtor 1, whose stored amount is 100,00.
 */
#include "EntryWindowDriver.h"
#include "SeededCompany.h"

#include "register/TFrm_Senet_Ekle.h"
#include "register/TFrm_Tahsilat.h"
#include "ui/ScopedMessageResponder.h"

#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// The captions of a window's labels, top to bottom.
QStringList labelsOf(const QWidget &window)
{
    QList<QLabel *> labels = window.findChildren<QLabel *>();
    // findChildren's order need not match the screen, so labels are sorted by y before their
    // captions are compared.
    std::sort(labels.begin(), labels.end(), [](QLabel *a, QLabel *b) { return a->y() < b->y(); });
    QStringList captions;
    for (const QLabel *label : labels)
        captions << label->text();
    return captions;
}

// The note entry window over the first note of debtor 1, shown.
class NoteWindowFixture
{
public:
    // yeniSenet goes to the window unchanged: with 1, Enter skips the exit fields; with 0, it
    // stops at them.
    explicit NoteWindowFixture(int yeniSenet = 0)
    {
        QVERIFY(company.module->Tbl_Senet_Borclu.locate(u"ID"_s, 1));
        QVERIFY(company.module->Tbl_Senet_Tutar.locate(u"TAKIP_NO"_s, u"A001"_s));
        // Both locates come first because the window reads the current note when it is built.
        window = std::make_unique<TFrm_Senet_Ekle>(*company.module, yeniSenet);
        window->show();
    }

    fb::Dataset &notes() const { return company.module->Tbl_Senet_Tutar; }
    QString shown(const QString &field) const { return EntryTyping::lineOf(*window, field)->text(); }

    // company is declared before window, so the window is destroyed first, while the module it
    // uses still exists.
    SeededCompany company;
    std::unique_ptr<TFrm_Senet_Ekle> window;
};

} // namespace

class TestEntryWindows : public QObject
{
    Q_OBJECT
private slots:
    void noteWindowLayout();
    void collectionWindowLayout();
    void valuesShownTheTurkishWay();
    void enterSkipsDisabledExitFields();
    void enterInRemarksMovesOn();
    void badValueRefusedOnKaydet_data();
    void badValueRefusedOnKaydet();
    void badValueRefusedOnEnter();
    void deleteClearsAmount();
    void escapeDoesNotClose();
};

void TestEntryWindows::noteWindowLayout()
{
    NoteWindowFixture fixture(1);
    TFrm_Senet_Ekle &window = *fixture.window;
    QCOMPARE(window.windowTitle(), u"Senet İşlem"_s);
    QCOMPARE(labelsOf(window), (QStringList{u"Tarih :"_s, u"Takip No :"_s, u"Vade Tarihi :"_s, u"Para Birimi :"_s,
                                            u"Tutar :"_s, u"Çıkış Tarihi :"_s, u"Çıkış Yeri :"_s, u"Notlar :"_s}));
    QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(window.isModal());
    QCOMPARE(window.kaydetButton()->text(), u"Kaydet"_s);
    QCOMPARE(window.kapatButton()->text(), u"Kapat"_s);
    QCOMPARE(window.kaydetButton()->focusPolicy(), Qt::NoFocus);
    QCOMPARE(window.kapatButton()->focusPolicy(), Qt::NoFocus);
    // Bottom right, Kaydet first.
    QVERIFY(window.kaydetButton()->x() < window.kapatButton()->x());
    // Together with the y check against NOTLAR, Kapat's right edge in the last quarter of the
    // width puts the buttons at the bottom right.
    QVERIFY(window.kapatButton()->geometry().right() > window.width() * 3 / 4);
    QVERIFY(window.kaydetButton()->y() > window.editor(u"NOTLAR"_s)->mapTo(&window, QPoint()).y());
}

void TestEntryWindows::collectionWindowLayout()
{
    SeededCompany company;
    QVERIFY(company.module->Tbl_Senet_Borclu.locate(u"ID"_s, 1));
    TFrm_Tahsilat window(*company.module, 0);
    window.show();
    QCOMPARE(window.windowTitle(), u"Tahsilat"_s);
    QCOMPARE(labelsOf(window),
             (QStringList{u"Tarih :"_s, u"Evrak no :"_s, u"Para Birimi:"_s, u"Tutar :"_s, u"Notlar :"_s}));
    QCOMPARE(EntryTyping::lineOf(window, u"TAHSILAT_NO"_s)->text(), u"T001"_s);
    // Only the horizontal bits are compared, since the alignment may also carry vertical flags.
    QCOMPARE(EntryTyping::lineOf(window, u"TAHSILAT_NO"_s)->alignment() & Qt::AlignHorizontal_Mask,
             Qt::Alignment(Qt::AlignLeft));
}

void TestEntryWindows::valuesShownTheTurkishWay()
{
    NoteWindowFixture fixture;
    fixture.notes().edit();
    // Decimal{123456789, -2} is 1234567.89. The window is rebuilt to read it, and it shows as
    // 1.234.567,89, with dots between thousands and a comma before the cents.
    fixture.notes().setValue(u"TUTAR"_s, QVariant::fromValue(fb::Decimal{123456789, -2}));
    fixture.window = std::make_unique<TFrm_Senet_Ekle>(*fixture.company.module, 0);
    QCOMPARE(fixture.shown(u"VADE_TARIHI"_s), u"01.03.2024"_s);
    QCOMPARE(fixture.shown(u"TUTAR"_s), u"1.234.567,89"_s);
    QCOMPARE(fixture.shown(u"TAKIP_NO"_s), u"A001"_s);
}

void TestEntryWindows::enterSkipsDisabledExitFields()
{
    NoteWindowFixture fixture(1);
    TFrm_Senet_Ekle &window = *fixture.window;
    window.editor(u"TUTAR"_s)->setFocus();
    // With 1, Enter from TUTAR jumps over the disabled exit fields to NOTLAR, and Shift+Tab from
    // there comes straight back.
    EntryTyping::pressEnter(window, u"TUTAR"_s);
    QCOMPARE(window.focusWidget(), window.editor(u"NOTLAR"_s)->focusProxy());
    QTest::keyClick(window.editor(u"NOTLAR"_s)->focusProxy(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(window.focusWidget(), window.editor(u"TUTAR"_s)->focusProxy());

    NoteWindowFixture changing(0);
    changing.window->editor(u"TUTAR"_s)->setFocus();
    EntryTyping::pressEnter(*changing.window, u"TUTAR"_s);
    QCOMPARE(changing.window->focusWidget(), changing.window->editor(u"CIKIS_TARIHI"_s)->focusProxy());
}

void TestEntryWindows::enterInRemarksMovesOn()
{
    NoteWindowFixture fixture;
    TFrm_Senet_Ekle &window = *fixture.window;
    QWidget *remarks = window.editor(u"NOTLAR"_s)->focusProxy();
    remarks->setFocus();
    QTest::keyClicks(remarks, u"ÖDEME"_s);
    // Return adds no new line: it stores the typed text in the note and moves the focus on to
    // KAYIT_TARIHI.
    QTest::keyClick(remarks, Qt::Key_Return);
    QCOMPARE(window.focusWidget(), window.editor(u"KAYIT_TARIHI"_s)->focusProxy());
    QCOMPARE(fixture.notes().text(u"NOTLAR"_s), u"ÖDEME"_s);
}

void TestEntryWindows::badValueRefusedOnKaydet_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusalMentions");

    // Letters and stray dots never get into the amount while typing; a sign
    // or a comma alone is what can still be left in it.
    QTest::newRow("minus only") << u"TUTAR"_s << u"-"_s << u"tutar"_s;
    QTest::newRow("comma only") << u"TUTAR"_s << u","_s << u"tutar"_s;
    // 31022024 is a day February lacks, 05132024 puts 13 in the month place, and 0503 has no year.
    QTest::newRow("31 February") << u"VADE_TARIHI"_s << u"31022024"_s << u"tarih"_s;
    QTest::newRow("month 13") << u"KAYIT_TARIHI"_s << u"05132024"_s << u"tarih"_s;
    QTest::newRow("half a date") << u"VADE_TARIHI"_s << u"0503"_s << u"tarih"_s;
}

void TestEntryWindows::badValueRefusedOnKaydet()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, refusalMentions);

    NoteWindowFixture fixture;
    // A valid place is typed first to show that even good values are not written when one field is
    // refused.
    EntryTyping::type(*fixture.window, u"CIKIS_YERI"_s, u"SAMSUN"_s);
    EntryTyping::type(*fixture.window, field, typed);
    // Read before kaydet to show that a refusal takes no number from this counter.
    const QVariant counterBefore = fixture.company.committed(u"SELECT TAKIP_NO FROM TANIMLAR"_s);
    ScopedMessageResponder answers;
    fixture.window->kaydet();

    QVERIFY(fixture.window->isVisible());
    QCOMPARE(answers.requests().size(), 1);
    QCOMPARE(answers.requests()[0].caption, u"Uyarı"_s);
    QCOMPARE(answers.requests()[0].icon, QMessageBox::Warning);
    QVERIFY2(answers.requests()[0].text.contains(refusalMentions), qPrintable(answers.requests()[0].text));
    QCOMPARE(fixture.window->focusWidget(), fixture.window->editor(field)->focusProxy());
    // Nothing of the window reached the note.
    QCOMPARE(fixture.notes().state(), fb::Dataset::State::Browse);
    QVERIFY(fixture.notes().isNull(u"CIKIS_YERI"_s));
    QCOMPARE(fixture.company.committed(u"SELECT TAKIP_NO FROM TANIMLAR"_s), counterBefore);
}

void TestEntryWindows::badValueRefusedOnEnter()
{
    NoteWindowFixture fixture;
    TFrm_Senet_Ekle &window = *fixture.window;
    // The note keeps its stored 100,00, i.e. Decimal{10000, -2}.
    EntryTyping::type(window, u"TUTAR"_s, u"-"_s);
    ScopedMessageResponder answers;
    EntryTyping::pressEnter(window, u"TUTAR"_s);
    QCOMPARE(answers.requests().size(), 1);
    QCOMPARE(window.focusWidget(), window.editor(u"TUTAR"_s)->focusProxy());
    QCOMPARE(fixture.notes().decimal(u"TUTAR"_s), (fb::Decimal{10000, -2}));

    EntryTyping::type(window, u"TUTAR"_s, u"1234,5"_s);
    // Grouping is applied while typing. Enter pads the amount to two decimals and stores 123450 at
    // scale -2, i.e. 1234.50, without a new message.
    QCOMPARE(fixture.shown(u"TUTAR"_s), u"1.234,5"_s);
    EntryTyping::pressEnter(window, u"TUTAR"_s);
    QCOMPARE(answers.requests().size(), 1);
    QCOMPARE(fixture.shown(u"TUTAR"_s), u"1.234,50"_s);
    QCOMPARE(fixture.notes().decimal(u"TUTAR"_s), (fb::Decimal{123450, -2}));
}

void TestEntryWindows::deleteClearsAmount()
{
    NoteWindowFixture fixture;
    QLineEdit *amount = EntryTyping::lineOf(*fixture.window, u"TUTAR"_s);
    QCOMPARE(amount->text(), u"100,00"_s);
    // One Delete after the first digit empties the whole field, and kaydet then closes the window
    // and stores NULL.
    amount->setCursorPosition(1);
    QTest::keyClick(amount, Qt::Key_Delete);
    QCOMPARE(amount->text(), QString());
    fixture.window->kaydet();
    QVERIFY(!fixture.window->isVisible());
    QVERIFY(fixture.notes().isNull(u"TUTAR"_s));
}

void TestEntryWindows::escapeDoesNotClose()
{
    NoteWindowFixture fixture;
    // Escape is sent to the remarks editor and to the window itself, and neither closes it.
    QTest::keyClick(fixture.window->editor(u"NOTLAR"_s)->focusProxy(), Qt::Key_Escape);
    QTest::keyClick(fixture.window.get(), Qt::Key_Escape);
    QVERIFY(fixture.window->isVisible());
}

QTEST_MAIN(TestEntryWindows)
#include "tst_entrywindows.moc"
