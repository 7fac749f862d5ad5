#include "board/view/taviro/sendScreen/SendScreenInboxFactory.h"

namespace vistrel {

Ref<ISendScreenResultsInbox> makeSendScreenResultsInbox(SendScreenResultsInboxModel /*model*/)
{
    // UNWIRED: the inbox panel lands with its cards and drop areas.
    return {};
}

} // namespace vistrel
