/*
 * Turns a template into a question with one right answer and several wrong ones. generateSum()
 * scans the template, lets drawSum() pick the numbers and operators, computes the outcome, and
 * then recomputes it with slightly changed numbers to find wrong answers. Too few of them lead to
 * a new draw, and at last to the whole numbers nearest the right answer. Expanded lists and
 * division candidates are kept between questions, keyed by template text, while each question gets
 * a result object of its own. The settings are read anew during each question.
 */
#include "core/util/math/SumGenerator.h"

#include "core/util/data/DataHelper.h"

#include <QLoggingCategory>

#include <cmath>

namespace vistrel {

using namespace SumRules;

namespace SumRules {
// Has to stand in SumRules, where the category is defined; declared in another namespace it would
// name a different function and not link.
Q_DECLARE_LOGGING_CATEGORY(sumTrace)
}

namespace {

/// Enough for any sum that has its wrong answers at all: most need fewer than twenty.
constexpr int PASSES_PER_ANSWER = 60;
/// Draws of a sum that has too few wrong answers, before the nearest whole numbers fill in.
constexpr int DRAWS = 4;
/// Lists and division candidates that a generator remembers, by template text.
constexpr std::size_t REMEMBERED = 64;

double number(const SumPart& part)
{
    // Throws std::bad_variant_access for an operator, so callers first make sure that the part is
    // a number.
    return std::get<double>(part);
}

bool isNumberAt(const Sum& sum, qsizetype index)
{
    return index >= 0 && index < qsizetype(sum.size()) && std::holds_alternative<double>(sum[index]);
}

bool isDivideAt(const Sum& sum, qsizetype index)
{
    if (index < 0 || index >= qsizetype(sum.size()))
        return false;
    const auto* op = std::get_if<QChar>(&sum[index]);
    return op && isDivideSign(*op);
}

template <class T>
const T& pick(const std::vector<T>& list)
{
    // The list must not be empty. Every caller checks that first, or takes a candidate's divisors,
    // which divisionCandidates() never leaves empty.
    return list.at(std::size_t(DataHelper::randRange(0, int(list.size()) - 1)));
}

bool contains(const std::vector<double>& answers, double value)
{
    return std::ranges::find(answers, value) != answers.end();
}

/// Shared, so that a value stays while the store forgets it.
template <class Value>
std::shared_ptr<const Value> remembered(std::map<QString, std::shared_ptr<const Value>>& store, const QString& key,
                                        const std::function<Value()>& make)
{
    if (const auto found = store.find(key); found != store.end())
        return found->second;
    // A full store is emptied as a whole, which costs no more than working out the lists again
    // when they are next needed.
    if (store.size() >= REMEMBERED)
        store.clear();
    return store.emplace(key, std::make_shared<const Value>(make())).first->second;
}

} // namespace

int SumGeneratorSettings::raised(int& range) const
{
    // Writes through the reference into the setting itself. With 3 wrong answers, a range of 4 or
    // less becomes 5, so the defaults of 3 read as 5.
    if (range <= _nrOfWrongAnswers + 1)
        range = _nrOfWrongAnswers + 2;
    return range;
}

int SumGeneratorSettings::wrongAnswerMaxRange()
{
    return raised(_wrongAnswerMaxRange);
}

int SumGeneratorSettings::wrongAnswerMaxRangeDivide()
{
    return raised(_wrongAnswerMaxRangeDivide);
}

QString SumGeneratorResult::getSumString(const QString& locale) const
{
    QString text;
    for (const SumPart& part : originalSum)
        text += partText(part, locale) + u' ';
    return text + QStringLiteral(" =");
}

SumGenerator::SumGenerator(const Ref<SumGeneratorSettings>& settings) : _settings(settings) {}

bool SumGenerator::generateSum(const QString& sumTemplate)
{
    const auto result = make<SumGeneratorResult>();
    result->originalString = sumTemplate;
    // Replaced before anything can fail, so that a false return or an exception leaves an empty
    // result and not the previous question. Whoever still holds the previous result keeps it
    // unchanged.
    _result = result;
    const auto tokens = scanTemplate(sumTemplate);
    // Counts the right answer too: 3 wrong answers make 4.
    const int wanted = _settings->nrOfWrongAnswers() + 1;

    Sum sum;
    std::vector<double> answers;
    // Each draw with a finite outcome replaces the one before it, together with its answers, so
    // the sum and the answers always belong together. An invalid draw ends the search at once,
    // while an infinite outcome only uses up one draw.
    for (int draw = 0; draw < DRAWS && int(answers.size()) < wanted; ++draw) {
        Drawn drawn = drawSum(tokens);
        if (!drawn.valid)
            return false;
        if (_settings->forcePositiveOutcome())
            checkForPositiveOutcome(drawn.sum);
        // Adding 0.0 turns a negative zero, as from 0 x -5, into a plain 0, which would otherwise
        // show a minus sign.
        const double right = calculateResult(drawn.sum) + 0.0;
        if (!std::isfinite(right))
            continue;
        std::vector<double> found{right};
        addWrongAnswers(drawn.sum, found, PASSES_PER_ANSWER * wanted);
        sum = std::move(drawn.sum);
        answers = std::move(found);
    }
    if (answers.empty())
        return false;
    if (int(answers.size()) < wanted)
        addNearestWholeNumbers(answers);

    result->originalSum = std::move(sum);
    result->rightAnswer = answers.front();
    result->allAnswers = std::move(answers);
    return true;
}

SumGenerator::Drawn SumGenerator::drawSum(const std::vector<Token>& tokens)
{
    Drawn drawn;
    // The list and the text of every number drawn so far, by its place in the sum.
    std::vector<std::pair<QString, List>> sources;
    bool hasNumber = false;
    for (const Token& token : tokens) {
        if (token.kind == Token::Kind::Operator) {
            // Empty braces end the sum here, and what was drawn before them still counts:
            // "[4]{}[2]" gives just 4.
            if (token.body.isEmpty())
                break;
            drawn.sum.emplace_back(token.body.at(DataHelper::randRange(0, int(token.body.size()) - 1)));
            // An operator gets an empty entry, so that an index into the sum is also the right
            // index into the sources.
            sources.emplace_back();
            continue;
        }
        const List list = remembered<std::vector<double>>(_lists, token.body, [&] { return expandList(token.body); });
        if (list->empty())
            break;
        hasNumber = true;
        drawn.sum.emplace_back(pick(*list));
        sources.emplace_back(token.body, list);
        const auto last = qsizetype(drawn.sum.size()) - 1;
        // A pair can be tested only once its divisor is drawn, so the look goes back from the
        // newest number: operator one place before it, dividend two.
        if (isDivideAt(drawn.sum, last - 1) && isNumberAt(drawn.sum, last - 2)) {
            // The control character between the two texts keeps different pairs from sharing a
            // key, as "1" with "23" and "12" with "3" otherwise would.
            const auto& [dividendText, dividends] = sources[std::size_t(last - 2)];
            makeDivisionWhole(drawn.sum, *dividends, *list, dividendText + u'\x1F' + token.body, drawn.valid);
        }
    }
    drawn.valid = drawn.valid && hasNumber;
    return drawn;
}

void SumGenerator::makeDivisionWhole(Sum& sum, const std::vector<double>& dividends,
                                     const std::vector<double>& divisors, const QString& cacheKey, bool& valid)
{
    const std::size_t divisorAt = sum.size() - 1;
    const std::size_t dividendAt = divisorAt - 2;
    const double dividend = number(sum[dividendAt]);
    const double divisor = number(sum[divisorAt]);
    // A dividend of 0 is tested as 1, so that 0 stays only before 1 or -1.
    if (divisor != 0 && isWhole((dividend == 0 ? 1 : dividend) / divisor))
        return;
    // Both numbers are drawn again from the pairs that work. Dividends 1..10 with divisors 2 and 3
    // leave 4, 6, 8, 9 and 10; drawing 6 then allows 2 or 3.
    const Candidates candidates = remembered<std::vector<DivisionCandidate>>(
        _candidates, cacheKey, [&] { return divisionCandidates(dividends, divisors); });
    if (!candidates->empty()) {
        const DivisionCandidate& candidate = pick(*candidates);
        sum[dividendAt] = candidate.dividend;
        sum[divisorAt] = pick(candidate.divisors);
        return;
    }
    if (divisor != 0)
        return;
    // Without a whole pair the division may stay a fraction, but never a division by 0.
    std::vector<double> nonZero;
    std::ranges::copy_if(divisors, std::back_inserter(nonZero), [](double value) { return value != 0; });
    if (nonZero.empty())
        valid = false;
    else
        sum[divisorAt] = pick(nonZero);
}

void SumGenerator::addWrongAnswers(const Sum& sum, std::vector<double>& answers, int passes)
{
    const auto wanted = std::size_t(_settings->nrOfWrongAnswers()) + 1;
    std::vector<std::size_t> negatives;
    for (std::size_t i = 0; i < sum.size(); ++i) {
        if (isNumberAt(sum, qsizetype(i)) && number(sum[i]) < 0)
            negatives.push_back(i);
    }
    // One attempt with a lost minus sign comes first: -3 + 5 = 2 offers 3 + 5 = 8.
    if (!negatives.empty() && answers.size() < wanted) {
        Sum flipped = sum;
        const std::size_t at = pick(negatives);
        flipped[at] = -number(flipped[at]);
        if (const double outcome = calculateResult(flipped) + 0.0; isWhole(outcome) && !contains(answers, outcome))
            answers.push_back(outcome);
    }

    // Sign flips stay in this copy from pass to pass, whereas changeValueFromSum() works on a copy
    // of its own, so its steps do not add up.
    Sum working = sum;
    for (int pass = 0; pass < passes && answers.size() < wanted; ++pass) {
        // With 3 wrong answers wanted, the flips begin once the list holds 2 entries, the right
        // answer and one wrong one.
        if (double(answers.size()) > double(wanted - 1) / 2 && !negatives.empty()) {
            const std::size_t at = pick(negatives);
            working[at] = -number(working[at]);
        }
        double outcome = calculateResult(changeValueFromSum(working)) + 0.0;
        if (_settings->forcePositiveWrongAnswers() && outcome < 0)
            outcome = -outcome;
        // A fraction or a duplicate still uses up its pass, which is what bounds the search when a
        // sum has few neighbours.
        if (!isWhole(outcome))
            continue;
        if (contains(answers, outcome)) {
            qCDebug(sumTrace) << "SumGenerator:generateWrongAnswers wrong answer exists";
            continue;
        }
        answers.push_back(outcome);
    }
}

// Changes at most one number. A random place is chosen; an operator there passes the change on to
// a number beside it, and for a division sign that is the dividend.
Sum SumGenerator::changeValueFromSum(const Sum& working)
{
    Sum copy = working;
    const auto at = qsizetype(DataHelper::randRange(0, int(copy.size()) - 1));
    qsizetype target = at;
    bool division = false;
    if (!isNumberAt(copy, at)) {
        division = isDivideAt(copy, at);
        target = division || DataHelper::randRange(0, 1) == 0 ? at - 1 : at + 1;
    } else if (isDivideAt(copy, at - 1)) {
        // A divisor stays, or the division would no longer come out whole.
        return copy;
    } else {
        division = isDivideAt(copy, at + 1);
    }
    // An operator at the edge of the sum may have no number on that side. The unchanged copy then
    // usually repeats a known answer and is dropped by the caller.
    if (!isNumberAt(copy, target))
        return copy;

    const double value = number(copy[std::size_t(target)]);
    // Multiplying the dividend keeps a whole division whole: 12 : 3 with factor 2 becomes 24 : 3 =
    // 8. A dividend of 0 would stay 0, so it becomes a multiple of the divisor.
    if (division) {
        const int factor = _settings->wrongAnswerMaxRangeDivide();
        if (value != 0)
            copy[std::size_t(target)] = value * DataHelper::randRange(2, factor);
        else if (isNumberAt(copy, target + 2))
            copy[std::size_t(target)] = number(copy[std::size_t(target) + 2]) * DataHelper::randRange(1, factor);
        return copy;
    }
    const int step = DataHelper::randRange(1, _settings->wrongAnswerMaxRange());
    copy[std::size_t(target)] = DataHelper::randRange(0, 1) == 0 ? value + step : value - step;
    return copy;
}

// Goes outwards from the rounded right answer, the higher number first: 12 is followed by 13, 11,
// 14, 10. A right answer of 2.5 rounds to 3, which is then itself the first wrong answer.
void SumGenerator::addNearestWholeNumbers(std::vector<double>& answers)
{
    const auto wanted = std::size_t(_settings->nrOfWrongAnswers()) + 1;
    const double middle = std::round(answers.front());
    for (double distance = 0; answers.size() < wanted; ++distance) {
        for (const double value : {middle + distance, middle - distance}) {
            const bool allowed = !(_settings->forcePositiveWrongAnswers() && value < 0);
            if (allowed && answers.size() < wanted && !contains(answers, value + 0.0))
                answers.push_back(value + 0.0);
        }
    }
}

// Comes last, since generateSum() needs the settings that are let go here. getResult() still gives
// an object afterwards, but an empty one.
void SumGenerator::destroy()
{
    _settings.reset();
    _result = make<SumGeneratorResult>();
    _lists.clear();
    _candidates.clear();
}

} // namespace vistrel
