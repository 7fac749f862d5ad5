#pragma once

#include "core/util/text/LanguageObject.h"
#include "tools/clock/rules/ClockTime.h"

namespace vistrel {

/// How a clock shows its time in words. The numbers are saved.
enum class WordsMode { Hint, Words, Digital, Hidden };

/// Says times and durations. English counts from the full hours only; the other languages count the minutes from 16 to
/// 44 towards and from the half before the next hour.
class ClockWords {
public:
    ClockWords(const Ref<LanguageObject>& lang, bool english) : _lang(lang), _english(english) {}

    QString sentence(ClockTime time, WordsMode mode, bool twelveHours = false) const;
    QString partOfDay(ClockTime time) const;
    /// Such as "2 uur en 5 minuten".
    QString duration(int minutes) const;

private:
    QString spoken(ClockTime time, bool asHint) const;
    QString text(const char* key) const { return _lang->get(key); }

    Ref<LanguageObject> _lang;
    bool _english;
};

} // namespace vistrel
