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
            if asset["path"] in seen:
                raise ValueError("resource path listed twice: " + asset["path"])
            seen.add(asset["path"])
            assets.append(asset)
    return assets
