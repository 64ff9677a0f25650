/*
 * Turns a criteria string such as [Name] = 'x' And Size > 5 into an SQL condition with bound
 * values. A Parser splits the whole text into tokens, then descends from Or through And and Not to
 * single comparisons; each level returns a Condition, its SQL together with its cost for SQLite,
 * and chain joins them. Conditions for the file dialect rely on the collation and the Like
 * function that registerCriteriaFunctions adds to a connection, while a server gets a regular
 * expression. Both ways of matching Like start from compilePattern, so they split a pattern into
 * the same items.
 */
#include "platform/criteria.h"

#include "platform/engineerror.h"
#include "platform/valueconversion.h"

#include <sqlite3.h>

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace tallimar {

namespace {

enum class TokenKind { Name, Number, Text, Date, Operator, LeftParen, RightParen, End };

struct Token {
    TokenKind kind = TokenKind::End;
    QString text;  // names as written (brackets removed), literals unquoted
    bool bracketed = false;
};

[[noreturn]] void syntaxError(const QString& criteria) {
    throw EngineError(EngineErrorCode::SyntaxInCriteria,
                      QStringLiteral("Syntax error (missing operator) in criteria expression '%1'.").arg(criteria));
}

// Splits the whole text before any parsing and closes the list with an End token, so that the
// parser can peek without checking bounds. Size >= -2 gives a Name, an Operator and a Number; a
// character that can start no token is a syntax error.
std::vector<Token> tokenize(const QString& s) {
    std::vector<Token> tokens;
    int i = 0;
    const int n = int(s.size());
    while (i < n) {
        const QChar c = s[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == u'[') {
            const int close = int(s.indexOf(u']', i + 1));
            if (close < 0) syntaxError(s);
            tokens.push_back({TokenKind::Name, s.mid(i + 1, close - i - 1).trimmed(), true});
            i = close + 1;
        } else if (c == u'\'' || c == u'"') {
            // A quoted text; the quote character itself is written twice inside.
            QString text;
            int j = i + 1;
            bool closed = false;
            while (j < n) {
                if (s[j] == c) {
                    if (j + 1 < n && s[j + 1] == c) {
                        text += c;
                        j += 2;
                        continue;
                    }
                    closed = true;
                    break;
                }
                text += s[j++];
            }
            if (!closed) syntaxError(s);
            tokens.push_back({TokenKind::Text, text, false});
            i = j + 1;
        } else if (c == u'#') {
            const int close = int(s.indexOf(u'#', i + 1));
            if (close < 0) syntaxError(s);
            tokens.push_back({TokenKind::Date, s.mid(i + 1, close - i - 1).trimmed(), false});
            i = close + 1;
        } else if (c.isDigit() || (c == u'.' && i + 1 < n && s[i + 1].isDigit()) ||
                   ((c == u'-' || c == u'+') && i + 1 < n && (s[i + 1].isDigit() || s[i + 1] == u'.') &&
                    (tokens.empty() || tokens.back().kind == TokenKind::Operator ||
                     tokens.back().kind == TokenKind::LeftParen))) {
            // A sign belongs to a number only at the start, after an operator or after a left
            // parenthesis. Anywhere else it is a syntax error, as criteria have no arithmetic:
            // Size = 5-3 is refused. Points are not counted, so 1.2.3 becomes one token, which a
            // number field turns down later.
            int j = i + 1;
            while (j < n && (s[j].isDigit() || s[j] == u'.')) ++j;
            if (j < n && (s[j] == u'e' || s[j] == u'E')) {
                int k = j + 1;
                if (k < n && (s[k] == u'+' || s[k] == u'-')) ++k;
                if (k < n && s[k].isDigit()) {
                    j = k;
                    while (j < n && s[j].isDigit()) ++j;
                }
            }
            tokens.push_back({TokenKind::Number, s.mid(i, j - i), false});
            i = j;
        } else if (c == u'<' || c == u'>' || c == u'=') {
            QString op(c);
            // Two-character operators are taken whole; otherwise <= would fall apart into < and =,
            // and the parser would meet an operator where it expects a literal.
            if (i + 1 < n && (s[i + 1] == u'=' || (c == u'<' && s[i + 1] == u'>'))) op += s[i + 1];
            tokens.push_back({TokenKind::Operator, op, false});
            i += int(op.size());
        } else if (c == u'(') {
            tokens.push_back({TokenKind::LeftParen, QStringLiteral("("), false});
            ++i;
        } else if (c == u')') {
            tokens.push_back({TokenKind::RightParen, QStringLiteral(")"), false});
            ++i;
        } else if (c.isLetter() || c == u'_') {
            int j = i + 1;
            while (j < n && (s[j].isLetterOrNumber() || s[j] == u'_')) ++j;
            tokens.push_back({TokenKind::Name, s.mid(i, j - i), false});
            i = j;
        } else {
            syntaxError(s);
        }
    }
    tokens.push_back({TokenKind::End, QString(), false});
    return tokens;
}

// A piece of the SQL condition with what SQLite will make of it: how many
// parentheses it opens inside one another and how tall its expression tree
// is. SQLite refuses conditions past fixed limits on both, so the compiler
// keeps well inside them and says so clearly when it cannot.
struct Condition {
    QString sql;
    int openings = 0;   // parentheses (and function calls) open inside one another
    int height = 0;     // levels of the expression tree
    bool bare = false;  // a chain of terms not enclosed in parentheses
};

// Parentheses and "Not" may nest this deep in a criteria string; the parser
// descends once per level, so this also bounds its own stack.
constexpr int MaxNesting = 20;
// Within what SQLite's parser and expression checks accept, with room for
// the statement the condition is placed in.
constexpr int MaxOpenings = 28;
constexpr int MaxHeight = 800;
// Values are bound as numbered parameters, of which SQLite takes at most 32766.
constexpr size_t MaxValues = 32000;
// Terms joined by one operator are written in runs of this many, each run
// in parentheses and the runs joined again the same way, so that a chain of
// any length stays shallow for SQLite and is written in one pass.
constexpr size_t ChainRun = 16;
// The tallest tree a single comparison makes.
constexpr int ComparisonHeight = 4;
// The worst case is a negated Like, NOT coalesce(function(column, ?), 0): two calls open inside
// one another, and four levels from NOT down to the column.
constexpr int ComparisonOpenings = 2;

[[noreturn]] void tooComplex(const QString& why) {
    throw EngineError(EngineErrorCode::CriteriaTooComplex,
                      QStringLiteral("Criteria expression is too complex: %1.").arg(why));
}

// Joins the terms with the operator ("AND" or "OR").
Condition chain(std::vector<Condition> terms, const QString& op) {
    // Each pass joins neighbours into runs and hands the runs to the next pass until one is left.
    // 1000 comparisons of height 4 become 63 runs, then 4, then 1, with heights 19, 34 and 37,
    // where a plain chain would reach 1003. At least one term is needed, and a single one comes
    // back as it is, its bare flag included. The order of the terms is kept, so the question marks
    // still match the order of the bound values.
    while (terms.size() > 1) {
        std::vector<Condition> runs;
        runs.reserve((terms.size() + ChainRun - 1) / ChainRun);
        const bool last = terms.size() <= ChainRun;
        for (size_t first = 0; first < terms.size(); first += ChainRun) {
            const size_t end = std::min(first + ChainRun, terms.size());
            // A leftover term, such as the last of 17, goes on to the next pass unchanged instead
            // of gaining parentheses it does not need.
            if (end - first == 1) {
                runs.push_back(std::move(terms[first]));
                continue;
            }
            Condition run;
            qsizetype length = 2;
            for (size_t i = first; i < end; ++i) length += terms[i].sql.size() + op.size() + 4;
            run.sql.reserve(length);
            if (!last) run.sql += QLatin1Char('(');
            int tallest = 0;
            for (size_t i = first; i < end; ++i) {
                Condition& term = terms[i];
                if (i > first) run.sql += QLatin1Char(' ') + op + QLatin1Char(' ');
                // Parentheses of the criteria text are not copied, so they are put back here. In
                // (a = 1 Or b = 2) And c = 3 the first term arrives as the bare chain a = 1 OR b =
                // 2; without the parentheses AND would bind b and c together.
                if (term.bare) {
                    run.sql += QLatin1Char('(') + term.sql + QLatin1Char(')');
                    run.openings = std::max(run.openings, term.openings + 1);
                } else {
                    run.sql += term.sql;
                    run.openings = std::max(run.openings, term.openings);
                }
                tallest = std::max(tallest, term.height);
            }
            if (!last) {
                run.sql += QLatin1Char(')');
                run.openings += 1;
            }
            // The terms hang one below the other, the first ones deepest.
            run.height = tallest + int(end - first - 1);
            run.bare = last;
            runs.push_back(std::move(run));
        }
        terms = std::move(runs);
    }
    return std::move(terms.front());
}

bool isWord(const Token& t, const char* word) {
    return t.kind == TokenKind::Name && !t.bracketed && t.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

QString likePatternRegex(const QString& pattern);

// A recursive descent with one method per level of binding: Or is the loosest, then And, then Not,
// then a comparison or a part in parentheses. Not a = 1 And b = 2 therefore reads as (Not a = 1)
// And b = 2. One object compiles one text, as its position, counts and equality notes are not
// reset. The field list is held by reference and must outlive the object.
class Parser {
public:
    Parser(const QString& criteria, const std::vector<FieldDef>& fields, CriteriaDialect dialect)
        : criteria_(criteria),
          fields_(fields),
          tokens_(tokenize(criteria)),
          server_(dialect == CriteriaDialect::Server) {}

    CompiledCriteria parse() {
        CompiledCriteria result;
        const int termsBefore = comparisons_;
        const Condition condition = parseOr(result);
        if (peek().kind != TokenKind::End) syntaxError(criteria_);
        if (condition.openings > MaxOpenings || condition.height > MaxHeight) {
            tooComplex(QStringLiteral("its terms are grouped too deeply"));
        }
        result.sqlCondition = condition.sql;
        // One comparison on its own, an equality, may be answered from an index.
        if (comparisons_ - termsBefore == 1 && singleEquality_) {
            // The position in the field list given, with the literal as it was bound. And, Or,
            // Not, Like, Is Null, operators other than = and comparisons of yes/no or date fields
            // have each cleared the flag by now.
            result.equalityField = equalityField_;
            result.equalityValue = equalityValue_;
        }
        return result;
    }

private:
    const Token& peek() const { return tokens_[pos_]; }
    // Stepping past End would leave the list, but a caller that takes End throws a syntax error on
    // it at once, so peek stays within bounds.
    Token next() { return tokens_[pos_++]; }

    // Counts one level of parentheses or "Not" for as long as it is alive.
    class Level {
    public:
        // Throws before counting, since the destructor does not run for an object whose
        // constructor threw, and the count stays paired. Twenty levels pass and the 21st is
        // refused.
        explicit Level(int& depth) : depth_(depth) {
            if (depth_ >= MaxNesting) {
                tooComplex(QStringLiteral("parentheses and Not nest more than %1 deep").arg(MaxNesting));
            }
            ++depth_;
        }
        ~Level() { --depth_; }
        Level(const Level&) = delete;
        Level& operator=(const Level&) = delete;

    private:
        int& depth_;
    };

    Condition parseOr(CompiledCriteria& out) {
        std::vector<Condition> terms;
        terms.push_back(parseAnd(out));
        while (isWord(peek(), "or")) {
            next();
            singleEquality_ = false;
            terms.push_back(parseAnd(out));
        }
        return chain(std::move(terms), QStringLiteral("OR"));
    }

    Condition parseAnd(CompiledCriteria& out) {
        std::vector<Condition> terms;
        terms.push_back(parseNot(out));
        while (isWord(peek(), "and")) {
            next();
            singleEquality_ = false;
            terms.push_back(parseNot(out));
        }
        return chain(std::move(terms), QStringLiteral("AND"));
    }

    Condition parseNot(CompiledCriteria& out) {
        // Calls itself, so that Not Not a = 1 works, and takes one term only; And and Or are left
        // to the callers. The result has parentheses of its own, so it is no longer bare and costs
        // one more opening and one more level.
        if (isWord(peek(), "not")) {
            const Level level(depth_);
            next();
            singleEquality_ = false;
            Condition inner = parseNot(out);
            inner.sql = QStringLiteral("NOT (") + inner.sql + QStringLiteral(")");
            inner.openings += 1;
            inner.height += 1;
            inner.bare = false;
            return inner;
        }
        return parsePrimary(out);
    }

    Condition parsePrimary(CompiledCriteria& out) {
        if (peek().kind == TokenKind::LeftParen) {
            const Level level(depth_);
            next();
            Condition inner = parseOr(out);
            // The pair is consumed but not written, so ((a = 1)) costs SQLite no more than a = 1.
            // The inner condition keeps its bare flag, from which chain knows where parentheses
            // are needed.
            if (next().kind != TokenKind::RightParen) syntaxError(criteria_);
            return inner;
        }
        Condition comparison{parseComparison(out), ComparisonOpenings, ComparisonHeight, false};
        // Checked after each comparison, so an overlong text stops at value 32001 instead of being
        // compiled to its end.
        if (out.parameters.size() > MaxValues)
            tooComplex(QStringLiteral("it compares more than %1 values").arg(MaxValues));
        return comparison;
    }

    int resolveField(const Token& name) {
        if (name.kind != TokenKind::Name) syntaxError(criteria_);
        for (size_t i = 0; i < fields_.size(); ++i) {
            if (fields_[i].name.compare(name.text, Qt::CaseInsensitive) == 0) return int(i);
        }
        throw EngineError(
            EngineErrorCode::UnknownField,
            QStringLiteral("The engine does not recognize '%1' as a valid field name or expression.").arg(name.text));
    }

    [[noreturn]] void mismatch() {
        throw EngineError(EngineErrorCode::CriteriaTypeMismatch,
                          QStringLiteral("Data type mismatch in criteria expression."));
    }

    // Reads one field, operator and literal and returns their SQL, binding at most one value. A
    // value is appended in the same step that writes its question mark, so the nth value belongs
    // to the nth mark; a change that reorders pieces of the SQL has to keep that.
    QString parseComparison(CompiledCriteria& out) {
        const Token nameToken = next();
        const int index = resolveField(nameToken);
        const FieldDef& field = fields_[size_t(index)];
        const QString column = quoted(field.name);
        ++comparisons_;

        // Handled before the field's type is looked at, so Is Null also works for Binary fields,
        // which the switch below refuses.
        if (isWord(peek(), "is")) {
            next();
            bool negate = false;
            if (isWord(peek(), "not")) {
                next();
                negate = true;
            }
            if (!isWord(next(), "null")) syntaxError(criteria_);
            singleEquality_ = false;
            return column + (negate ? QStringLiteral(" IS NOT NULL") : QStringLiteral(" IS NULL"));
        }

        bool negateLike = false;
        // Looking one token further stays within bounds: the current token is a name here, so at
        // the latest End stands behind it. A Not without Like after it is left in place and fails
        // below as a missing operator.
        if (isWord(peek(), "not") && isWord(tokens_[pos_ + 1], "like")) {
            next();
            negateLike = true;
        }
        if (isWord(peek(), "like")) {
            next();
            const Token pattern = next();
            if (pattern.kind != TokenKind::Text && pattern.kind != TokenKind::Number) syntaxError(criteria_);
            if (field.type == FieldType::YesNo || field.type == FieldType::Binary) mismatch();
            singleEquality_ = false;
            if (server_) {
                // A server matches the pattern as the regular expression it
                // stands for, with the cases spelt out in it.
                out.parameters.push_back(likePatternRegex(pattern.text));
                const QString match = QStringLiteral("(%1)::text ~ ?").arg(column);
                return negateLike ? QStringLiteral("NOT coalesce(") + match + QStringLiteral(", false)") : match;
            }
            out.parameters.push_back(pattern.text);
            const QString call = QStringLiteral("%1(%2, ?)").arg(QLatin1String(LikeFunction), column);
            // For a null field the function gives null, which coalesce turns into 0 and NOT into
            // 1, so Not Like also finds the rows without a value.
            return negateLike ? QStringLiteral("NOT coalesce(") + call + QStringLiteral(", 0)") : call;
        }

        const Token op = next();
        if (op.kind != TokenKind::Operator) syntaxError(criteria_);
        const Token literal = next();
        if (literal.kind != TokenKind::Number && literal.kind != TokenKind::Text && literal.kind != TokenKind::Date &&
            literal.kind != TokenKind::Name) {
            syntaxError(criteria_);
        }
        const QString sqlOp = op.text;

        switch (field.type) {
            case FieldType::Text:
            case FieldType::Memo: {
                if (literal.kind != TokenKind::Text) mismatch();
                out.parameters.push_back(literal.text);
                noteEquality(op, index, literal.text);
                return column + QLatin1Char(' ') + sqlOp + QStringLiteral(" ? COLLATE ") +
                       QLatin1String(CaseInsensitiveCollation);
            }
            case FieldType::YesNo: {
                // Yes/no compares as true or false: zero is false, anything else true.
                bool truth;
                if (literal.kind == TokenKind::Number) {
                    truth = literal.text.toDouble() != 0;
                } else if (isWord(literal, "true") || isWord(literal, "yes") || isWord(literal, "on")) {
                    truth = true;
                } else if (isWord(literal, "false") || isWord(literal, "no") || isWord(literal, "off")) {
                    truth = false;
                } else {
                    mismatch();
                }
                if (sqlOp != QLatin1String("=") && sqlOp != QLatin1String("<>")) mismatch();
                singleEquality_ = false;
                // Reduces four cases to two: = True and <> False want true, = False and <> True
                // want false. Through coalesce null counts as false, and the comparison with zero
                // takes any other number as true, so no single stored value stands for either case
                // and the equality shortcut is ruled out.
                const bool wantTrue = (sqlOp == QLatin1String("=")) == truth;
                if (server_) {
                    return QStringLiteral("coalesce(%1, false) %2 false")
                        .arg(column, wantTrue ? QStringLiteral("<>") : QStringLiteral("="));
                }
                return QStringLiteral("coalesce(%1, 0) %2 0")
                    .arg(column, wantTrue ? QStringLiteral("<>") : QStringLiteral("="));
            }
            case FieldType::Integer:
            case FieldType::Long:
            case FieldType::Single: {
                double number;
                if (literal.kind == TokenKind::Number) {
                    // Whole numbers are by far the most common (every LoadIndex
                    // find), and reading them as such is many times quicker.
                    bool ok = false;
                    const qlonglong whole = literal.text.toLongLong(&ok);
                    number = ok ? double(whole) : literal.text.toDouble(&ok);
                    if (!ok) syntaxError(criteria_);
                } else if (isWord(literal, "true")) {
                    // True is -1 in a number field, so a stored 1 does not equal it, unlike in a
                    // yes/no field, where any value but zero is true.
                    number = -1;
                } else if (isWord(literal, "false")) {
                    number = 0;
                } else {
                    mismatch();
                }
                out.parameters.push_back(number);
                noteEquality(op, index, number);
                return column + QLatin1Char(' ') + sqlOp + QStringLiteral(" ?");
            }
            case FieldType::DateTime: {
                QDateTime when;
                if (literal.kind == TokenKind::Date || literal.kind == TokenKind::Text) {
                    // A quoted text serves as a date just like one between # signs. A number or a
                    // name leaves the date invalid and so ends as a mismatch, together with text
                    // that cannot be read as a date.
                    when = parseDateText(literal.text);
                }
                if (!when.isValid()) mismatch();
                singleEquality_ = false;
                out.parameters.push_back(storedDateText(when));
                return column + QLatin1Char(' ') + sqlOp + QStringLiteral(" ?");
            }
            default:
                mismatch();
        }
    }

    // The flag is cleared here but never set: once an And, Or, Not or another operator has ruled
    // the shortcut out, a later equality cannot bring it back.
    void noteEquality(const Token& op, int index, const QVariant& value) {
        if (op.text == QLatin1String("=")) {
            equalityField_ = index;
            equalityValue_ = value;
        } else {
            singleEquality_ = false;
        }
    }

    static QString quoted(const QString& name) {
        QString q = name;
        q.replace(QLatin1Char('"'), QLatin1String("\"\""));
        return QLatin1Char('"') + q + QLatin1Char('"');
    }

    QString criteria_;
    const std::vector<FieldDef>& fields_;
    std::vector<Token> tokens_;
    size_t pos_ = 0;
    int depth_ = 0;
    int comparisons_ = 0;
    bool singleEquality_ = true;
    int equalityField_ = -1;
    QVariant equalityValue_;
    bool server_ = false;
};

// One position of a "Like" pattern: a literal character, any character, a
// digit, or a list of characters.
struct PatternItem {
    enum Kind { Literal, Any, Digit, Set, Star } kind;
    QString chars;  // literal character or the list's members and ranges
    bool negated = false;
};

std::vector<PatternItem> compilePattern(const QString& pattern) {
    std::vector<PatternItem> items;
    // Folded once here, and likeMatches folds the value the same way, so matching needs no care
    // for case at each character. The server's regular expression has to add the upper cases
    // again.
    const QString p = pattern.toCaseFolded();
    for (int i = 0; i < p.size(); ++i) {
        const QChar c = p[i];
        if (c == u'*') {
            if (items.empty() || items.back().kind != PatternItem::Star) items.push_back({PatternItem::Star, {}});
        } else if (c == u'?') {
            items.push_back({PatternItem::Any, {}});
        } else if (c == u'#') {
            items.push_back({PatternItem::Digit, {}});
        } else if (c == u'[') {
            const int close = int(p.indexOf(u']', i + 1));
            if (close < 0) {
                items.push_back({PatternItem::Literal, QString(c)});
                continue;
            }
            QString body = p.mid(i + 1, close - i - 1);
            PatternItem item{PatternItem::Set, {}};
            if (body.startsWith(u'!')) {
                item.negated = true;
                body.remove(0, 1);
            }
            item.chars = body;
            // "[*]" and the like stand for the character itself.
            if (!item.negated && body.size() == 1) {
                items.push_back({PatternItem::Literal, body});
            } else {
                items.push_back(item);
            }
            i = close;
        } else {
            items.push_back({PatternItem::Literal, QString(c)});
        }
    }
    return items;
}

bool itemMatches(const PatternItem& item, QChar c) {
    switch (item.kind) {
        case PatternItem::Literal:
            return item.chars[0] == c;
        case PatternItem::Any:
            return true;
        case PatternItem::Digit:
            return c.isDigit();
        case PatternItem::Set: {
            bool in = false;
            const QString& s = item.chars;
            for (int i = 0; i < s.size(); ++i) {
                // A range takes three characters: a-cx is the range a to c, then x. A hyphen that
                // comes first or last in the list stands for itself. Ranges compare UTF-16 code
                // units, not a language's order of letters.
                if (i + 2 < s.size() && s[i + 1] == u'-') {
                    if (c >= s[i] && c <= s[i + 2]) in = true;
                    i += 2;
                } else if (s[i] == c) {
                    in = true;
                }
            }
            return in != item.negated;
        }
        case PatternItem::Star:
            return true;
    }
    return false;
}

// Uses the lengths given, as SQLite does not promise a closing zero. Any index built with this
// collation is sorted by its result, so a change here would leave such an index out of order.
int compareNoCase(void*, int lengthA, const void* a, int lengthB, const void* b) {
    const QString sa = QString::fromUtf8(static_cast<const char*>(a), lengthA);
    const QString sb = QString::fromUtf8(static_cast<const char*>(b), lengthB);
    const int r = sa.compare(sb, Qt::CaseInsensitive);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

void likeFunction(sqlite3_context* context, int, sqlite3_value** args) {
    if (sqlite3_value_type(args[0]) == SQLITE_NULL || sqlite3_value_type(args[1]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    QString value;
    // SQLite itself would write a stored 5.0 as "5.0", which the pattern 5 does not match; the
    // shortest form gives "5".
    if (sqlite3_value_type(args[0]) == SQLITE_FLOAT) {
        value = shortestNumberText(sqlite3_value_double(args[0]));
    } else {
        value =
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(args[0])), sqlite3_value_bytes(args[0]));
    }
    const QString pattern =
        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(args[1])), sqlite3_value_bytes(args[1]));
    sqlite3_result_int(context, likeMatches(value, pattern) ? 1 : 0);
}

}  // namespace

CompiledCriteria compileCriteria(const QString& criteria, const std::vector<FieldDef>& fields) {
    // Blank criteria are a syntax error, not a condition that lets all rows through.
    if (criteria.trimmed().isEmpty()) syntaxError(criteria);
    return Parser(criteria, fields, CriteriaDialect::File).parse();
}

CompiledCriteria compileCriteria(const QString& criteria, const std::vector<FieldDef>& fields,
                                 CriteriaDialect dialect) {
    if (criteria.trimmed().isEmpty()) syntaxError(criteria);
    return Parser(criteria, fields, dialect).parse();
}

namespace {

// A character of a regular expression standing for itself.
QString regexLiteral(QChar c) {
    if (c.isLetterOrNumber()) return QString(c);
    return QLatin1Char('\\') + QString(c);
}

// Every case of a character, for a bracket expression.
QString caseVariants(QChar c) {
    QString variants = regexLiteral(c);
    for (const QChar other : {c.toLower(), c.toUpper()}) {
        if (other != c && !variants.contains(other)) variants += regexLiteral(other);
    }
    return variants;
}

// Anchored at both ends, because a Like pattern has to cover the entire value: a*# becomes
// ^[aA].*[[:digit:]]$.
QString likePatternRegex(const QString& pattern) {
    QString regex = QStringLiteral("^");
    for (const PatternItem& item : compilePattern(pattern)) {
        switch (item.kind) {
            case PatternItem::Star:
                regex += QStringLiteral(".*");
                break;
            case PatternItem::Any:
                regex += QLatin1Char('.');
                break;
            case PatternItem::Digit:
                regex += QStringLiteral("[[:digit:]]");
                break;
            case PatternItem::Literal: {
                const QString variants = caseVariants(item.chars[0]);
                // The letter a gives [aA], while 5 has a single form and needs no brackets. A
                // point gives a backslash and a point, two characters that the check for a leading
                // backslash keeps from being taken for two cases.
                regex += variants.size() > 2 || (variants.size() == 2 && variants[0] != u'\\')
                             ? QLatin1Char('[') + variants + QLatin1Char(']')
                             : variants;
                break;
            }
            case PatternItem::Set: {
                QString members;
                const QString& set = item.chars;
                for (int i = 0; i < set.size(); ++i) {
                    if (i + 2 < set.size() && set[i + 1] == u'-') {
                        members += regexLiteral(set[i]) + QLatin1Char('-') + regexLiteral(set[i + 2]);
                        const QChar low = set[i].toUpper();
                        const QChar high = set[i + 2].toUpper();
                        // a-f gains A-F, since the pattern was case folded. A range such as 0-9
                        // has no upper case at its ends and is not repeated.
                        if (low != set[i] && high != set[i + 2]) {
                            members += regexLiteral(low) + QLatin1Char('-') + regexLiteral(high);
                        }
                        i += 2;
                    } else {
                        members += caseVariants(set[i]);
                    }
                }
                if (members.isEmpty()) {
                    // An empty list matches nothing, and its negation anything.
                    regex += item.negated ? QStringLiteral(".") : QStringLiteral("[^\\s\\S]");
                } else {
                    regex += (item.negated ? QStringLiteral("[^") : QStringLiteral("[")) + members + QLatin1Char(']');
                }
                break;
            }
        }
    }
    return regex + QLatin1Char('$');
}

}  // namespace

// The counterpart of the tokenizer's reading of quotes: O'Brien is written as 'O''Brien' and read
// back as O'Brien.
QString quotedCriteriaText(const QString& text) {
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

bool likeMatches(const QString& value, const QString& pattern) {
    const std::vector<PatternItem> items = compilePattern(pattern);
    const QString v = value.toCaseFolded();
    // The classic wildcard walk: remember the last star and retry from the
    // character after the one it last swallowed.
    size_t pi = 0;
    int vi = 0;
    size_t starItem = SIZE_MAX;
    int starValue = 0;
    while (vi < v.size()) {
        // Stars are tested first, since itemMatches accepts a star too and would use it up on a
        // single character. With a*bc on abxbc the walk takes b, fails at x, restarts at x and
        // then at the second b, and matches bc to the end.
        if (pi < items.size() && items[pi].kind == PatternItem::Star) {
            starItem = pi++;
            starValue = vi;
        } else if (pi < items.size() && itemMatches(items[pi], v[vi])) {
            ++pi;
            ++vi;
        } else if (starItem != SIZE_MAX) {
            pi = starItem + 1;
            vi = ++starValue;
        } else {
            return false;
        }
    }
    while (pi < items.size() && items[pi].kind == PatternItem::Star) ++pi;
    // The pattern has to be used up along with the value. Trailing stars have been skipped, as
    // they may stand for nothing, so an empty value matches *.
    return pi == items.size();
}

// Gives one key to values that a compiled equality treats as the same: texts are case folded, as
// the collation ignores case, and numbers take their shortest form, so 5 and 5.0 share a key. A
// null value and a number that cannot be read both give a null QString.
QString equalityKey(int fieldType, const QVariant& value) {
    if (!value.isValid() || value.isNull()) return QString();
    switch (fieldType) {
        case FieldType::Text:
        case FieldType::Memo:
            return value.toString().toCaseFolded();
        case FieldType::Integer:
        case FieldType::Long:
        case FieldType::Single: {
            bool ok = false;
            const double d = value.toDouble(&ok);
            return ok ? shortestNumberText(d) : QString();
        }
        default:
            return value.toString();
    }
}

// SQLite keeps collations and functions per connection, so this has to run on a connection before
// a condition compiled for the file dialect does. The function takes the field's value first and
// the pattern second, the order in which parseComparison writes them.
void registerCriteriaFunctions(sqlite3* db) {
    sqlite3_create_collation(db, CaseInsensitiveCollation, SQLITE_UTF8, nullptr, compareNoCase);
    sqlite3_create_function(db, LikeFunction, 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, likeFunction, nullptr,
                            nullptr);
}

}  // namespace tallimar
