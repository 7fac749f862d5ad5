#pragma once

#include "platform/object/Object.h"

#include <QString>

#include <algorithm>

namespace vistrel {

/// One pupil of the current race, made anew at every start from the pupil list.
class RaceClientModel final : public virtual Object {
public:
    explicit RaceClientModel(QString username = {}) : username(std::move(username)) {}

    /// The name under which the pupil is listed; empty once released, so that no message finds the record.
    QString username;
    /// The device confirmed the questions.
    bool receivedQuestions = false;
    /// An RGB colour, or a colour number 1 to 6 of the themed races.
    unsigned color = 0;
    /// Milliseconds from the start of the race to the last right answer, by the board's clock.
    double ticks = 0;
    /// The question that the pupil answers now, from 0: she moves on only with its right answer.
    int question = 0;

    /// From 0 to 1: a stored value above 1 reads, and stays, as 1.
    double score()
    {
        _score = std::min(_score, 1.0);
        return _score;
    }
    void setScore(double score) { _score = score; }

    void destroy() { username.clear(); }

private:
    double _score = 0;
};

} // namespace vistrel
