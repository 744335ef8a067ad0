/*
 * Checks runAmountWordsCommand, the command-line form of the amount-in-words functions, which
 * takes an argument list and two text streams and returns an exit code. On success it prints one
 * line of words to out, nothing to err, and returns 0. A bad argument list returns 2 with the
 * usage text, and an amount out of range returns 1 without it; both failures write only to err.
 * The run helper collects both streams into strings for the comparisons.
 */
#include "AmountWordsCommand.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestAmountWordsCommand : public QObject
{
    Q_OBJECT

private slots:
    void printsWords_data();
    void printsWords();
    void refuses_data();
    void refuses();
};

namespace {

struct CommandRun
{
    int exitCode;
    QString out;
    QString err;
};

CommandRun run(const QStringList &arguments)
{
    // Empty braces value-initialize the struct, so exitCode starts at 0 and both texts start
    // empty.
    CommandRun result{};
    QTextStream out(&result.out);
    QTextStream err(&result.err);
    result.exitCode = runAmountWordsCommand(arguments, out, err);
    return result;
}

} // namespace

void TestAmountWordsCommand::printsWords_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("out");

    // The amount may use either a comma or a point as its decimal separator, and with no options
    // the command prints the mode 0 lira text.
    QTest::newRow("comma, lira") << QStringList{u"1234,56"_s} << u"BİNİKİYÜZOTUZDÖRT.TL / ELLİALTI.Kr \n"_s;
    QTest::newRow("point, foreign") << QStringList{u"1234.56"_s, u"--doviz"_s}
                                    << u"BİNİKİYÜZOTUZDÖRT VE %56 \n"_s;
    // Options and the amount may appear in any order.
    QTest::newRow("mode 1 before the amount") << QStringList{u"--mod"_s, u"1"_s, u"1234,56"_s}
                                              << u"BİNİKİYÜZOTUZDÖRT.TL \n"_s;
    QTest::newRow("mode 2 foreign") << QStringList{u"--doviz"_s, u"--mod"_s, u"2"_s, u"1234,56"_s}
                                    << u"VE %56 \n"_s;
    QTest::newRow("mode 0 given") << QStringList{u"12,999"_s, u"--mod"_s, u"0"_s}
                                  << u"ONİKİ.TL / DOKSANDOKUZ.Kr \n"_s;
    // A leading minus makes an amount, not an unknown option.
    QTest::newRow("negative amount is not an option") << QStringList{u"-0,30"_s} << u"EKSİ .TL / OTUZ.Kr \n"_s;
    // The two trailing blanks of the foreign text for zero are printed unchanged before the
    // newline.
    QTest::newRow("two blanks kept") << QStringList{u"0"_s, u"--doviz"_s} << u"\u0020\u0020\n"_s;
}

void TestAmountWordsCommand::printsWords()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, out);
    const CommandRun result = run(arguments);
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out, out);
    QCOMPARE(result.err, QString());
}

void TestAmountWordsCommand::refuses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("errPart");

    const QString usage = u"\nKullanım: senet-arac tutar-yazi TUTAR [--doviz] [--mod 0|1|2]\n"_s;
    QTest::newRow("no amount") << QStringList{} << 2 << u"Hata: TUTAR verilmedi."_s + usage;
    QTest::newRow("options only") << QStringList{u"--doviz"_s} << 2 << u"TUTAR verilmedi"_s;
    QTest::newRow("word") << QStringList{u"abc"_s} << 2 << u"\"abc\" geçerli bir tutar değil"_s;
    // Group separators are refused, so "1.234,56" is not read as 1234.56.
    QTest::newRow("grouped") << QStringList{u"1.234,56"_s} << 2 << u"\"1.234,56\" geçerli bir tutar değil"_s;
    // Exponent notation fails at parsing with code 2, while the same value written out in digits
    // parses and then fails the range check with code 1.
    QTest::newRow("exponent") << QStringList{u"1e15"_s} << 2 << u"geçerli bir tutar değil"_s;
    QTest::newRow("two amounts") << QStringList{u"1"_s, u"2"_s} << 2 << u"birden fazla tutar"_s;
    QTest::newRow("unknown option") << QStringList{u"1"_s, u"--kur"_s} << 2 << u"bilinmeyen seçenek: \"--kur\""_s;
    QTest::newRow("mode without value") << QStringList{u"1"_s, u"--mod"_s} << 2 << u"--mod için değer verilmedi"_s;
    QTest::newRow("mode 3") << QStringList{u"1"_s, u"--mod"_s, u"3"_s} << 2 << u"geçersiz mod: \"3\""_s;
    QTest::newRow("mode -1") << QStringList{u"1"_s, u"--mod"_s, u"-1"_s} << 2 << u"geçersiz mod: \"-1\""_s;
    QTest::newRow("mode not a number") << QStringList{u"1"_s, u"--mod"_s, u"x"_s} << 2 << u"geçersiz mod"_s;
    // Out-of-range amounts print the library's message after "Hata: ", with no usage text.
    QTest::newRow("1e15") << QStringList{u"1000000000000000"_s} << 1
                          << u"Hata: Tutar yazıya çevrilemez: 1e+15 desteklenen aralığın dışında"_s;
    QTest::newRow("-1e15 foreign") << QStringList{u"-1000000000000000"_s, u"--doviz"_s} << 1
                                   << u"-1e+15 desteklenen aralığın dışında"_s;
    // 0,000001 parses, but its magnitude is below 0.00001, so it fails the range check.
    QTest::newRow("too small") << QStringList{u"0,000001"_s} << 1 << u"desteklenen aralığın dışında"_s;
}

void TestAmountWordsCommand::refuses()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, errPart);
    const CommandRun result = run(arguments);
    QCOMPARE(result.exitCode, exitCode);
    // A failing run writes nothing to out.
    QCOMPARE(result.out, QString());
    QVERIFY2(result.err.contains(errPart), qPrintable(result.err));
    QVERIFY(result.err.endsWith(u'\n'));
    // The usage text appears exactly when the code is 2, and never with the range failures.
    QCOMPARE(result.err.contains(u"Kullanım:"), exitCode == 2);
}

QTEST_APPLESS_MAIN(TestAmountWordsCommand)
#include "tst_AmountWordsCommand.moc"
