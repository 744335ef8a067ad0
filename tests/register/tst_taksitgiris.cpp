/*
 * Tests TFrm_Taksit_Giris, the window that splits an amount into a series of notes (SENET_TUTAR
 * rows) for one debtor. The tests cover how the window builds a preview from its input rows, which
 * inputs it refuses and with what warning, how edited preview cells are checked, and how Kaydet
 * saves and numbers notes through the TANIMLAR.TAKIP_NO counter, including resuming after a save
 * that stopped partway. WindowFixture builds a seeded company, positions the debtor table on
 * debtor 3, and creates the window. Its helpers set inputs directly or type them as a user would,
 * read the preview back, and read the debtor's notes through the module's own transaction or by
 * committed reads. It can also make the database refuse one insert through a trigger that a
 * sequence switches off. ScopedMessageResponder answers and records message boxes, so each test
 * can assert on the warnings shown.
 */
#include "SeededCompany.h"

#include "fb/Decimal.h"
#include "register/InstalmentInputRows.h"
#include "register/InstalmentPreviewDelegate.h"
#include "register/InstalmentPreviewFooter.h"
#include "register/InstalmentPreviewModel.h"
#include "register/RegisterEditCycle.h"
#include "register/TFrm_Taksit_Giris.h"
#include "ui/ScopedMessageResponder.h"
#include "ui/editors/CalendarDateEditor.h"
#include "ui/verticalgrid/VerticalGrid.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace Qt::StringLiterals;
namespace Inputs = InstalmentInputRows;

namespace {

// Parses day.month.year text; text that does not match gives an invalid QDate.
QDate day(const char *text)
{
    return QDate::fromString(QString::fromLatin1(text), u"dd.MM.yyyy"_s);
}

} // namespace

// What the instalment window is asked for.
struct PlanInputs
{
    // Amount in hundredths, turned into fb::Decimal{cents, -2}. The defaults ask for 1.000,00 in 3
    // notes from 31.01.2024, every 30 days, with "Her ayın" empty.
    qint64 cents = 100000;
    qlonglong count = 3;
    QDate start = day("31.01.2024");
    QString herAyin = {};
    qlonglong interval = 30;
};

// Registered so PlanInputs can be a QTest data column.
Q_DECLARE_METATYPE(PlanInputs)

namespace {

// Every notes() query filters on this debtor ID, so notes of the seeded debtors never show up in
// the results.
constexpr qint64 emptyDebtor = 3; // CAN ÖZ has no notes

// The instalment window over a seeded company, for its debtor without notes.
class WindowFixture
{
public:
    WindowFixture()
    {
        // The debtor table is positioned before the window is constructed.
        QVERIFY(company.module->Tbl_Senet_Borclu.locate(u"ID"_s, emptyDebtor));
        window = std::make_unique<TFrm_Taksit_Giris>(*company.module);
    }

    void enter(const PlanInputs &plan) const
    {
        VerticalGrid &inputs = *window->inputs();
        // A scale of -2 makes cents 50000 mean 500,00.
        inputs.setValue(Inputs::islemTutari, QVariant::fromValue(fb::Decimal{plan.cents, -2}));
        inputs.setValue(Inputs::senetAdedi, plan.count);
        inputs.setValue(Inputs::vadeBaslangicTarihi, plan.start);
        inputs.setValue(Inputs::herAyin, plan.herAyin);
        inputs.setValue(Inputs::vadeAraligi, plan.interval);
    }

    QList<QDate> previewDates() const
    {
        QList<QDate> dates;
        for (const auto &row : window->preview()->rows())
            dates << row.dueDate;
        return dates;
    }

    QList<qint64> previewCents() const
    {
        QList<qint64> cents;
        for (const auto &row : window->preview()->rows())
            cents << row.cents.value_or(-1);
        return cents;
    }

    // The debtor's notes as the register's transaction sees them, in ID order.
    QStringList notes(const QString &columns) const
    {
        // Runs on the module's transaction, so it also sees notes the window has written but not
        // committed. company.committed() sees only committed rows.
        fb::Query query(company.module->Transaction);
        query.setSql(u"SELECT %1 FROM SENET_TUTAR WHERE SENET_BORCLU_ID = %2 ORDER BY ID"_s.arg(columns)
                         .arg(emptyDebtor));
        query.exec();
        QStringList rows;
        while (query.next()) {
            QStringList values;
            for (int i = 0; i < query.fields().size(); ++i) {
                const QVariant value = query.value(i);
                const bool isAmount = value.metaType() == QMetaType::fromType<fb::Decimal>();
                // Decimals print with a dot, such as 333.33, and other values through
                // QVariant::toString. NULL columns come out empty, which gives the "|||" tails in
                // the expected rows.
                values << (isAmount ? value.value<fb::Decimal>().toString() : value.toString());
            }
            rows << values.join(u'|');
        }
        return rows;
    }

    QString committedCounter() const
    {
        // Reads the counter as committed, so it shows whether numbering was committed
        // independently of the notes.
        return company.committed(u"SELECT TAKIP_NO FROM TANIMLAR"_s).toString();
    }

    // Types `text` into the input row `key` as a person does: the row's
    // editor takes the keys, Enter takes the value over.
    void typeInput(const QString &key, const QString &text) const
    {
        // focusRow puts the row's editor in focus, and the keys then go to whatever widget holds
        // focus.
        QVERIFY(window->inputs()->focusRow(key));
        QWidget *editor = QApplication::focusWidget();
        QVERIFY(editor);
        // Ctrl+A selects the existing content so the typed text replaces it rather than being
        // appended.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
    }

    // Makes the database refuse the note falling due on `due` until
    // endSaveFault(), as a full disk or a lost connection would.
    void startSaveFault(const char *due) const
    {
        // These DDL statements are committed into the test's own seeded database. The trigger
        // raises SAVE_FAULT only for an insert with the given due date while the sequence still
        // reads 0.
        company.execCommitted(u"CREATE SEQUENCE GEN_SAVE_FAULT"_s);
        company.execCommitted(u"CREATE EXCEPTION SAVE_FAULT 'disk dolu'"_s);
        company.execCommitted(u"CREATE TRIGGER SENET_TUTAR_SAVE_FAULT FOR SENET_TUTAR ACTIVE BEFORE INSERT AS "
                              "BEGIN IF (NEW.VADE_TARIHI = DATE '%1' AND GEN_ID(GEN_SAVE_FAULT, 0) = 0) THEN "
                              "EXCEPTION SAVE_FAULT; END"_s.arg(QString::fromLatin1(due)));
    }
    void endSaveFault() const
    {
        // Incrementing the sequence to 1 disarms the trigger, and expecting exactly 1 also checks
        // that the fault had not already been ended.
        QCOMPARE(company.committed(u"SELECT GEN_ID(GEN_SAVE_FAULT, 1) FROM RDB$DATABASE"_s).toInt(), 1);
    }

    // Saves a plan of five notes of 100,00 from 01.02.2024 on the first of
    // each month, which the database stops at the third note.
    void saveInterruptedAtTheThirdNote() const
    {
        // Starting at 000010 makes the first stored notes 000011 and 000012.
        company.execCommitted(u"UPDATE TANIMLAR SET TAKIP_NO = '000010'"_s);
        startSaveFault("2024-04-01");
        // 500,00 in 5 is 100,00 each, due on the 1st from 01.02.2024, so the third note falls on
        // 2024-04-01, the faulted date.
        enter(PlanInputs{.cents = 50000, .count = 5, .start = day("01.02.2024"), .herAyin = u"1"_s});
        ScopedMessageResponder responder;
        // Generates the preview, then saves. The save stops at the third note with a single
        // Critical message that reports two notes as kept.
        QTest::mouseClick(window->senetOlusturButton(), Qt::LeftButton);
        QTest::mouseClick(window->kaydetButton(), Qt::LeftButton);
        QCOMPARE(responder.requests().size(), 1);
        QCOMPARE(responder.requests().at(0).icon, QMessageBox::Critical);
        QVERIFY(responder.requests().at(0).text.endsWith(u"\n\nİlk 2 senet kaydedildi."_s));
        // The preview remembers that its first two rows are already stored.
        QCOMPARE(window->preview()->storedRows(), 2);
        QCOMPARE(notes(u"TAKIP_NO"_s), (QStringList{u"000011"_s, u"000012"_s}));
        endSaveFault();
    }

    // Types `text` into a preview cell through its editor and presses Enter.
    void typeIntoCell(int row, int column, const QString &text) const
    {
        // Selecting the cell before view.edit makes the opened editor belong to that cell. The
        // QLineEdit is looked up inside the delegate's editor, which also works for the date
        // editor.
        QTableView &view = *window->previewView();
        const QModelIndex cell = window->preview()->index(row, column);
        view.setCurrentIndex(cell);
        view.edit(cell);
        QLineEdit *line = window->previewDelegate()->openEditor()->findChild<QLineEdit *>();
        QVERIFY(line);
        line->setText(text);
        // Enter commits the text to the model, where the delegate's checks run.
        QTest::keyClick(line, Qt::Key_Return);
    }

    SeededCompany company;
    std::unique_ptr<TFrm_Taksit_Giris> window;
};

} // namespace

class TestTaksitGiris : public QObject
{
    Q_OBJECT
private slots:
    void opensWithTheInitialValues();
    void generationFillsPreviewAndFooter_data();
    void generationFillsPreviewAndFooter();
    void refusedInputsLeaveThePreview_data();
    void refusedInputsLeaveThePreview();
    void dayPastTheMonthsEndIsItsLastDay();
    void splitWithoutAPositiveLastNoteIsRefused_data();
    void splitWithoutAPositiveLastNoteIsRefused();
    void previewAmountMustBePositive_data();
    void previewAmountMustBePositive();
    void samePlanAgainKeepsTheNotesAnInterruptedSaveStored();
    void anotherPlanAfterAnInterruptedSaveIsStoredBesideIt_data();
    void anotherPlanAfterAnInterruptedSaveIsStoredBesideIt();
    void zeroAmountGeneratesNothingSilently();
    void kaydetWithoutGenerationGeneratesAndSaves();
    void editedAmountIsStoredAndFooterFollows();
    void calendarButtonsSetTheDate_data();
    void calendarButtonsSetTheDate();
    void fiveNotesGetConsecutiveNumbersAndVazgecDropsThem();
    void emptiedCellStopsTheSaveAndKaydetGoesOn_data();
    void emptiedCellStopsTheSaveAndKaydetGoesOn();
    void vazgecStoresNothing();
};

// The window is checked before it is shown, then shown to check that the first row,
// duzenlemeTarihi, is already in edit mode.
void TestTaksitGiris::opensWithTheInitialValues()
{
    WindowFixture fixture;
    TFrm_Taksit_Giris &window = *fixture.window;
    const VerticalGrid &inputs = *window.inputs();
    QCOMPARE(window.windowTitle(), u"Sıralı Senet "_s);
    QCOMPARE(inputs.value(Inputs::duzenlemeTarihi).toDate(), QDate::currentDate());
    QCOMPARE(inputs.value(Inputs::vadeBaslangicTarihi).toDate(), QDate::currentDate());
    QCOMPARE(inputs.value(Inputs::islemTutari).value<fb::Decimal>(), (fb::Decimal{0, -2}));
    QCOMPARE(inputs.value(Inputs::paraBirim).toString(), u"TL"_s);
    QCOMPARE(inputs.value(Inputs::aciklama).toString(), u"TAKSİTLENDİRME"_s);
    QVERIFY(inputs.value(Inputs::herAyin).toString().isEmpty());
    QCOMPARE(inputs.value(Inputs::vadeAraligi).toLongLong(), 30);
    QCOMPARE(inputs.value(Inputs::senetAdedi).toLongLong(), 0);
    // The window must offer neither a close button nor minimise or maximise buttons.
    QVERIFY(!(window.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));
    QCOMPARE(window.footer()->countText(), u"Senet Sayısı : 0"_s);

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(inputs.currentKey(), Inputs::duzenlemeTarihi);
    QVERIFY(inputs.isEditing());
}

void TestTaksitGiris::generationFillsPreviewAndFooter_data()
{
    QTest::addColumn<PlanInputs>("plan");
    QTest::addColumn<QList<QDate>>("dates");
    QTest::addColumn<QList<qint64>>("cents");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("sum");
    // 100000 in 3: the first two notes get 33333 and the last gets the rest, 100000 − 2·33333 =
    // 34334… i.e. 33334. Thirty days after 31.01.2024 is 01.03.2024 in the leap year, and thirty
    // more is 31.03.2024.
    QTest::newRow("1000,00 in 3, every 30 days")
        << PlanInputs{.cents = 100000, .count = 3, .start = day("31.01.2024"), .interval = 30}
        << QList<QDate>{day("31.01.2024"), day("01.03.2024"), day("31.03.2024")}
        << QList<qint64>{33333, 33333, 33334} << u"Senet Sayısı : 3"_s << u"1.000,00 "_s;
    // Day 31 falls to 29.02 in February. The split gives 6667 twice and the last note 20000 −
    // 2·6667 = 6666, so the last note can also be the smaller one.
    QTest::newRow("200,00 in 3 on the 31st")
        << PlanInputs{.cents = 20000, .count = 3, .start = day("31.01.2024"), .herAyin = u"31"_s}
                                             << QList<QDate>{day("31.01.2024"), day("29.02.2024"), day("31.03.2024")}
                                             << QList<qint64>{6667, 6667, 6666} << u"Senet Sayısı : 3"_s
                                             << u"200,00 "_s;
    // 25 cents in 2 notes: the first gets 12 and the last gets 25 − 12 = 13.
    QTest::newRow("0,25 in 2 on the 15th")
        << PlanInputs{.cents = 25, .count = 2, .start = day("15.11.2024"), .herAyin = u"15"_s}
                                           << QList<QDate>{day("15.11.2024"), day("15.12.2024")}
                                           << QList<qint64>{12, 13} << u"Senet Sayısı : 2"_s << u"0,25 "_s;
    // A "Her ayın" of only spaces counts as empty, so a single note falls on the start date with
    // the whole amount.
    QTest::newRow("blank Her ayın counts as empty")
        << PlanInputs{.cents = 123456, .count = 1, .start = day("10.01.2024"), .herAyin = u"  "_s}
                                                    << QList<QDate>{day("10.01.2024")} << QList<qint64>{123456}
                                                    << u"Senet Sayısı : 1"_s << u"1.234,56 "_s;
}

void TestTaksitGiris::generationFillsPreviewAndFooter()
{
    QFETCH(PlanInputs, plan);
    WindowFixture fixture;
    fixture.enter(plan);
    ScopedMessageResponder responder;
    QTest::mouseClick(fixture.window->senetOlusturButton(), Qt::LeftButton);

    QVERIFY(responder.requests().isEmpty());
    QTEST(fixture.previewDates(), "dates");
    QTEST(fixture.previewCents(), "cents");
    QTEST(fixture.window->footer()->countText(), "count");
    QTEST(fixture.window->footer()->sumText(), "sum");
    // The first column of the preview shows the due date as dd.MM.yyyy.
    QCOMPARE(fixture.window->preview()->data(fixture.window->preview()->index(0, 0)).toString(),
             plan.start.toString(u"dd.MM.yyyy"_s));
}

void TestTaksitGiris::refusedInputsLeaveThePreview_data()
{
    QTest::addColumn<PlanInputs>("plan");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focusedRow");
    // focusedRow names the input row that must be in edit mode after the refusal.
    QTest::newRow("no notes") << PlanInputs{.count = 0} << u"Senet adedi giriniz."_s << Inputs::senetAdedi;
    QTest::newRow("fewer than no notes") << PlanInputs{.count = -4} << u"Senet adedi giriniz."_s
                                         << Inputs::senetAdedi;
    QTest::newRow("more than 600 notes")
        << PlanInputs{.count = 601}
        << u"Senet adedi en fazla 600 olabilir. Daha uzun bir ödeme planını birkaç seferde oluşturunuz."_s
        << Inputs::senetAdedi;
    // 10^18 cents is 10^16, one cent above the largest value NUMERIC(18,2) holds.
    QTest::newRow("amount beyond NUMERIC(18,2)")
        << PlanInputs{.cents = 1'000'000'000'000'000'000}
        << u"İşlem tutarı en fazla 9.999.999.999.999.999,99 olabilir."_s
        << Inputs::islemTutari;
    const QString dayMessage = u"\"%1\" ayın bir günü değil. \"Her ayın\" satırına 1 ya da daha büyük bir gün "
                               "yazınız (ayın son gününü aşan gün, ayın son günü sayılır) ya da satırı boş bırakınız; "
                               "boş bırakılırsa senetler Vade Aralığı kadar gün arayla düşer."_s;
    // Text, zero and negative days are each refused with the same message, quoting what was typed.
    for (const QString &typed : {u"ON"_s, u"0"_s, u"-1"_s})
        QTest::addRow("Her ayın %s", qPrintable(typed))
            << PlanInputs{.herAyin = typed} << dayMessage.arg(typed) << Inputs::herAyin;
    // With the default 3 notes from 31.12.9998, a 400-day interval puts the second due date past
    // 31.12.9999.
    QTest::newRow("due dates past the year 9999")
        << PlanInputs{.start = day("31.12.9998"), .interval = 400}
        << u"Vade tarihleri 01.01.0001 ile 31.12.9999 arasında kalmalıdır. Vade Aralığı'nı ya da Senet Adedi'ni "
           "küçültünüz."_s
        << Inputs::vadeAraligi;
}

void TestTaksitGiris::refusedInputsLeaveThePreview()
{
    QFETCH(PlanInputs, plan);
    QFETCH(QString, message);
    WindowFixture fixture;
    TFrm_Taksit_Giris &window = *fixture.window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A valid preview is generated first, so the test can show that a refused generation leaves it
    // as it was.
    fixture.enter(PlanInputs{.cents = 50000, .count = 2});
    QVERIFY(window.senetOlustur());
    const QList<qint64> before = fixture.previewCents();

    fixture.enter(plan);
    ScopedMessageResponder responder;
    // A refused generation returns false and shows one Warning titled "Uyarı" with only an Ok
    // button.
    QVERIFY(!window.senetOlustur());
    QCOMPARE(responder.requests().size(), 1);
    QCOMPARE(responder.requests().at(0).text, message);
    QCOMPARE(responder.requests().at(0).caption, u"Uyarı"_s);
    QCOMPARE(responder.requests().at(0).icon, QMessageBox::Warning);
    QCOMPARE(responder.requests().at(0).buttons, QMessageBox::Ok);
    QCOMPARE(fixture.previewCents(), before);
    QTEST(window.inputs()->currentKey(), "focusedRow");
    QVERIFY(window.inputs()->isEditing());
}

void TestTaksitGiris::dayPastTheMonthsEndIsItsLastDay()
{
    WindowFixture fixture;
    TFrm_Taksit_Giris &window = *fixture.window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    fixture.enter(PlanInputs{.cents = 40000, .count = 4, .start = day("31.01.2024")});
    // Typed through the row editor, as a user would. Day 40 is beyond every month, so each note
    // falls on the last day: 31.01, 29.02, 31.03 and 30.04.
    fixture.typeInput(Inputs::herAyin, u"40"_s);
    ScopedMessageResponder responder;
    QTest::mouseClick(window.senetOlusturButton(), Qt::LeftButton);

    QVERIFY(responder.requests().isEmpty());
    QCOMPARE(fixture.previewDates(),
             (QList<QDate>{day("31.01.2024"), day("29.02.2024"), day("31.03.2024"), day("30.04.2024")}));
}

void TestTaksitGiris::splitWithoutAPositiveLastNoteIsRefused_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("message");
    // 33333 cents in 600: the expected −2,11 follows from 56 cents per note, since 33333 − 599·56
    // = −211.
    QTest::newRow("333,33 in 600")
        << u"333,33"_s << u"600"_s
        << u"İşlem tutarı (333,33) 600 senede bölünemez: son senedin tutarı -2,11 olur. Senet adedini ya da işlem "
           "tutarını değiştiriniz."_s;
    // 5 cents in 7 at 1 cent each leaves 5 − 6 = −1 for the last note.
    QTest::newRow("0,05 in 7") << u"0,05"_s << u"7"_s
                               << u"İşlem tutarı (0,05) 7 senede bölünemez: son senedin tutarı -0,01 olur. Senet "
                                  "adedini ya da işlem tutarını değiştiriniz."_s;
    // A last note of exactly 0,00 is refused too: 2 − 2·1 = 0.
    QTest::newRow("0,02 in 3") << u"0,02"_s << u"3"_s
                               << u"İşlem tutarı (0,02) 3 senede bölünemez: son senedin tutarı 0,00 olur. Senet "
                                  "adedini ya da işlem tutarını değiştiriniz."_s;
    // When the per-note share itself is 0,00, a different message asks only for fewer notes.
    QTest::newRow("0,02 in 7") << u"0,02"_s << u"7"_s
                               << u"İşlem tutarı (0,02) 7 senede bölünemez: senet başına 0,00 düşer. Senet adedini "
                                  "azaltınız."_s;
}

void TestTaksitGiris::splitWithoutAPositiveLastNoteIsRefused()
{
    QFETCH(QString, amount);
    QFETCH(QString, count);
    QFETCH(QString, message);
    WindowFixture fixture;
    TFrm_Taksit_Giris &window = *fixture.window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    fixture.typeInput(Inputs::islemTutari, amount);
    fixture.typeInput(Inputs::senetAdedi, count);

    // Neither "Senet Oluştur" nor Kaydet, which generates first, gets past it.
    for (QPushButton *button : {window.senetOlusturButton(), window.kaydetButton()}) {
        ScopedMessageResponder responder;
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(responder.requests().size(), 1);
        QCOMPARE(responder.requests().at(0).text, message);
        QCOMPARE(responder.requests().at(0).caption, u"Uyarı"_s);
        QCOMPARE(responder.requests().at(0).icon, QMessageBox::Warning);
        QCOMPARE(window.preview()->rowCount(), 0);
        QCOMPARE(window.inputs()->currentKey(), Inputs::senetAdedi);
    }
    QVERIFY(window.isVisible());
    QVERIFY(fixture.notes(u"ID"_s).isEmpty());
    // Nothing is stored and the committed counter stays as seeded, empty.
    QVERIFY(fixture.committedCounter().isEmpty());
}

void TestTaksitGiris::previewAmountMustBePositive_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("negative") << u"-5,00"_s;
    QTest::newRow("zero") << u"0"_s;
}

void TestTaksitGiris::previewAmountMustBePositive()
{
    QFETCH(QString, typed);
    WindowFixture fixture;
    TFrm_Taksit_Giris &window = *fixture.window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    fixture.enter(PlanInputs{});
    QTest::mouseClick(window.senetOlusturButton(), Qt::LeftButton);
    {
        ScopedMessageResponder responder;
        // Row 1's amount is edited in the 1.000,00 in 3 preview. A negative or zero value is
        // refused with a warning, and the row keeps 33333.
        fixture.typeIntoCell(1, InstalmentPreviewModel::AmountColumn, typed);
        QCOMPARE(responder.requests().size(), 1);
        QCOMPARE(responder.requests().at(0).text, u"Senet tutarı 0,00'dan büyük olmalıdır."_s);
        QCOMPARE(responder.requests().at(0).caption, u"Uyarı"_s);
    }
    QCOMPARE(fixture.previewCents(), (QList<qint64>{33333, 33333, 33334}));
}

void TestTaksitGiris::samePlanAgainKeepsTheNotesAnInterruptedSaveStored()
{
    WindowFixture fixture;
    TFrm_Taksit_Giris &window = *fixture.window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    fixture.saveInterruptedAtTheThirdNote();

    {
        ScopedMessageResponder responder;
        // The unchanged inputs rebuild the same plan without asking, and the two stored rows stay
        // stored.
        QTest::mouseClick(window.senetOlusturButton(), Qt::LeftButton);
        QVERIFY(responder.requests().isEmpty());
    }
    QCOMPARE(window.preview()->storedRows(), 2);
    QCOMPARE(fixture.previewCents(), (QList<qint64>{10000, 10000, 10000, 10000, 10000}));
    // Stored rows are read-only; rows that are not yet stored stay editable.
    QVERIFY(!(window.preview()->flags(window.preview()->index(1, 0)) & Qt::ItemIsEditable));
    QVERIFY(window.preview()->flags(window.preview()->index(2, 0)) & Qt::ItemIsEditable);

    ScopedMessageResponder responder;
    QTest::mouseClick(window.kaydetButton(), Qt::LeftButton);
    QVERIFY(responder.requests().isEmpty());
    // Kaydet saves only notes 3 to 5, continuing the numbering to 000015.
    QCOMPARE(window.result(), int(QDialog::Accepted));
    const QStringList expected = {
        u"000011|TAKSİTLER: 1.TAKSİT|2024-02-01"_s, u"000012|TAKSİTLER: 2.TAKSİT|2024-03-01"_s,
        u"000013|TAKSİTLER: 3.TAKSİT|2024-04-01"_s, u"000014|TAKSİTLER: 4.TAKSİT|2024-05-01"_s,
        u"000015|TAKSİTLER: 5.TAKSİT|2024-06-01"_s,
    };
    QCOMPARE(fixture.notes(u"TAKIP_NO, NOTLAR, VADE_TARIHI"_s), expected);
    QCOMPARE(fixture.committedCounter(), u"000015"_s);
}

void TestTaksitGiris::anotherPlanAfterAnInterruptedSaveIsStoredBesideIt_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<QList<qint64>>("preview");
    QTest::addColumn<int>("storedRows");
    QTest::addColumn<QStringList>("notesAfterKaydet");
    // No keeps the earlier five-note plan with two rows stored, and Kaydet finishes it.
    QTest::newRow("No keeps the earlier plan")
        << QMessageBox::No << QList<qint64>{10000, 10000, 10000, 10000, 10000} << 2
        << QStringList{u"000011|TAKSİTLER: 1.TAKSİT|100"_s, u"000012|TAKSİTLER: 2.TAKSİT|100"_s,
                       u"000013|TAKSİTLER: 3.TAKSİT|100"_s, u"000014|TAKSİTLER: 4.TAKSİT|100"_s,
                       u"000015|TAKSİTLER: 5.TAKSİT|100"_s};
    // Yes builds the new plan, 500,00 in 3 as 16667, 16667 and 16666, with nothing marked stored.
    // It is saved after the two kept notes: TAKIP_NO continues at 000013 while NOTLAR restarts at
    // 1.TAKSİT.
    QTest::newRow("Yes stores the new plan in full")
        << QMessageBox::Yes << QList<qint64>{16667, 16667, 16666} << 0
        << QStringList{u"000011|TAKSİTLER: 1.TAKSİT|100"_s, u"000012|TAKSİTLER: 2.TAKSİT|100"_s,
                       u"000013|TAKSİTLER: 1.TAKSİT|166.67"_s, u"000014|TAKSİTLER: 2.TAKSİT|166.67"_s,
                       u"000015|TAKSİTLER: 3.TAKSİT|166.66"_s};
}

void TestTaksitGiris::anotherPlanAfterAnInterruptedSaveIsStoredBesideIt()
{
    QFETCH(QMessageBox::StandardButton, answer);
    WindowFixture fixture;
    TFrm_Taksit_Giris &window = *fixture.window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    fixture.saveInterruptedAtTheThirdNote();

    // A different note count makes a different plan, which is what triggers the question.
    fixture.typeInput(Inputs::senetAdedi, u"3"_s);
    {
        ScopedMessageResponder responder(answer);
        QTest::mouseClick(window.senetOlusturButton(), Qt::LeftButton);
        QCOMPARE(responder.requests().size(), 1);
        QCOMPARE(responder.requests().at(0).text,
                 u"Önceki planın ilk 2 senedi kaydedildi. Yeni plan bu senetlere ek olarak kaydedilecek; "
                 "kaydedilen senetler ana penceredeki Vazgeç ile ya da tek tek silinerek geri alınabilir."
                 "\n\nYeni plan oluşturulsun mu?"_s);
        QCOMPARE(responder.requests().at(0).caption, u"Uyarı"_s);
        QCOMPARE(responder.requests().at(0).buttons, QMessageBox::Yes | QMessageBox::No);
    }
    QTEST(fixture.previewCents(), "preview");
    QTEST(window.preview()->storedRows(), "storedRows");

    ScopedMessageResponder responder;
    QTest::mouseClick(window.kaydetButton(), Qt::LeftButton);
    QVERIFY(responder.requests().isEmpty());
    QCOMPARE(window.result(), int(QDialog::Accepted));
    QTEST(fixture.notes(u"TAKIP_NO, NOTLAR, TUTAR"_s), "notesAfterKaydet");
}

void TestTaksitGiris::zeroAmountGeneratesNothingSilently()
{
    WindowFixture fixture;
    fixture.enter(PlanInputs{.cents = 0, .count = 3});
    ScopedMessageResponder responder;
    // A zero amount makes both senetOlustur and kaydet return false without any message. The
    // dialog stays Rejected and no notes are written.
    QVERIFY(!fixture.window->senetOlustur());
    QVERIFY(!fixture.window->kaydet());
    QVERIFY(responder.requests().isEmpty());
    QCOMPARE(fixture.window->preview()->rowCount(), 0);
    QVERIFY(fixture.notes(u"ID"_s).isEmpty());
    QCOMPARE(fixture.window->result(), int(QDialog::Rejected));
}

void TestTaksitGiris::kaydetWithoutGenerationGeneratesAndSaves()
{
    WindowFixture fixture;
    // The definitions table is closed and the currency committed as USD before a new window is
    // built. The saved rows show that this window uses USD.
    fixture.company.module->Tbl_Tanimlar.close();
    fixture.company.execCommitted(u"UPDATE TANIMLAR SET PARA_BIRIMI = 'USD'"_s);
    fixture.window = std::make_unique<TFrm_Taksit_Giris>(*fixture.company.module);
    fixture.enter(PlanInputs{.herAyin = u"31"_s});
    fixture.window->inputs()->setValue(Inputs::duzenlemeTarihi, day("20.01.2024"));
    ScopedMessageResponder responder;
    // Kaydet with no preview generates 1.000,00 in 3 on day 31 and saves in one step.
    QTest::mouseClick(fixture.window->kaydetButton(), Qt::LeftButton);

    QVERIFY(responder.requests().isEmpty());
    QCOMPARE(fixture.window->result(), int(QDialog::Accepted));
    // KAYIT_TARIHI comes from the duzenlemeTarihi input. ODENDI is 0, YAZDIR is True, and the last
    // three columns are NULL.
    const QStringList expected = {
        u"2024-01-20|2024-01-31|333.33|USD|0|True|||"_s,
        u"2024-01-20|2024-02-29|333.33|USD|0|True|||"_s,
        u"2024-01-20|2024-03-31|333.34|USD|0|True|||"_s,
    };
    QCOMPARE(fixture.notes(u"KAYIT_TARIHI, VADE_TARIHI, TUTAR, PARA_BIRIMI, ODENDI, YAZDIR, SENET_NO, "
                           "CIKIS_TARIHI, CIKIS_YERI"_s),
             expected);
    // The notes dataset shows them, read again.
    QCOMPARE(fixture.company.module->Tbl_Senet_Tutar.recordCount(), 3);
}

void TestTaksitGiris::editedAmountIsStoredAndFooterFollows()
{
    WindowFixture fixture;
    TFrm_Taksit_Giris &window = *fixture.window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    fixture.enter(PlanInputs{});
    QVERIFY(window.senetOlustur());

    // Only row 1 changes. The footer sum becomes 333,33 + 1.500,25 + 333,34 = 2.166,92.
    fixture.typeIntoCell(1, InstalmentPreviewModel::AmountColumn, u"1.500,25"_s);
    QCOMPARE(fixture.previewCents(), (QList<qint64>{33333, 150025, 33334}));
    QCOMPARE(window.footer()->sumText(), u"2.166,92 "_s);
    QCOMPARE(window.preview()->data(window.preview()->index(1, 1)).toString(), u"1.500,25 "_s);

    QVERIFY(window.kaydet());
    QCOMPARE(fixture.notes(u"TUTAR"_s), (QStringList{u"333.33"_s, u"1500.25"_s, u"333.34"_s}));
}

void TestTaksitGiris::calendarButtonsSetTheDate_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QDate>("expected");
    QTest::newRow("Temizle") << u"Temizle"_s << QDate();
    QTest::newRow("Şimdi") << u"Şimdi"_s << QDate::currentDate();
    QTest::newRow("Bugün") << u"Bugün"_s << QDate::currentDate();
}

void TestTaksitGiris::calendarButtonsSetTheDate()
{
    QFETCH(QString, button);
    WindowFixture fixture;
    TFrm_Taksit_Giris &window = *fixture.window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    fixture.enter(PlanInputs{});
    QVERIFY(window.senetOlustur());
    const QModelIndex cell = window.preview()->index(1, InstalmentPreviewModel::DueDateColumn);
    window.previewView()->setCurrentIndex(cell);
    window.previewView()->edit(cell);
    auto *editor = qobject_cast<CalendarDateEditor *>(window.previewDelegate()->openEditor());
    QVERIFY(editor);
    editor->showCalendar();
    QPushButton *pressed = nullptr;
    // The button is matched by its text. If several matched, the last one found would be pressed.
    for (QPushButton *candidate : editor->calendarPopup()->findChildren<QPushButton *>()) {
        if (candidate->text() == button)
            pressed = candidate;
    }
    QVERIFY(pressed);
    pressed->click();

    // Temizle clears the date to an invalid QDate, Şimdi and Bugün set today, and each button
    // closes the popup.
    QTEST(window.preview()->at(1).dueDate, "expected");
    QVERIFY(!editor->calendarPopup()->isVisible());
}

void TestTaksitGiris::fiveNotesGetConsecutiveNumbersAndVazgecDropsThem()
{
    WindowFixture fixture;
    TFrm_DataModule &module = *fixture.company.module;
    fixture.company.execCommitted(u"UPDATE TANIMLAR SET TAKIP_NO = '000010'"_s);
    // The edit cycle runs on the same module, so its vazgec can undo what the window wrote.
    RegisterEditCycle cycle(module);
    fixture.enter(PlanInputs{.cents = 50000, .count = 5, .start = day("01.02.2024"), .herAyin = u"1"_s});
    QVERIFY(fixture.window->kaydet());

    const QStringList expected = {
        u"000011|TAKSİTLER: 1.TAKSİT|2024-02-01"_s, u"000012|TAKSİTLER: 2.TAKSİT|2024-03-01"_s,
        u"000013|TAKSİTLER: 3.TAKSİT|2024-04-01"_s, u"000014|TAKSİTLER: 4.TAKSİT|2024-05-01"_s,
        u"000015|TAKSİTLER: 5.TAKSİT|2024-06-01"_s,
    };
    QCOMPARE(fixture.notes(u"TAKIP_NO, NOTLAR, VADE_TARIHI"_s), expected);
    QCOMPARE(fixture.committedCounter(), u"000015"_s);
    // notes() sees five rows while the committed count for debtor 3 is 0, so saving leaves the
    // notes in the module's open transaction. The counter is committed at 000015 independently of
    // them.
    QCOMPARE(fixture.company.committed(u"SELECT COUNT(*) FROM SENET_TUTAR WHERE SENET_BORCLU_ID = 3"_s).toInt(), 0);
    QCOMPARE(cycle.Kayit_Degisti(), 0);

    // vazgec removes the five uncommitted notes. The counter stays at 000015 even after the close
    // commits.
    QVERIFY(cycle.vazgec());
    QVERIFY(fixture.notes(u"ID"_s).isEmpty());
    QCOMPARE(module.Tbl_Senet_Tutar.recordCount(), 0);
    module.closeDatabase(); // commits whatever is still open
    QCOMPARE(fixture.company.committedCount(u"SENET_TUTAR"_s), 3);
    QCOMPARE(fixture.committedCounter(), u"000015"_s);
}

void TestTaksitGiris::emptiedCellStopsTheSaveAndKaydetGoesOn_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("emptied");
    QTest::addColumn<QString>("refilled");
    // The date cell is emptied by the mask's blank form, and the amount cell by an empty string.
    QTest::newRow("date") << int(InstalmentPreviewModel::DueDateColumn) << u"__.__.____"_s << u"15.06.2024"_s;
    QTest::newRow("amount") << int(InstalmentPreviewModel::AmountColumn) << QString() << u"100,00"_s;
}

void TestTaksitGiris::emptiedCellStopsTheSaveAndKaydetGoesOn()
{
    QFETCH(int, column);
    QFETCH(QString, emptied);
    QFETCH(QString, refilled);
    WindowFixture fixture;
    TFrm_Taksit_Giris &window = *fixture.window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    fixture.company.execCommitted(u"UPDATE TANIMLAR SET TAKIP_NO = '000010'"_s);
    fixture.enter(PlanInputs{.cents = 50000, .count = 5, .start = day("01.02.2024"), .herAyin = u"1"_s});
    QVERIFY(window.senetOlustur());
    // Row 2 is the third note. Kaydet stores notes 1 and 2, then stops on it with a warning and
    // puts the current index on the empty cell.
    fixture.typeIntoCell(2, column, emptied);
    QVERIFY(column == InstalmentPreviewModel::DueDateColumn ? !window.preview()->at(2).dueDate.isValid()
                                                            : !window.preview()->at(2).cents);
    {
        ScopedMessageResponder responder;
        QVERIFY(!window.kaydet());
        QCOMPARE(responder.requests().size(), 1);
        const QString what = column == InstalmentPreviewModel::DueDateColumn
                                 ? u"3. senedin vade tarihi boş. Tarihi girip Kaydet'e yeniden basınız."_s
                                 : u"3. senedin tutarı boş. Tutarı girip Kaydet'e yeniden basınız."_s;
        QCOMPARE(responder.requests().at(0).text,
                 what + u"\n\nİlk 2 senet kaydedildi; Kaydet, kayda 3. senetten devam eder. Kaydedilen senetler "
                         "ana penceredeki Vazgeç ile geri alınabilir."_s);
        QCOMPARE(responder.requests().at(0).caption, u"Uyarı"_s);
        QCOMPARE(responder.requests().at(0).icon, QMessageBox::Warning);
    }
    QVERIFY(window.isVisible());
    QCOMPARE(window.previewView()->currentIndex(), window.preview()->index(2, column));
    QCOMPARE(fixture.notes(u"TAKIP_NO"_s), (QStringList{u"000011"_s, u"000012"_s}));
    // The counter advance for the two stored notes is committed.
    QCOMPARE(fixture.committedCounter(), u"000012"_s);
    // The stored rows can no longer be edited.
    QVERIFY(!(window.preview()->flags(window.preview()->index(1, column)) & Qt::ItemIsEditable));

    // After the cell is refilled, Kaydet continues from the third note without a message, ending
    // at 000015.
    fixture.typeIntoCell(2, column, refilled);
    ScopedMessageResponder responder;
    QVERIFY(window.kaydet());
    QVERIFY(responder.requests().isEmpty());
    const QStringList expected = {
        u"000011|TAKSİTLER: 1.TAKSİT"_s, u"000012|TAKSİTLER: 2.TAKSİT"_s, u"000013|TAKSİTLER: 3.TAKSİT"_s,
        u"000014|TAKSİTLER: 4.TAKSİT"_s, u"000015|TAKSİTLER: 5.TAKSİT"_s,
    };
    QCOMPARE(fixture.notes(u"TAKIP_NO, NOTLAR"_s), expected);
}

void TestTaksitGiris::vazgecStoresNothing()
{
    WindowFixture fixture;
    fixture.enter(PlanInputs{});
    QVERIFY(fixture.window->senetOlustur());
    // Vazgeç rejects the dialog after generation, so no notes are written and the committed
    // counter stays as seeded, empty.
    QTest::mouseClick(fixture.window->vazgecButton(), Qt::LeftButton);
    QCOMPARE(fixture.window->result(), int(QDialog::Rejected));
    QVERIFY(fixture.notes(u"ID"_s).isEmpty());
    QVERIFY(fixture.committedCounter().isEmpty());
}

QTEST_MAIN(TestTaksitGiris)
#include "tst_taksitgiris.moc"
