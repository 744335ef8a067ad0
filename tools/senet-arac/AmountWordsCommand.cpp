/*
 * Runs the "tutar-yazi" command. It turns the words after the command into a request and prints
 * the amount in words, using the foreign-currency variant when asked. A usage problem writes the
 * reason and a usage line to err and returns 2. An AmountOutOfRange thrown while producing the
 * words returns 1; success returns 0.
 */
#include "AmountWordsCommand.h"

#include "printing/AmountInWords.h"
#include "printing/PlainAmount.h"

#include <optional>

namespace {

constexpr int usageError = 2;
constexpr int amountError = 1;

struct AmountWordsRequest
{
    double amount = 0.0;
    bool foreignCurrency = false;
    int mode = 0;
};

std::optional<int> parseMode(const QString &text)
{
    // Only the exact texts "0", "1" and "2" are accepted, so "01" or " 1" is refused.
    if (text == u"0" || text == u"1" || text == u"2")
        return text.toInt();
    return std::nullopt;
}

// Fills `request` from the words after "tutar-yazi"; returns the reason they
// do not form a command, or an empty text.
QString parseArguments(const QStringList &arguments, AmountWordsRequest &request)
{
    std::optional<QString> amountText;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // Options may come before or after the amount. Repeating --doviz does no harm, and a later
        // --mod overrides an earlier one.
        if (argument == u"--doviz") {
            request.foreignCurrency = true;
        } else if (argument == u"--mod") {
            if (i + 1 == arguments.size())
                return QStringLiteral("--mod için değer verilmedi.");
            const QString &value = arguments.at(++i);
            const std::optional<int> mode = parseMode(value);
            if (!mode)
                return QStringLiteral("geçersiz mod: \"%1\" (0, 1 ya da 2 olmalı).").arg(value);
            request.mode = *mode;
        } else if (argument.startsWith(u"--")) {
            return QStringLiteral("bilinmeyen seçenek: \"%1\".").arg(argument);
        } else if (amountText) {
            return QStringLiteral("birden fazla tutar verildi: \"%1\", \"%2\".").arg(*amountText, argument);
        } else {
            amountText = argument;
        }
    }
    if (!amountText)
        return QStringLiteral("TUTAR verilmedi.");

    // The amount must be a plain number, with no digit grouping and no exponent.
    const std::optional<double> amount = parsePlainAmount(*amountText);
    if (!amount) {
        return QStringLiteral("\"%1\" geçerli bir tutar değil; ayraçsız, üssüz bir sayı yazın (örnek: 1234,56).")
            .arg(*amountText);
    }
    request.amount = *amount;
    return {};
}

} // namespace

int runAmountWordsCommand(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    AmountWordsRequest request;
    const QString usageProblem = parseArguments(arguments, request);
    if (!usageProblem.isEmpty()) {
        err << QStringLiteral("Hata: ") << usageProblem << QLatin1Char('\n')
            << QStringLiteral("Kullanım: senet-arac tutar-yazi TUTAR [--doviz] [--mod 0|1|2]\n");
        err.flush();
        return usageError;
    }

    // Only AmountOutOfRange is caught; it turns into exit code 1 and an error line.
    try {
        out << (request.foreignCurrency ? Tutar_Yazi_Doviz(request.mode, request.amount)
                                        : Tutar_Yazi(request.mode, request.amount))
            << QLatin1Char('\n');
        out.flush();
        return 0;
    } catch (const AmountOutOfRange &error) {
        err << QStringLiteral("Hata: ") << error.message() << QLatin1Char('\n');
        err.flush();
        return amountError;
    }
}
