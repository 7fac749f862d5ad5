#pragma once

#include "platform/text/TextField.h"

namespace vistrel {

class ElementWriter;
class Xml;

/// What the elements of texts on pages and on pupils' screens have in common.
namespace TextElement {

inline constexpr double RIGHT_MARGIN = 10;

/// A wrapping field that grows downwards.
Ref<TextField> createField();
/// No emphasis, no bullets, and the right margin.
TextFormat plainFormat();
/// Sizes the field and gives the rich text as it stands in the element, but for the empty list items of older ones.
QString read(const Xml& element, TextField& field);
/// The attributes from `width` to `padded`.
void addField(ElementWriter& element, const TextField& field);
/// The whole element, with the rich text before `lastChild`.
QString finish(ElementWriter& element, QString html, const QString& lastChild = {});

} // namespace TextElement

} // namespace vistrel
