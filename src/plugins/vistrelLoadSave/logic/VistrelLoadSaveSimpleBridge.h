#pragma once

#include "platform/display/Sprite.h"

namespace vistrel {

class IIconsIntFace;
class IPluginInterface;
class LanguageObject;

/// How every screen of the file browser reaches the host: icons, texts and the disabling overlay. The user is in
/// UserConfig.
class VistrelLoadSaveSimpleBridge {
public:
    using Disable = Callback<void(bool disable, const Ref<DisplayObject>& exclude, double alpha)>;
    /// Of the browser's sound previews, of which one plays at a time, and of its uploads.
    static constexpr auto GROUP = "com.zendrik.vistrel.plugins.vistrelLoadSave";

    static void init(const Ref<IPluginInterface>& host, const Ref<LanguageObject>& pluginLang, const Disable& disable);

    /// Throws before init().
    static Ref<IPluginInterface> host();
    /// The icon source, for controls that want one.
    static Ref<IIconsIntFace> getInstance();
    static Ref<Sprite> getIcon(const QString& iconID, Rgb color = 0xFFFFFF);
    /// From the plug-in's own table, and from the program's.
    static QString text(const QString& key);
    static QString mainText(const QString& key);
    /// Veils the whole browser but for `exclude`, or lifts the veil.
    static void disablePlugin(bool disable = true, const Ref<DisplayObject>& exclude = {}, double alpha = 0.5);
    /// In upper case.
    static QString getTargetgroup();
    /// Business and higher education know no ages.
    static bool useAgeSlider();
};

} // namespace vistrel
