<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ContextMenu</name>
    <message>
        <source>on %1</source>
        <translation>auf %1</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>in %1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>The picture could not be printed %1: %2.</source>
        <translation>Das Bild konnte nicht %1 gedruckt werden: %2.</translation>
    </message>
    <message>
        <source>Copy Picture</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Save Picture As…</source>
        <translation>Bild speichern unter…</translation>
    </message>
    <message>
        <source>PNG image %1×, %2 × %3 pixels (*.png)</source>
        <translation>PNG-Bild %1×, %2 × %3 Pixel (*.png)</translation>
    </message>
    <message>
        <source>Save Picture As</source>
        <translation>Bild speichern unter</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1: %2.</source>
        <translation>Das Bild konnte nicht als %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Print Preview…</source>
        <translation>Druckvorschau…</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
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
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>Brechzahl Aussenraum:</source>
        <translation>Brechzahl Außenraum:</translation>
    </message>
    <message>
        <source>Brechz. Kammerwasser:</source>
        <translation>Brechz. Kammerwasser:</translation>
    </message>
    <message>
        <source>Brechzahl Linse:</source>
        <translation>Brechzahl Linse:</translation>
    </message>
    <message>
        <source>Brechzahl Glaskörper:</source>
        <translation>Brechzahl Glaskörper:</translation>
    </message>
    <message>
        <source>Brechzahl Brillenglas:</source>
        <translation>Brechzahl Brillenglas:</translation>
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

Eine Simulation des menschlichen Auges.

Geschrieben für Schülerinnen, Schüler
und Lehrkräfte der Physik und Physiologie:
den Gegenstandspunkt ziehen, die Linse
akkommodieren, das Auge strecken,
Brillen aufsetzen.

Version 2.2, Nov. 2000</translation>
    </message>
    <message>
        <source>✔ OK</source>
        <translation>✔ OK</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Verklei&amp;nern</translation>
    </message>
    <message>
        <source>&amp;max zoom</source>
        <translation>&amp;max. Zoom</translation>
    </message>
    <message>
        <source>Info Box</source>
        <translation>Brechzahlen</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>Über dieses Programm</translation>
    </message>
    <message>
        <source>&amp;zoom max</source>
        <translation>&amp;Zoom max.</translation>
    </message>
    <message>
        <source>last view</source>
        <translation>letzte Ansicht</translation>
    </message>
    <message>
        <source>&amp;last view</source>
        <translation>&amp;letzte Ansicht</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Setup </source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>No Glasses</source>
        <translation>Keine Brille</translation>
    </message>
    <message>
        <source>Far and Near Poin&amp;t Marks</source>
        <translation>Fern- und Nah&amp;punkt-Marken</translation>
    </message>
    <message>
        <source>Car&amp;dinal Point Marks</source>
        <translation>Kardinalpunkt-Mar&amp;ken</translation>
    </message>
    <message>
        <source>True Proportions (E&amp;qual Axes)</source>
        <translation>Wahre Proportionen (&amp;gleiche Achsen)</translation>
    </message>
    <message>
        <source>Pro&amp;jector Mode</source>
        <translation>Pro&amp;jektor-Modus</translation>
    </message>
    <message>
        <source>Sound of the &amp;Blur While Dragging</source>
        <translation>&amp;Ton der Unschärfe beim Ziehen</translation>
    </message>
    <message>
        <source>&amp;Start Eye</source>
        <translation>&amp;Start-Auge</translation>
    </message>
    <message>
        <source>&amp;Normal-Sighted Eye</source>
        <translation>&amp;Normalsichtiges Auge</translation>
    </message>
    <message>
        <source>Far-Si&amp;ghted Eye (+2 D)</source>
        <translation>Weits&amp;ichtiges Auge (+2 D)</translation>
    </message>
    <message>
        <source>&amp;Presbyopic Eye</source>
        <translation>&amp;Alterssichtiges Auge</translation>
    </message>
    <message>
        <source>Op&amp;en Scene…</source>
        <translation>Sz&amp;ene öffnen…</translation>
    </message>
    <message>
        <source>S&amp;ave Scene…</source>
        <translation>Szene speic&amp;hern…</translation>
    </message>
    <message>
        <source>Save &amp;Lesson Sheet…</source>
        <translation>&amp;Lernblatt speichern…</translation>
    </message>
    <message>
        <source>E&amp;xercise: Find the Prescription</source>
        <translation>Ü&amp;bung: Die Brille finden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Con&amp;vex Lense</source>
        <translation>Kon&amp;vexe Linse</translation>
    </message>
    <message>
        <source>Con&amp;cav Lense</source>
        <translation>Kon&amp;kave Linse</translation>
    </message>
    <message>
        <source>&amp;Explore</source>
        <translation>&amp;Erkunden</translation>
    </message>
    <message>
        <source>S&amp;hort-Sighted Eye (−3 D)</source>
        <translation>Kurzsi&amp;chtiges Auge (−3 D)</translation>
    </message>
</context>
</TS>
