/*
 * Builds an expression tree from the lexer's tokens by recursive descent, with one method per
 * precedence level: or, and, not, comparison, additive, multiplicative, unary sign, then literals,
 * fields, names, calls and brackets. Children are attached through adopt, which tracks each node's
 * depth and refuses trees deeper than deepestTree. The Descent guard separately counts recursion
 * that builds no nodes. Aggregate calls are moved into the caller's aggregates list, and the tree
 * keeps only a pointer to each one.
 */
#include "ExpressionParser.h"

#include "ExpressionLexer.h"
#include "ReportExpressionError.h"
#include "ReportFunctions.h"
#include "ReportNameKey.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace {

using NodePointer = std::unique_ptr<ExpressionNode>;
using Kind = ExpressionNode::Kind;

NodePointer makeNode(Kind kind)
{
    auto node = std::make_unique<ExpressionNode>();
    node->kind = kind;
    return node;
}

NodePointer literal(const QVariant &value)
{
    NodePointer node = makeNode(Kind::Literal);
    node->literal = value;
    return node;
}

// Evaluation recurses once per level of the tree and parsing once per
// parenthesis or sign, so a damaged template with thousands of nested or
// chained terms must fail here rather than exhaust the stack.
constexpr int deepestTree = 1000;
// Every bracket level passes through orExpression and counts one Descent, and the outermost
// expression counts one too, so 99 nested brackets pass and 100 fail.
constexpr int deepestNesting = 100;

void adopt(ExpressionNode &node, NodePointer child)
{
    // A node is one level deeper than its deepest child: in a + b + c, the lower + has depth 2 and
    // the upper + has depth 3, so 1001 terms chained with + are refused.
    node.depth = qMax(node.depth, child->depth + 1);
    if (node.depth > deepestTree)
        throw ReportExpressionError(u"Sözdizimi hatası: ifade çok uzun ya da iç içe"_s);
    node.children.push_back(std::move(child));
}

NodePointer combine(Kind kind, ExpressionOperator op, NodePointer left, NodePointer right = {})
{
    NodePointer node = makeNode(kind);
    node->op = op;
    adopt(*node, std::move(left));
    if (right)
        adopt(*node, std::move(right));
    return node;
}

std::optional<SystemVariable> systemVariable(const QString &key)
{
    static const QHash<QString, SystemVariable> names{
        {u"date"_s, SystemVariable::Date},        {u"time"_s, SystemVariable::Time},
        {u"page"_s, SystemVariable::Page},        {u"page#"_s, SystemVariable::Page},
        {u"totalpages"_s, SystemVariable::TotalPages}, {u"totalpages#"_s, SystemVariable::TotalPages},
        {u"line"_s, SystemVariable::Line},        {u"line#"_s, SystemVariable::Line},
    };
    const auto found = names.constFind(key);
    return found == names.cend() ? std::nullopt : std::optional(found.value());
}

std::optional<ReportAggregate::Kind> aggregateKind(const QString &key)
{
    static const QHash<QString, ReportAggregate::Kind> names{
        {u"sum"_s, ReportAggregate::Kind::Sum},     {u"count"_s, ReportAggregate::Kind::Count},
        {u"avg"_s, ReportAggregate::Kind::Average}, {u"min"_s, ReportAggregate::Kind::Minimum},
        {u"max"_s, ReportAggregate::Kind::Maximum},
    };
    const auto found = names.constFind(key);
    return found == names.cend() ? std::nullopt : std::optional(found.value());
}

class Parser
{
public:
    Parser(const QString &expression, std::vector<std::unique_ptr<ReportAggregate>> &aggregates)
        : m_tokens(ExpressionLexer::tokens(expression))
        , m_aggregates(aggregates)
    {
    }

    NodePointer run()
    {
        // An empty or all-blank expression is refused before any parsing.
        if (peek().kind == ExpressionToken::Kind::End)
            throw ReportExpressionError(u"Sözdizimi hatası: boş ifade"_s);
        NodePointer root = orExpression();
        // Leftover tokens, as in "1 2", are reported at the first token not consumed.
        if (peek().kind != ExpressionToken::Kind::End)
            unexpected();
        return root;
    }

private:
    const ExpressionToken &peek() const { return m_tokens.at(m_at); }
    const ExpressionToken &take() { return m_tokens.at(m_at++); }

    bool isWord(QStringView word) const
    {
        // A word is compared by its ReportNameKey against the lowercase spelling given here.
        return peek().kind == ExpressionToken::Kind::Name && ReportNameKey::of(peek().text) == word;
    }

    bool takeSymbol(QStringView symbol)
    {
        if (!peek().isSymbol(symbol))
            return false;
        ++m_at;
        return true;
    }

    void expectSymbol(QStringView symbol)
    {
        if (!takeSymbol(symbol))
            unexpected(u" ('%1' bekleniyordu)"_s.arg(symbol));
    }

    [[noreturn]] void unexpected(const QString &hint = {}) const
    {
        const ExpressionToken &token = peek();
        if (token.kind == ExpressionToken::Kind::End)
            throw ReportExpressionError(u"Sözdizimi hatası: ifade eksik bitiyor%1"_s.arg(hint));
        // Texts are echoed in quotes, numbers by value and fields as dataset."FIELD", so the
        // message shows the token much as it was written.
        const QString shown = token.kind == ExpressionToken::Kind::Text ? u"'%1'"_s.arg(token.value.toString())
                              : token.kind == ExpressionToken::Kind::Number ? token.value.toString()
                              : token.kind == ExpressionToken::Kind::Field
                                  ? u"%1.\"%2\""_s.arg(token.dataset, token.text)
                                  : token.text;
        throw ReportExpressionError(
            u"Sözdizimi hatası: beklenmeyen %1 (konum %2)%3"_s.arg(shown).arg(token.position).arg(hint));
    }

    // Counts how deep the parser has descended: "((((...1))))" builds no
    // nodes but recurses all the same.
    class Descent
    {
    public:
        explicit Descent(int &nesting)
            : m_nesting(nesting)
        {
            // The counter rises on entry and falls in the destructor, so it also unwinds when a
            // nested call throws.
            if (++m_nesting > deepestNesting)
                throw ReportExpressionError(u"Sözdizimi hatası: ifade çok uzun ya da iç içe"_s);
        }
        ~Descent() { --m_nesting; }
        Descent(const Descent &) = delete;
        Descent &operator=(const Descent &) = delete;

    private:
        int &m_nesting;
    };

    NodePointer orExpression()
    {
        const Descent descent(m_nesting);
        NodePointer left = andExpression();
        while (isWord(u"or")) {
            ++m_at;
            // The loop builds left-leaning trees: a or b or c becomes (a or b) or c.
            left = combine(Kind::Binary, ExpressionOperator::Or, std::move(left), andExpression());
        }
        return left;
    }

    NodePointer andExpression()
    {
        NodePointer left = notExpression();
        while (isWord(u"and")) {
            ++m_at;
            left = combine(Kind::Binary, ExpressionOperator::And, std::move(left), notExpression());
        }
        return left;
    }

    NodePointer notExpression()
    {
        if (isWord(u"not")) {
            ++m_at;
            // Each not is counted, because a long chain of nots recurses without any brackets.
            const Descent descent(m_nesting);
            return combine(Kind::Unary, ExpressionOperator::Not, notExpression());
        }
        return comparison();
    }

    NodePointer comparison()
    {
        static const QList<std::pair<QString, ExpressionOperator>> operators{
            {u"="_s, ExpressionOperator::Equal},        {u"<>"_s, ExpressionOperator::NotEqual},
            {u"<="_s, ExpressionOperator::LessOrEqual}, {u">="_s, ExpressionOperator::GreaterOrEqual},
            {u"<"_s, ExpressionOperator::Less},         {u">"_s, ExpressionOperator::Greater},
        };
        NodePointer left = additive();
        // Only one comparison is taken per level. In a = b = c, parsing stops after b and run()
        // then fails on the second =.
        for (const auto &[symbol, op] : operators) {
            if (takeSymbol(symbol))
                return combine(Kind::Binary, op, std::move(left), additive());
        }
        return left;
    }

    NodePointer additive()
    {
        NodePointer left = multiplicative();
        while (true) {
            if (takeSymbol(u"+"))
                left = combine(Kind::Binary, ExpressionOperator::Add, std::move(left), multiplicative());
            else if (takeSymbol(u"-"))
                left = combine(Kind::Binary, ExpressionOperator::Subtract, std::move(left), multiplicative());
            else
                return left;
        }
    }

    NodePointer multiplicative()
    {
        NodePointer left = unary();
        while (true) {
            if (takeSymbol(u"*")) {
                left = combine(Kind::Binary, ExpressionOperator::Multiply, std::move(left), unary());
            } else if (takeSymbol(u"/")) {
                left = combine(Kind::Binary, ExpressionOperator::Divide, std::move(left), unary());
            } else if (isWord(u"div")) {
                ++m_at;
                left = combine(Kind::Binary, ExpressionOperator::IntegerDivide, std::move(left), unary());
            } else if (isWord(u"mod")) {
                ++m_at;
                left = combine(Kind::Binary, ExpressionOperator::Modulo, std::move(left), unary());
            } else {
                return left;
            }
        }
    }

    NodePointer unary()
    {
        // A leading minus wraps its operand in Negate. A leading plus adds no node but still
        // counts toward the nesting limit.
        if (takeSymbol(u"-")) {
            const Descent descent(m_nesting);
            return combine(Kind::Unary, ExpressionOperator::Negate, unary());
        }
        if (takeSymbol(u"+")) {
            const Descent descent(m_nesting);
            return unary();
        }
        return primary();
    }

    NodePointer primary()
    {
        const ExpressionToken &token = peek();
        switch (token.kind) {
        case ExpressionToken::Kind::Number:
        case ExpressionToken::Kind::Text:
            // Number and text tokens already carry their value from the lexer.
            return literal(take().value);
        case ExpressionToken::Kind::Field: {
            NodePointer node = makeNode(Kind::Field);
            node->dataset = token.dataset;
            // A field token holds the field in text and the dataset apart. Both are also stored as
            // keys for evaluation.
            node->name = token.text;
            node->datasetKey = ReportNameKey::of(token.dataset);
            node->nameKey = ReportNameKey::of(token.text);
            ++m_at;
            return node;
        }
        case ExpressionToken::Kind::AngleName:
            // An angle-bracket name is never a call, even when ( follows it.
            return name(take().text);
        case ExpressionToken::Kind::Name: {
            const QString written = take().text;
            if (peek().isSymbol(u"("))
                return call(written);
            return name(written);
        }
        case ExpressionToken::Kind::Symbol:
            // Square brackets group exactly like round ones.
            if (takeSymbol(u"(")) {
                NodePointer inner = orExpression();
                expectSymbol(u")");
                return inner;
            }
            if (takeSymbol(u"[")) {
                NodePointer inner = orExpression();
                expectSymbol(u"]");
                return inner;
            }
            break;
        case ExpressionToken::Kind::End:
            break;
        }
        // Other symbols, such as a stray ) or a comma, and the End token end up here.
        unexpected();
    }

    NodePointer name(const QString &written)
    {
        const QString key = ReportNameKey::of(written);
        // true and false become boolean literals before any other meaning is tried.
        if (key == u"true" || key == u"false")
            return literal(key == u"true");
        if (const std::optional<SystemVariable> system = systemVariable(key)) {
            NodePointer node = makeNode(Kind::System);
            node->systemVariable = *system;
            return node;
        }
        static const QStringList operatorWords{u"and"_s, u"or"_s, u"not"_s, u"div"_s, u"mod"_s};
        // An operator word in an operand position is an error. m_at steps back so that the message
        // names that word and its position.
        if (operatorWords.contains(key)) {
            --m_at;
            unexpected();
        }
        NodePointer node = makeNode(Kind::Variable);
        node->name = written;
        node->nameKey = key;
        return node;
    }

    std::vector<NodePointer> arguments()
    {
        expectSymbol(u"(");
        std::vector<NodePointer> list;
        // Empty parentheses yield no arguments; the count check in call then decides whether that
        // is allowed.
        if (takeSymbol(u")"))
            return list;
        do
            list.push_back(orExpression());
        while (takeSymbol(u","));
        expectSymbol(u")");
        return list;
    }

    NodePointer call(const QString &written)
    {
        const QString key = ReportNameKey::of(written);
        // Aggregate names are checked before ordinary functions, so sum, count, avg, min and max
        // go to aggregate.
        if (const std::optional<ReportAggregate::Kind> kind = aggregateKind(key))
            return aggregate(written, *kind);
        const bool isCondition = key == u"iif";
        // IIF has no ReportFunction: its node is a Condition with function left null.
        const ReportFunction *function = isCondition ? nullptr : ReportFunctions::find(key);
        if (!isCondition && !function)
            throw ReportExpressionError(u"Bilinmeyen işlev: %1"_s.arg(written));
        std::vector<NodePointer> list = arguments();
        const int expected = isCondition ? 3 : function->argumentCount;
        // The argument count must match exactly, so IIF(a, b) fails with 3 expected and 2 given.
        if (int(list.size()) != expected)
            throw ReportExpressionError(
                u"%1 işlevi %2 bağımsız değişken alır, %3 verildi"_s.arg(written).arg(expected).arg(list.size()));
        NodePointer node = makeNode(isCondition ? Kind::Condition : Kind::Call);
        node->name = written;
        node->function = function;
        for (NodePointer &argument : list)
            adopt(*node, std::move(argument));
        return node;
    }

    // SUM(expr[, Band[, flags]]) and COUNT([Band[, flags]]): the band is a
    // name, not a value, so it is read here rather than as an argument.
    NodePointer aggregate(const QString &written, ReportAggregate::Kind kind)
    {
        // Aggregates do not nest. The flag is set while the first argument is parsed, so
        // SUM(SUM(x)) is refused.
        if (m_insideAggregate)
            throw ReportExpressionError(u"Sözdizimi hatası: %1 başka bir toplamın içinde"_s.arg(written));
        expectSymbol(u"(");
        NodePointer argument;
        // For COUNT, the first token decides whether a band follows; for the others, only a comma
        // after the expression does.
        bool more = !peek().isSymbol(u")");
        if (kind != ReportAggregate::Kind::Count) {
            m_insideAggregate = true;
            argument = orExpression();
            m_insideAggregate = false;
            more = takeSymbol(u",");
        }
        QString band;
        int flags = 0;
        if (more) {
            if (peek().kind != ExpressionToken::Kind::Name)
                unexpected(u" (bant adı bekleniyordu)"_s);
            // The band is kept as written. The flags must be a number literal, read with toInt.
            band = take().text;
            if (takeSymbol(u",")) {
                if (peek().kind != ExpressionToken::Kind::Number)
                    unexpected(u" (sayı bekleniyordu)"_s);
                flags = take().value.toInt();
            }
        }
        expectSymbol(u")");
        // The caller's list owns the aggregate and its argument tree, and the node holds a plain
        // pointer into it, so the list must outlive the tree.
        m_aggregates.push_back(std::make_unique<ReportAggregate>(kind, std::move(argument), band, flags));
        NodePointer node = makeNode(Kind::Aggregate);
        node->name = written;
        node->aggregate = m_aggregates.back().get();
        return node;
    }

    // The lexer's list ends with End, and no step moves past an End token, so peek stays in range.
    QList<ExpressionToken> m_tokens;
    qsizetype m_at = 0;
    std::vector<std::unique_ptr<ReportAggregate>> &m_aggregates;
    // Set only while the first argument of a non-COUNT aggregate is parsed.
    bool m_insideAggregate = false;
    int m_nesting = 0;
};

} // namespace

std::unique_ptr<ExpressionNode> ExpressionParser::parse(const QString &expression,
                                                        std::vector<std::unique_ptr<ReportAggregate>> &aggregates)
{
    // Each call gets a fresh Parser. Aggregates are appended to the caller's list, and on a throw,
    // those already appended stay there.
    return Parser(expression, aggregates).run();
}
