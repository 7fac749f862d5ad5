#pragma once

#include "platform/data/Xml.h"

#include <QString>

#include <optional>

// How a label writes and reads its state: one element, its text in the escape encoding.
namespace vistrel::LabelState {

struct Label {
    /// Empty while the placeholder shows, so that a document opened in another language shows that language's.
    QString text;
    bool visible = false;
};

QString stateText(const Label& label);
/// Nothing when the state holds no label text.
std::optional<Label> read(const Xml& state);

} // namespace vistrel::LabelState
