#pragma once

#include "platform/object/Object.h"

#include <QJsonObject>
#include <QString>

#include <algorithm>
#include <deque>

namespace vistrel {

/// One pupil of the current race, made anew at every start from the pupil list.
class RaceClientModel final : public virtual Object {
public:
    explicit RaceClientModel(QString username = {}) : username(std::move(username)) {}

    /// The name under which the pupil is listed; empty once released, so that no message finds the record.
    QString username;
    /// The device confirmed the questions.
    bool receivedQuestions = false;
    /// The device confirmed them before the race started, so the pupil counts toward the finish rule.
    bool responder = false;
    /// An RGB colour, or a colour number 1 to 6 of the themed races.
    unsigned color = 0;
    /// Milliseconds from the start of the race to the last right answer, by the board's clock.
    double ticks = 0;
    /// The questions, from 0, that the pupil has still to answer right, the one she is asked now first: each is asked
    /// once at a time, and one answered wrong comes again after the others.
    std::deque<int> left;
    /// How many of her answers were judged: an answer counts only as the next one, so a choice sent twice, or every
    /// choice at once, is judged once.
    int judged = 0;
    /// The board's word on her last judged answer, sent again when her page asks again, its word lost on the way.
    QJsonObject lastVerdict;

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
