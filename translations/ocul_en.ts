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
<context>
    <name>Dialog</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Default</translation>
    </message>
    <message>
        <source>Brechzahl Aussenraum:</source>
        <translation>Index outside:</translation>
    </message>
    <message>
        <source>Brechz. Kammerwasser:</source>
        <translation>Index aqueous humour:</translation>
    </message>
    <message>
        <source>Brechzahl Linse:</source>
        <translation>Index lens:</translation>
    </message>
    <message>
        <source>Brechzahl Glaskörper:</source>
        <translation>Index vitreous body:</translation>
    </message>
    <message>
        <source>Brechzahl Brillenglas:</source>
        <translation>Index spectacle glass:</translation>
    </message>
    <message>
        <source>O C U L

A simulation of the human&apos;s eye.

Written for students and teachers
of physics and physiology: drag the
object point, accommodate the lens,
stretch the eye, try on glasses.

Version 2.2, Nov. 2000</source>
        <translation>O C U L

A simulation of the human&apos;s eye.

Written for students and teachers
of physics and physiology: drag the
object point, accommodate the lens,
stretch the eye, try on glasses.

Version 2.2, Nov. 2000</translation>
    </message>
    <message>
        <source>✔ OK</source>
        <translation>✔ OK</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Zoom &amp;in</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Zoom &amp;out</translation>
    </message>
    <message>
        <source>&amp;max zoom</source>
        <translation>&amp;max zoom</translation>
    </message>
    <message>
        <source>Info Box</source>
        <translation>Refractive Indices</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>About This Program</translation>
    </message>
    <message>
        <source>&amp;zoom max</source>
        <translation>&amp;zoom max</translation>
    </message>
    <message>
        <source>last view</source>
        <translation>last view</translation>
    </message>
    <message>
        <source>&amp;last view</source>
        <translation>&amp;last view</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Setup </source>
        <translation>&amp;Setup</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>No Glasses</source>
        <translation>No Glasses</translation>
    </message>
    <message>
        <source>Far and Near Poin&amp;t Marks</source>
        <translation>Far and Near Poin&amp;t Marks</translation>
    </message>
    <message>
        <source>Car&amp;dinal Point Marks</source>
        <translation>Car&amp;dinal Point Marks</translation>
    </message>
    <message>
        <source>True Proportions (E&amp;qual Axes)</source>
        <translation>True Proportions (E&amp;qual Axes)</translation>
    </message>
    <message>
        <source>Pro&amp;jector Mode</source>
        <translation>Pro&amp;jector Mode</translation>
    </message>
    <message>
        <source>Sound of the &amp;Blur While Dragging</source>
        <translation>Sound of the &amp;Blur While Dragging</translation>
    </message>
    <message>
        <source>&amp;Start Eye</source>
        <translation>&amp;Start Eye</translation>
    </message>
    <message>
        <source>&amp;Normal-Sighted Eye</source>
        <translation>&amp;Normal-Sighted Eye</translation>
    </message>
    <message>
        <source>Far-Si&amp;ghted Eye (+2 D)</source>
        <translation>Far-Si&amp;ghted Eye (+2 D)</translation>
    </message>
    <message>
        <source>&amp;Presbyopic Eye</source>
        <translation>&amp;Presbyopic Eye</translation>
    </message>
    <message>
        <source>Op&amp;en Scene…</source>
        <translation>Op&amp;en Scene…</translation>
    </message>
    <message>
        <source>S&amp;ave Scene…</source>
        <translation>S&amp;ave Scene…</translation>
    </message>
    <message>
        <source>Save &amp;Lesson Sheet…</source>
        <translation>Save &amp;Lesson Sheet…</translation>
    </message>
    <message>
        <source>E&amp;xercise: Find the Prescription</source>
        <translation>E&amp;xercise: Find the Prescription</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Con&amp;vex Lense</source>
        <translation>Con&amp;vex Lens</translation>
    </message>
    <message>
        <source>Con&amp;cav Lense</source>
        <translation>Con&amp;cave Lens</translation>
    </message>
    <message>
        <source>&amp;Explore</source>
        <translation>&amp;Explore</translation>
    </message>
    <message>
        <source>S&amp;hort-Sighted Eye (−3 D)</source>
        <translation>S&amp;hort-Sighted Eye (−3 D)</translation>
    </message>
</context>
</TS>
