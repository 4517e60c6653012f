#!/usr/bin/env python3
"""Prints every text and value change the accessibility bus delivers, one JSON line each:
{"type": ..., "name": the source's name, "text": the source's whole text now}. Prints
{"ready": true} once it listens. Run by screen_reader.py in a process of its own, as a
screen reader listens."""
import json
import sys

import pyatspi


def text_of(source):
    try:
        return source.queryText().getText(0, -1)
    except Exception:  # noqa: BLE001  (an object without a Text)
        return None


def on_event(event):
    try:
        name = event.source.name
    except Exception:  # noqa: BLE001
        name = None
    print(json.dumps({"type": event.type, "name": name, "text": text_of(event.source)}), flush=True)


pyatspi.Registry.registerEventListener(on_event, "object:text-changed",
                                       "object:property-change:accessible-value")
print(json.dumps({"ready": True}), flush=True)
pyatspi.Registry.start()
