#pragma once

#include "platform/object/Object.h"
#include "platform/text/TextFormat.h"

#include <vector>

namespace vistrel {

class Event;
class StageObject;
class StageObjectText;
class Vistrel;

/// All that page objects and their commands ask of the selection and the text tool.
namespace Selecting {

bool isToolActive(const Vistrel& mainApp, const char* tool);
Ref<StageObject> currentTarget(const Vistrel& mainApp);
/// Selects the object where it is; none clears the selection.
void select(Vistrel& mainApp, const Ref<StageObject>& object);
/// Selects the object, which then follows the pointer that pressed it.
void selectAndMove(Vistrel& mainApp, const Ref<StageObject>& object, Event& press);
/// Follows the object's link, works its building block or replicates it.
void processClick(Vistrel& mainApp, const Ref<StageObject>& object, Event* press = nullptr);
/// False if the objects could not be arranged so.
bool align(Vistrel& mainApp, const QString& alignType, const std::vector<Ref<StageObject>>& objects);

/// The format that the user has chosen for typing.
TextFormat typingFormat(const Vistrel& mainApp);
void editingStarted(Vistrel& mainApp, const Ref<StageObjectText>& text);
void editingEnded(Vistrel& mainApp);

} // namespace Selecting

} // namespace vistrel
