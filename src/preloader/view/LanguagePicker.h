#pragma once

#include "preloader/PreloaderSharedConfig.h"
#include "widgets/ui/combos/ZdComboBox.h"

namespace vistrel::preloader {

/// Chooses the start screen's language, by flag and name.
class LanguagePicker final : public ZdComboBox {
public:
    explicit LanguagePicker(Callback<void()> onChange);

    /// The languages that are known without a connection, and the notice of that in one of them.
    static std::vector<LocaleModel> offlineLanguages();
    static QString offlineMessage(const QString& locale);

    /// Selects the locale without reporting, or a fallback if it is not among them.
    void fill(const std::vector<LocaleModel>& languages, const QString& locale);
    /// In lower case.
    QString locale() const;

private:
    QStringList _codes;
};

} // namespace vistrel::preloader
