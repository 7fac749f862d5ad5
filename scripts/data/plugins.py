"""Writes the plug-in configuration of every locale and target group."""

import texts
from sources import Job, read_entries, to_json

TARGET_GROUPS = ("EDUP", "EDUV", "EDUH", "BUSS")


def is_translation(value):
    return isinstance(value, dict) and value and all(key in texts.LOCALES for key in value)


def localised(path, value, locale):
    """A plug-in's settings for one locale: a map from locale to text, as in texts.json, becomes that locale's text."""
    if is_translation(value):
        return texts.translations(path, "config", value)[locale]
    if isinstance(value, dict):
        return {key: localised(path, item, locale) for key, item in value.items()}
    if isinstance(value, list):
        return [localised(path, item, locale) for item in value]
    return value


def configuration(plugins, locale, group):
    offered = [
        plugin
        for plugin in plugins
        if locale in plugin.get("locales", texts.LOCALES) and group in plugin.get("targetGroups", TARGET_GROUPS)
    ]
    return {
        "PLUGINS": [{"pluginPath": plugin["path"], "enabled": plugin.get("enabled", True)} for plugin in offered],
        # "texts" of plugin.json adds what a texts.json cannot hold, such as lists.
        "PLUGINSLANGUAGE": [{plugin["id"]: plugin["tables"][locale] | plugin.get("texts", {})} for plugin in offered],
        "PLUGINSCONFIG": [
            {plugin["id"]: localised(plugin["source"], texts.config_for(plugin, locale), locale)} for plugin in offered
        ],
    }


def write_configurations(sources, descriptions):
    plugins = []
    for path in descriptions:
        tables = texts.read(sources.named(texts.FILE_NAME, path.parent))
        for entry in read_entries(path, "plugins", ["id"]):
            plugins.append(entry | {"path": f"{path.parent.name}/{entry['id']}", "tables": tables, "source": path})
    plugins.sort(key=lambda plugin: plugin.get("order", 0))
    configurations = {
        f"tablet_assets/config/config_plugin_{locale}_{group}.json": to_json(configuration(plugins, locale, group))
        for locale in texts.LOCALES
        for group in TARGET_GROUPS
    }
    # What the program fetches for each module. It only has to be there: the plug-ins themselves are linked in, and
    # whatever the address answers is never run.
    modules = {f"plugins/{plugin['path']}": to_json({"pluginID": plugin["id"]}) for plugin in plugins}
    return configurations | modules


def jobs(sources):
    descriptions = sources.named("plugin.json", "plugins")
    inputs = descriptions + sources.named(texts.FILE_NAME, "plugins")
    yield Job("plug-ins", inputs, lambda: write_configurations(sources, descriptions))
