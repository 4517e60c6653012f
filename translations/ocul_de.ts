<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AxisMarks</name>
    <message>
        <source>far point</source>
        <translation>Fernpunkt</translation>
    </message>
    <message>
        <source>near point</source>
        <translation>Nahpunkt</translation>
    </message>
</context>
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
    <name>Explore</name>
    <message>
        <source>Explore</source>
        <translation>Erkunden</translation>
    </message>
    <message>
        <source>This eye cannot be made within the eye lengths of the retina drag.</source>
        <translation>Dieses Auge lässt sich innerhalb der Augenlängen des Netzhaut-Ziehens nicht bilden.</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>object point</source>
        <translation>Gegenstandspunkt</translation>
    </message>
    <message>
        <source>lens edge</source>
        <translation>Linsenrand</translation>
    </message>
    <message>
        <source>retina</source>
        <translation>Netzhaut</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>Eye cross-section</source>
        <translation>Augenquerschnitt</translation>
    </message>
    <message>
        <source>The eye in section, in millimetres, with the figure at the object point and five rays refracted to the retina. Keys:</source>
        <translation>Das Auge im Schnitt, in Millimetern, mit der Figur am Gegenstandspunkt und fünf zur Netzhaut gebrochenen Strahlen. Tasten:</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Ausgewählt: %1</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>selects the object point (not in the magnified view, which cannot show it)</source>
        <translation>wählt den Gegenstandspunkt (nicht in der vergrößerten Ansicht, die ihn nicht zeigen kann)</translation>
    </message>
    <message>
        <source>selects the lens edge (in the magnified view)</source>
        <translation>wählt den Linsenrand (in der vergrößerten Ansicht)</translation>
    </message>
    <message>
        <source>selects the retina (in the magnified view)</source>
        <translation>wählt die Netzhaut (in der vergrößerten Ansicht)</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Pfeiltasten</translation>
    </message>
    <message>
        <source>move the selected handle by 1 mm, the lens edge by 0.05 mm</source>
        <translation>bewegen den gewählten Griff um 1 mm, den Linsenrand um 0.05 mm</translation>
    </message>
    <message>
        <source>Shift+arrow keys</source>
        <translation>Umschalt+Pfeiltasten</translation>
    </message>
    <message>
        <source>move it by 0.1 mm, the lens edge by 0.01 mm</source>
        <translation>bewegen ihn um 0.1 mm, den Linsenrand um 0.01 mm</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Escape</translation>
    </message>
    <message>
        <source>lets the selected handle go</source>
        <translation>lässt den gewählten Griff los</translation>
    </message>
    <message>
        <source>tells the scene in words: the figure, where its rays meet, the blur and the glasses</source>
        <translation>beschreibt die Szene in Worten: die Figur, wo sich ihre Strahlen treffen, die Unschärfe und die Brille</translation>
    </message>
    <message>
        <source>Shift+F10 or Menu</source>
        <translation>Umschalt+F10 oder Menü</translation>
    </message>
    <message>
        <source>opens a scene (Explore, Open Scene)</source>
        <translation>öffnet eine Szene (Erkunden, Szene öffnen)</translation>
    </message>
    <message>
        <source>saves the scene (Explore, Save Scene)</source>
        <translation>speichert die Szene (Erkunden, Szene speichern)</translation>
    </message>
    <message>
        <source>opens the window&apos;s menu: copy, save or print the picture; in the Defocus Curve, copy the plot or save it as PNG, SVG or its points as CSV</source>
        <translation>öffnet das Menü des Fensters: Bild kopieren, speichern oder drucken; in der Defokuskurve den Plot kopieren oder als PNG, SVG oder seine Punkte als CSV speichern</translation>
    </message>
    <message>
        <source>Escape in an analysis window</source>
        <translation>Escape in einem Analysefenster</translation>
    </message>
    <message>
        <source>closes the window</source>
        <translation>schließt das Fenster</translation>
    </message>
    <message>
        <source>Tab in the Defocus Curve</source>
        <translation>Tab in der Defokuskurve</translation>
    </message>
    <message>
        <source>reaches the plot, where the arrow keys read the curves</source>
        <translation>erreicht den Plot, in dem die Pfeiltasten die Kurven ablesen</translation>
    </message>
    <message>
        <source>Left and Right in the plot</source>
        <translation>Links und Rechts im Plot</translation>
    </message>
    <message>
        <source>read the curve below the plot, sample by sample (with Shift ten samples)</source>
        <translation>lesen die Kurve unter dem Plot ab, Punkt für Punkt (mit Umschalt zehn Punkte)</translation>
    </message>
    <message>
        <source>Up and Down in the plot</source>
        <translation>Auf und Ab im Plot</translation>
    </message>
    <message>
        <source>read the next curve at the same distance</source>
        <translation>lesen die nächste Kurve bei derselben Entfernung ab</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The program speaks the chosen language from its next start on: its menus, panels and dialogs are made once, at start.</source>
        <translation>Das Programm spricht die gewählte Sprache ab seinem nächsten Start: Menüs, Felder und Dialoge werden einmal, beim Start, angelegt.</translation>
    </message>
</context>
<context>
    <name>LessonSheet</name>
    <message>
        <source>OCUL lesson sheet</source>
        <translation>OCUL-Lernblatt</translation>
    </message>
    <message>
        <source>Save Lesson Sheet</source>
        <translation>Lernblatt speichern</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <source>The lesson sheet could not be saved as %1: %2.</source>
        <translation>Das Lernblatt konnte nicht als %1 gespeichert werden: %2.</translation>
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
        <translation>Kar&amp;dinalpunkt-Marken</translation>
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
    <message>
        <source>Language: Original</source>
        <translation>Sprache: Original</translation>
    </message>
    <message>
        <source>Language: English</source>
        <translation>Sprache: English</translation>
    </message>
    <message>
        <source>Language: Deutsch</source>
        <translation>Sprache: Deutsch</translation>
    </message>
    <message>
        <source>Eye Model &amp;1: Classic</source>
        <translation>Augenmodell &amp;1: Klassisch</translation>
    </message>
    <message>
        <source>Eye Model &amp;2: Realistic (Navarro, Accommodating)</source>
        <translation>Augenmodell &amp;2: Realistisch (Navarro, akkommodierend)</translation>
    </message>
</context>
<context>
    <name>NumericWindow</name>
    <message>
        <source>x-coord</source>
        <translation>x-Koord.</translation>
    </message>
    <message>
        <source>y-coord</source>
        <translation>y-Koord.</translation>
    </message>
    <message>
        <source>area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>r1 lense</source>
        <translation>r1 Linse</translation>
    </message>
    <message>
        <source>r2 lense</source>
        <translation>r2 Linse</translation>
    </message>
    <message>
        <source>eye length</source>
        <translation>Augenlänge</translation>
    </message>
    <message>
        <source>dpt glasses</source>
        <translation>dpt Brille</translation>
    </message>
    <message>
        <source>Numeric output</source>
        <translation>Zahlenausgabe</translation>
    </message>
    <message>
        <source>The scene&apos;s values: the object point&apos;s x and y, the area of the blur spot on the retina, the radii of the lens&apos;s front and back surfaces, the eye&apos;s length and the power of the glasses.</source>
        <translation>Die Werte der Szene: x und y des Gegenstandspunkts, die Fläche des Unschärfeflecks auf der Netzhaut, die Radien der Vorder- und Rückfläche der Linse, die Länge des Auges und die Stärke der Brille.</translation>
    </message>
</context>
<context>
    <name>Scene</name>
    <message>
        <source>OCUL scenes (*.ocul);;All files (*)</source>
        <translation>OCUL-Szenen (*.ocul);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The scene file “%1” cannot be saved: its field “%2” %3.</source>
        <translation>Die Szenendatei „%1“ kann nicht gespeichert werden: ihr Feld „%2“ %3.</translation>
    </message>
    <message>
        <source>The scene file “%1” cannot be opened: its field “%2” %3.</source>
        <translation>Die Szenendatei „%1“ kann nicht geöffnet werden: ihr Feld „%2“ %3.</translation>
    </message>
    <message>
        <source>Open Scene</source>
        <translation>Szene öffnen</translation>
    </message>
    <message>
        <source>Save Scene</source>
        <translation>Szene speichern</translation>
    </message>
    <message>
        <source>Find the Prescription</source>
        <translation>Die Brille finden</translation>
    </message>
    <message>
        <source>The file “%1” %2.</source>
        <translation>Die Datei „%1“: %2.</translation>
    </message>
    <message>
        <source>The scene file “%1” %2. The file on the disk, if there was one, is as it was.</source>
        <translation>Die Szenendatei „%1“: %2. Die Datei auf der Festplatte ist, falls es sie gab, unverändert.</translation>
    </message>
    <message>
        <source>Exercise %1 cannot be made within the eye lengths of the retina drag.</source>
        <translation>Die Übung %1 lässt sich innerhalb der Augenlängen des Netzhaut-Ziehens nicht bilden.</translation>
    </message>
</context>
<context>
    <name>Setup</name>
    <message>
        <source>Good Morning</source>
        <translation>Guten Morgen</translation>
    </message>
    <message>
        <source>Enter new values</source>
        <translation>Neue Werte eingeben</translation>
    </message>
    <message>
        <source>Enter floating point values</source>
        <translation>Gleitkommazahlen eingeben</translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>Eye Simulation</source>
        <translation>Augensimulation</translation>
    </message>
    <message>
        <source>Numeric Output - measures in [mm] or [mm2]</source>
        <translation>Zahlenausgabe - Maße in [mm] oder [mm2]</translation>
    </message>
</context>
</TS>
