#pragma once

#include "toolFramework/taviro/TaviroMessageModel.h"

#include <optional>

namespace vistrel {

/// Between messages and the broker's wire form: one JSON array a message, led by the message code.
class TaviroWampConverter {
public:
    TaviroWampConverter() = delete;

    /// The text of the array. Every subscription, call and publication gets a new request id. A publication's body
    /// is the model's object (or one holding its `message`) with "event" set to the subject; the model keeps it so.
    static QString send(TaviroMessageModel& model);
    /// The message of a received text; none for the empty text. Throws std::runtime_error on text that is no JSON
    /// array.
    static std::optional<TaviroMessageModel> recieved(const QString& text);
};

} // namespace vistrel
