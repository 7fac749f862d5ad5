#pragma once

#include "core/models/TextEditorOptions.h"
#include "platform/display/Sprite.h"

namespace vistrel {

class ZdButton;
class ZdInputField;
class ZdInputFieldScrollable;
class ZdSimpleMessage;

/// Shares one file, by mail or by its link.
class ShareFileWindow final : public Sprite {
public:
    struct Options {
        /// The addresses are valid, and joined by commas. Answer with mailEnded().
        Callback<void(const QString& addresses, const QString& message)> onSend;
        Callback<void()> onClose;
        /// Where there is a full-screen editor.
        Callback<void(const TextEditorOptions&)> onTabletEditor;
    };

    explicit ShareFileWindow(const Options& options);

    void reset();
    /// Shows the share link, and lets it be copied.
    void setKey(const QString& link);
    void mailEnded(bool sent);

    double height() const override;
    void destroy() override;

private:
    void addMailForm();
    void addLinkRow();
    void checkAddresses();
    void addAddress();
    void send();
    void copyLink();
    void notify(const QString& titleKey, bool good);

    Options _options;
    Ref<ZdInputField> _addresses, _link;
    Ref<ZdInputFieldScrollable> _message;
    Ref<ZdSimpleMessage> _addressWarning, _messageWarning;
    Ref<ZdButton> _send, _copy;
};

} // namespace vistrel
