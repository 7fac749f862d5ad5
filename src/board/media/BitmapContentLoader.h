#pragma once

#include "board/media/LoadQueue.h"
#include "toolFramework/toolsBridgeReturnModels/GetImageModel.h"

namespace vistrel {

class BitmapData;
class SelectMediaModel;

/// Brings pictures into the media store, ten at a time and none larger than 1920 by 1080.
class BitmapContentLoader final : public LoadQueue {
public:
    explicit BitmapContentLoader(Vistrel& mainApp);

    /// Calls one of the request's two callbacks; before returning, if the store holds the picture.
    void load(const Ref<GetImageModel>& request);
    /// The same for a choice in the media browser.
    void loadFromMediaModel(const Ref<SelectMediaModel>& selection);

private:
    bool answerFromStore(const Ref<GetImageModel>& request);
    void start(const Ref<GetImageModel>& request);
    static QString addressOf(GetImageModel& request);
    void loaded(const Ref<GetImageModel>& request, const Ref<BitmapData>& picture);
    void store(const Ref<GetImageModel>& request, const Ref<BitmapData>& picture);
    void fail(const Ref<GetImageModel>& request);
};

} // namespace vistrel
