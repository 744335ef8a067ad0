/*
 * Carries out operators on values that have already been evaluated. binary sends comparisons to
 * compare, And and Or to boolean conversion, and everything else to arithmetic. arithmetic chooses
 * text joining, date shifting, or integer or floating arithmetic from the operand types. Numbers
 * are computed as doubles and turned back into integers only when both sides were integral and the
 * result still fits exactly.
 */
#include "ReportOperators.h"

#include "ReportExpressionError.h"
#include "ReportValueConversion.h"

#include "settings/DateFormat.h"
#include "settings/NumberFormat.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

using Conversion = ReportValueConversion;

// Integers whose result a double still holds exactly stay integers.
constexpr double integerLimit = 9.0e15;

bool bothIntegral(const QVariant &left, const QVariant &right)
{
    // A null side counts as integral, so null + 3 stays the integer 3, but two nulls give the
    // double 0.
    const auto integral = [](const QVariant &v) { return v.isNull() || Conversion::isIntegral(v); };
    return integral(left) && integral(right) && !(left.isNull() && right.isNull());
}

QVariant numberResult(double exact, bool integral)
{
    // 9e15 lies just under 2^53, the range in which a double holds every integer exactly; larger
    // results stay doubles.
    if (integral && std::fabs(exact) < integerLimit)
        return qint64(exact);
    return exact;
}

QVariant dateArithmetic(ExpressionOperator op, const QVariant &left, const QVariant &right)
{
    // A date minus a date gives the days between as a double, fractions of a day included.
    if (op == ExpressionOperator::Subtract && Conversion::isDateOrTime(right))
        return Conversion::toNumber(left) - Conversion::toNumber(right);
    const double days = Conversion::toNumber(right);
    const double shifted = Conversion::toNumber(left) + (op == ExpressionOperator::Add ? days : -days);
    const QDateTime result = Conversion::fromDayNumber(shifted);
    // A plain date stays a date when the shift lands on midnight: a QDate plus 1 is a QDate, and a
    // QDate plus 0.5 is a QDateTime at 12:00.
    if (left.typeId() == QMetaType::QDate && result.time() == QTime(0, 0))
        return result.date();
    return result;
}

// "div" truncates towards zero and "mod" keeps the dividend's sign, as
// Pascal does. The smallest integer divided by -1 does not fit an integer, and
// the processor traps on it instead of answering, so -1 is taken apart.
QVariant integerDivision(ExpressionOperator op, const QVariant &left, const QVariant &right)
{
    const qint64 divisor = Conversion::toInteger(right);
    if (divisor == 0)
        throw ReportExpressionError(u"Sıfıra bölme"_s);
    const qint64 dividend = Conversion::toInteger(left);
    // Negating through a double also covers the smallest integer, which numberResult then returns
    // as a double; any value mod -1 is 0.
    if (divisor == -1)
        return op == ExpressionOperator::Modulo ? QVariant(qint64(0)) : numberResult(-double(dividend), true);
    // C++ division and remainder already truncate towards zero: 7 div -2 is -3, and -7 mod 2 is
    // -1.
    return op == ExpressionOperator::Modulo ? dividend % divisor : dividend / divisor;
}

QVariant arithmetic(ExpressionOperator op, const QVariant &left, const QVariant &right)
{
    // Text joining is checked first, so a text plus a date or a number joins their printed forms.
    if (op == ExpressionOperator::Add && (Conversion::isText(left) || Conversion::isText(right)))
        return QString(Conversion::toText(left) + Conversion::toText(right));
    // Only a date on the left side is shifted; a date on the right side goes down the numeric path
    // as a day number.
    if ((op == ExpressionOperator::Add || op == ExpressionOperator::Subtract) && Conversion::isDateOrTime(left))
        return dateArithmetic(op, left, right);

    const bool integral = bothIntegral(left, right);
    const double a = Conversion::toNumber(left);
    const double b = Conversion::toNumber(right);
    switch (op) {
    case ExpressionOperator::Add:
        return numberResult(a + b, integral);
    case ExpressionOperator::Subtract:
        return numberResult(a - b, integral);
    case ExpressionOperator::Multiply:
        return numberResult(a * b, integral);
    case ExpressionOperator::Divide:
        if (b == 0)
            throw ReportExpressionError(u"Sıfıra bölme"_s);
        // Always a double, even for two integers: 6 / 3 gives 2.0.
        return a / b;
    default:
        // Any operator not handled above, div and mod among them, goes to integer division.
        return integerDivision(op, left, right);
    }
}

int order(double a, double b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

bool isComparison(ExpressionOperator op)
{
    switch (op) {
    case ExpressionOperator::Equal:
    case ExpressionOperator::NotEqual:
    case ExpressionOperator::Less:
    case ExpressionOperator::Greater:
    case ExpressionOperator::LessOrEqual:
    case ExpressionOperator::GreaterOrEqual:
        return true;
    default:
        return false;
    }
}

bool comparisonHolds(ExpressionOperator op, int sign)
{
    switch (op) {
    case ExpressionOperator::Equal:
        return sign == 0;
    case ExpressionOperator::NotEqual:
        return sign != 0;
    case ExpressionOperator::Less:
        return sign < 0;
    case ExpressionOperator::Greater:
        return sign > 0;
    case ExpressionOperator::LessOrEqual:
        return sign <= 0;
    default:
        return sign >= 0;
    }
}

} // namespace

int ReportOperators::compare(const QVariant &left, const QVariant &right)
{
    if (Conversion::isText(left) || Conversion::isText(right)) {
        // A text meets a number or a date: by value when the text reads as
        // one, otherwise as texts.
        const bool textLeft = Conversion::isText(left);
        const QVariant &other = textLeft ? right : left;
        const QString text = (textLeft ? left : right).toString();
        std::optional<double> value;
        // When both sides are texts, other is a text too, so neither parse runs and the two are
        // compared as texts.
        if (Conversion::isNumber(other)) {
            if (const std::optional<ScaledNumber> number = NumberFormat::parse(text))
                value = number->toDouble();
        } else if (Conversion::isDateOrTime(other)) {
            if (const QDate date = DateFormat::parse(text); date.isValid())
                value = Conversion::toNumber(date);
        }
        if (!value)
            return Conversion::toText(left).compare(Conversion::toText(right));
        const double otherValue = Conversion::toNumber(other);
        // The written order is kept: the parsed text stays on the side it came from.
        return textLeft ? order(*value, otherValue) : order(otherValue, *value);
    }
    // Everything else compares as numbers or day numbers, with null as 0 and a bool as 0 or 1; a
    // value that cannot become a number raises an error.
    return order(Conversion::toNumber(left), Conversion::toNumber(right));
}

QVariant ReportOperators::binary(ExpressionOperator op, const QVariant &left, const QVariant &right)
{
    if (isComparison(op))
        return comparisonHolds(op, compare(left, right));
    switch (op) {
    case ExpressionOperator::And:
        // The right side is not converted when && or || already knows the answer, so False And 'x'
        // gives false without an error.
        return Conversion::toBoolean(left) && Conversion::toBoolean(right);
    case ExpressionOperator::Or:
        return Conversion::toBoolean(left) || Conversion::toBoolean(right);
    default:
        return arithmetic(op, left, right);
    }
}

QVariant ReportOperators::unary(ExpressionOperator op, const QVariant &operand)
{
    if (op == ExpressionOperator::Not)
        return !Conversion::toBoolean(operand);
    // Any operator other than Not negates. Integers stay integers, and null becomes the double -0,
    // which numberText prints as 0.
    if (Conversion::isIntegral(operand))
        return -operand.toLongLong();
    return -Conversion::toNumber(operand);
}
