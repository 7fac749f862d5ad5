#pragma once

#include "board/media/LoadQueue.h"
#include "toolFramework/toolsBridgeReturnModels/GetGraphicModel.h"

namespace vistrel {

/// Brings graphics modules into the media store, five at a time, each with a snapshot.
class GraphicContentLoader final : public LoadQueue {
public:
    explicit GraphicContentLoader(Vistrel& mainApp);

    /// Calls one of the request's two callbacks; before returning, and with the one stored object, if the store holds
    /// the module.
    void load(const Ref<GetGraphicModel>& request);

private:
    void start(const Ref<GetGraphicModel>& request);
    void store(const Ref<GetGraphicModel>& request);
    void fail(const Ref<GetGraphicModel>& request);
};

} // namespace vistrel
