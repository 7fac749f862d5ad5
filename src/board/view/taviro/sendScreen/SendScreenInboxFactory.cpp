/*
 * Hides the concrete inbox class behind its interface, moving the model into the new object.
 */
#include "board/view/taviro/sendScreen/SendScreenInboxFactory.h"

#include "board/view/taviro/sendScreen/SendScreenResultsInbox.h"

namespace vistrel {

Ref<ISendScreenResultsInbox> makeSendScreenResultsInbox(SendScreenResultsInboxModel model)
{
    return make<SendScreenResultsInbox>(std::move(model));
}

} // namespace vistrel
