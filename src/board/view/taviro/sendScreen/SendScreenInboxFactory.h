#pragma once

#include "toolFramework/taviro/ISendScreenResultsInbox.h"
#include "toolFramework/taviro/SendScreenResultsInboxModel.h"

namespace vistrel {

/// Makes the screen results inbox: for the results window of the send-screen activity, and, through the tools
/// bridge, for the results tool on a page. Set it up with setup() or setMode().
Ref<ISendScreenResultsInbox> makeSendScreenResultsInbox(SendScreenResultsInboxModel model);

} // namespace vistrel
