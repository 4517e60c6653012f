<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>ContextMenu</name>
    <message>
        <source>on %1</source>
        <translation>on %1</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>to %1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>The picture could not be printed %1: %2.</source>
        <translation>The picture could not be printed %1: %2.</translation>
    </message>
    <message>
        <source>Copy Picture</source>
        <translation>Copy Picture</translation>
    </message>
    <message>
        <source>Save Picture As…</source>
        <translation>Save Picture As…</translation>
    </message>
    <message>
        <source>PNG image %1×, %2 × %3 pixels (*.png)</source>
        <translation>PNG image %1×, %2 × %3 pixels (*.png)</translation>
    </message>
    <message>
        <source>Save Picture As</source>
        <translation>Save Picture As</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1: %2.</source>
        <translation>The picture could not be saved as %1: %2.</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Print Preview…</source>
        <translation>Print Preview…</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Print Preview</translation>
    </message>
</context>
</TS>
