#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "core/util/math/SumRules.h"

#include <functional>
#include <map>
#include <memory>

namespace vistrel {

/// How a caller wants its questions. The generator reads it at every question, so it may change in between.
class SumGeneratorSettings final : public virtual Object {
public:
    int nrOfWrongAnswers() const { return _nrOfWrongAnswers; }
    void setNrOfWrongAnswers(int count) { _nrOfWrongAnswers = std::max(0, count); }
    /// The largest step by which a number moves to make a wrong answer. Never reads below nrOfWrongAnswers() + 2,
    /// and a read that raises it stores the raised value.
    int wrongAnswerMaxRange();
    void setWrongAnswerMaxRange(int range) { _wrongAnswerMaxRange = range; }
    /// The largest factor by which a dividend grows to make a wrong answer; raised in the same way.
    int wrongAnswerMaxRangeDivide();
    void setWrongAnswerMaxRangeDivide(int range) { _wrongAnswerMaxRangeDivide = range; }
    /// A negative wrong answer counts as its absolute value.
    bool forcePositiveWrongAnswers() const { return _forcePositiveWrongAnswers; }
    void setForcePositiveWrongAnswers(bool on) { _forcePositiveWrongAnswers = on; }
    /// A sum of two numbers is turned so that its outcome is not negative (see SumRules::checkForPositiveOutcome).
    bool forcePositiveOutcome() const { return _forcePositiveOutcome; }
    void setForcePositiveOutcome(bool on) { _forcePositiveOutcome = on; }

private:
    int raised(int& range) const;

    int _nrOfWrongAnswers = 3;
    int _wrongAnswerMaxRange = 3;
    int _wrongAnswerMaxRangeDivide = 3;
    bool _forcePositiveWrongAnswers = false;
    bool _forcePositiveOutcome = false;
};

/// The last question of a generator.
class SumGeneratorResult final : public virtual Object {
public:
    /// The template that it came from.
    QString originalString;
    /// Numbers and operators in turn: 7, 'x', 5. Empty when the template gave no question.
    SumRules::Sum originalSum;
    double rightAnswer = 0;
    /// The right answer first, then the distinct whole wrong ones as they were found; callers shuffle them.
    std::vector<double> allAnswers;

    /// Every part followed by a blank, then " =": "7 x 5  =". Numbers in their shortest form, with the decimal sign
    /// of the locale (empty for the user's), so that splitting at single blanks gives the parts, an empty piece and
    /// the "=".
    QString getSumString(const QString& locale = {}) const;
};

/// Makes one multiple-choice sum at a time from a template such as "[1..10]{x}[3,5,7]" or "[0..20]{x-+:}[0..20]":
/// numbers drawn from the bracketed lists, an operator from the braced ones, division pairs that come out whole, and
/// distinct whole wrong answers near the right one.
///
///     generator->generateSum("[1..10]{x}[3,7]");
///     send(generator->getResult()->getSumString(), shuffled(generator->getResult()->allAnswers));
class SumGenerator final : public virtual IDestroyableComponent {
public:
    explicit SumGenerator(const Ref<SumGeneratorSettings>& settings);

    /// Draws a new question into the result. False, with an empty result, when the template cannot give one: no
    /// number at all, a divisor that can only be 0, or an outcome that is no finite number. Throws
    /// std::runtime_error for an operator character that is not one of the seven.
    bool generateSum(const QString& sumTemplate);
    Ref<SumGeneratorResult> getResult() const { return _result; }
    void destroy() override;

private:
    struct Drawn {
        SumRules::Sum sum;
        bool valid = true;
    };
    Drawn drawSum(const std::vector<SumRules::Token>& tokens);
    void makeDivisionWhole(SumRules::Sum& sum, const std::vector<double>& dividends,
                           const std::vector<double>& divisors, const QString& cacheKey, bool& valid);
    /// The passes that look for wrong answers, at most `passes` of them.
    void addWrongAnswers(const SumRules::Sum& sum, std::vector<double>& answers, int passes);
    SumRules::Sum changeValueFromSum(const SumRules::Sum& working);
    void addNearestWholeNumbers(std::vector<double>& answers);

    Ref<SumGeneratorSettings> _settings;
    Ref<SumGeneratorResult> _result = make<SumGeneratorResult>();
    using List = std::shared_ptr<const std::vector<double>>;
    using Candidates = std::shared_ptr<const std::vector<SumRules::DivisionCandidate>>;
    std::map<QString, List> _lists;
    std::map<QString, Candidates> _candidates;
};

} // namespace vistrel
