#pragma once

#include "platform/object/Object.h"

namespace vistrel {

class StageObject;
class StageObjectGroup;
class Vistrel;

/// What menus, frame buttons and keys do to the selection. With nothing selected they do nothing.
namespace SelectionActions {

/// As one undo step. A multiple selection comes back as a group. Without an object the selection is meant.
void deleteSelection(Vistrel& mainApp, const Ref<StageObject>& object = {});
/// Makes a multiple selection a lasting group, as an undo step.
void makeGroup(Vistrel& mainApp);
void unGroup(Vistrel& mainApp);

// The stacking order is no undo step.
void sendOneBack(Vistrel& mainApp);
void sendOneFront(Vistrel& mainApp);
void sendToBack(Vistrel& mainApp);
void sendToFront(Vistrel& mainApp);

/// The object if it holds a multiple selection, else nothing.
Ref<StageObjectGroup> asTempGroup(const Ref<StageObject>& object);

} // namespace SelectionActions
} // namespace vistrel
