"""The recipes: each module lists its assets in ASSETS."""

import importlib

MODULES = ["sounds", "ui", "cars", "tools", "scenes", "decor", "road", "service"]


def load_assets():
    assets = []
    seen = set()
    for name in MODULES:
        module = importlib.import_module("recipes." + name)
        for asset in module.ASSETS:
            if not asset.get("desc"):
                raise ValueError("asset without a description: " + asset["path"])
            # a sprite and a controller may share a path: their files differ
            key = (asset["path"], asset["kind"], asset.get("ext"))
            if key in seen:
                raise ValueError("resource path listed twice: " + asset["path"])
            seen.add(key)
            assets.append(asset)
    return assets


def load_notes():
    """Markdown tables that recipe modules add to the resource list (NOTES)."""
    notes = []
    for name in MODULES:
        notes.extend(getattr(importlib.import_module("recipes." + name), "NOTES", []))
    return notes
