#pragma once

#include "platform/object/Object.h"

namespace vistrel {

class IVistrelHostBridge;
class Vistrel;

/// Builds the board's parts, in four stages. The order is binding: each part may use those before it.
namespace Assembly {

/// Before anything is loaded.
void buildFoundation(Vistrel& app);
/// Once the icons are there.
void buildDesktopWindows(Vistrel& app, const Ref<IVistrelHostBridge>& hostBridge);
/// Once the language is there and the main object is on the stage.
void buildStageServices(Vistrel& app);
/// Once the plug-ins have reported.
void setupTool(Vistrel& app);

/// At the start, stands or lays the drawing toolbar as the variant or the signed-in user wants it.
void orientToolbar(Vistrel& app);
/// After a new login, lays it for a user who wants it lying; a user who wants it standing finds it as it was.
void orientToolbarAfterLogin(Vistrel& app);

} // namespace Assembly

} // namespace vistrel
