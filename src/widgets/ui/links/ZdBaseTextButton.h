#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/text/TextField.h"
#include "widgets/ui/links/ZdBaseButton.h"

namespace vistrel {

/// A piece of HTML text that calls back on release. It has no hover or pressed look.
class ZdBaseTextButton : public ZdBaseButton, public virtual IDestroyableComponent {
public:
    explicit ZdBaseTextButton(const QString& html, const std::optional<TextFormat>& format = {});

    void setText(const QString& html) { _field->setHtmlText(html); }
    void setOnClick(Callback<void()> callback) { _onClick = std::move(callback); }
    void doUp() override { _onClick(); }
    void destroy() override { removeChildren(); }

private:
    Ref<TextField> _field;
    Callback<void()> _onClick;
};

} // namespace vistrel
