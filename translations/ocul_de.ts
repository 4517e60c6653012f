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
    <name>ContrastWindow</name>
    <message>
        <source>White light</source>
        <translation>Weißes Licht</translation>
    </message>
    <message>
        <source>555 nm</source>
        <translation>555 nm</translation>
    </message>
    <message>
        <source>Diffraction limit of the pupil (555 nm)</source>
        <translation>Beugungsgrenze der Pupille (555 nm)</translation>
    </message>
    <message>
        <source>Neural threshold (Mannos &amp; Sakrison)</source>
        <translation>Neurale Schwelle (Mannos &amp; Sakrison)</translation>
    </message>
    <message>
        <source>Cut-off of the pupil</source>
        <translation>Grenzfrequenz der Pupille</translation>
    </message>
    <message>
        <source>no light passes</source>
        <translation>kein Licht kommt durch</translation>
    </message>
    <message>
        <source>not even 0.25 c/deg</source>
        <translation>nicht einmal 0.25 Perioden/Grad</translation>
    </message>
    <message>
        <source>Contrast and Acuity (MTF)</source>
        <translation>Kontrast und Sehschärfe (MTF)</translation>
    </message>
    <message>
        <source>Spatial frequency (cycles per degree)</source>
        <translation>Ortsfrequenz (Perioden je Grad)</translation>
    </message>
    <message>
        <source>Contrast on the retina (modulation)</source>
        <translation>Kontrast auf der Netzhaut (Modulation)</translation>
    </message>
    <message>
        <source>Predicted acuity</source>
        <translation>Vorhergesagte Sehschärfe</translation>
    </message>
    <message>
        <source>A grating is seen while its contrast on the retina stays above the threshold. A letter is read from its band of 1 to 2.5 cycles per letter: the predicted acuity is the smallest letter whose band keeps enough contrast, weighted by the eye&apos;s sensitivity, and decimal acuity 1.0 (6/6) reads letters of 1′ strokes.</source>
        <translation>Ein Gitter wird gesehen, solange sein Kontrast auf der Netzhaut über der Schwelle bleibt. Ein Buchstabe wird aus seinem Band von 1 bis 2.5 Perioden je Buchstabe gelesen: Die vorhergesagte Sehschärfe ist der kleinste Buchstabe, dessen Band genug Kontrast behält, gewichtet nach der Empfindlichkeit des Auges; Visus 1.0 (6/6) liest Buchstaben mit 1′ Strichbreite.</translation>
    </message>
    <message>
        <source>%1 c/deg (%2 mm at 555 nm)</source>
        <translation>%1 Perioden/Grad (%2 mm bei 555 nm)</translation>
    </message>
    <message>
        <source>For the chart at %1 and a pupil of %2 mm.</source>
        <translation>Für die Sehtafel bei %1 und eine Pupille von %2 mm.</translation>
    </message>
    <message>
        <source>For the chart at %1 and a pupil of %2 mm (the blur is many waves wide: the traced rays&apos; spread).</source>
        <translation>Für die Sehtafel bei %1 und eine Pupille von %2 mm (die Unschärfe ist viele Wellenlängen breit: die Verteilung der gerechneten Strahlen).</translation>
    </message>
    <message>
        <source>Contrast curves</source>
        <translation>Kontrastkurven</translation>
    </message>
    <message>
        <source>The contrast a grating keeps on the retina against its spatial frequency, in white light and at 555 nm, with the pupil&apos;s diffraction limit and the neural threshold; the acuities are read below the plot.</source>
        <translation>Der Kontrast, den ein Gitter auf der Netzhaut behält, über seiner Ortsfrequenz, in weißem Licht und bei 555 nm, mit der Beugungsgrenze der Pupille und der neuralen Schwelle; die Sehschärfen stehen unter dem Diagramm.</translation>
    </message>
</context>
<context>
    <name>DefocusCurve</name>
    <message>
        <source>Defocus Curve</source>
        <translation>Defokuskurve</translation>
    </message>
    <message>
        <source>The plot could not be saved as %1: %2.</source>
        <translation>Das Diagramm konnte nicht als %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>%1 behind</source>
        <translation>%1 dahinter</translation>
    </message>
    <message>
        <source>%1, through the glasses</source>
        <translation>%1, durch die Brille</translation>
    </message>
    <message>
        <source>%1, without glasses</source>
        <translation>%1, ohne Brille</translation>
    </message>
    <message>
        <source>&amp;Blur shown as:</source>
        <translation>&amp;Unschärfe als:</translation>
    </message>
    <message>
        <source>area on the retina (mm², logarithmic)</source>
        <translation>Fläche auf der Netzhaut (mm², log.)</translation>
    </message>
    <message>
        <source>spot diameter on the retina (µm)</source>
        <translation>Fleckdurchmesser auf der Netzhaut (µm)</translation>
    </message>
    <message>
        <source>the pupil&apos;s blur: 80 % of the light (arcmin)</source>
        <translation>Pupillenunschärfe: 80 % des Lichts (Bogenmin.)</translation>
    </message>
    <message>
        <source>&amp;Zoom to the range of clear vision</source>
        <translation>Auf den Bereich des scharfen Sehens &amp;zoomen</translation>
    </message>
    <message>
        <source>Point at a curve to read its blur.</source>
        <translation>Auf eine Kurve zeigen, um ihre Unschärfe abzulesen.</translation>
    </message>
    <message>
        <source>Defocus curves</source>
        <translation>Defokuskurven</translation>
    </message>
    <message>
        <source>The blur on the retina against the object&apos;s vergence for each lens state, with the far and near point. Left and Right read the curve below the plot, Up and Down choose the curve; Shift+F10 copies or saves the plot and its points.</source>
        <translation>Die Unschärfe auf der Netzhaut über der Vergenz des Objekts für jeden Zustand der Linse, mit Fern- und Nahpunkt. Links und Rechts lesen die Kurve unter dem Diagramm ab, Auf und Ab wählen die Kurve; Umschalt+F10 kopiert oder speichert das Diagramm und seine Punkte.</translation>
    </message>
    <message>
        <source>Object vergence at the cornea (D): 0 at infinity, −1 m ÷ the distance in front of the eye</source>
        <translation>Vergenz des Objekts an der Hornhaut (D):
0 im Unendlichen, −1 m ÷ Abstand vor dem Auge</translation>
    </message>
    <message>
        <source>Distance of the object</source>
        <translation>Entfernung des Objekts</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Save as &amp;PNG…</source>
        <translation>Als &amp;PNG speichern…</translation>
    </message>
    <message>
        <source>Save the Plot as PNG</source>
        <translation>Diagramm als PNG speichern</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>Save as &amp;SVG…</source>
        <translation>Als &amp;SVG speichern…</translation>
    </message>
    <message>
        <source>Save the Plot as SVG</source>
        <translation>Diagramm als SVG speichern</translation>
    </message>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation>SVG-Zeichnungen (*.svg)</translation>
    </message>
    <message>
        <source>Save Points as CS&amp;V…</source>
        <translation>Punkte als CS&amp;V speichern…</translation>
    </message>
    <message>
        <source>Save the Curves&apos; Points</source>
        <translation>Punkte der Kurven speichern</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Kommagetrennte Werte (*.csv)</translation>
    </message>
    <message>
        <source>%1: updating when the drag ends</source>
        <translation>%1: wird nach dem Ziehen aktualisiert</translation>
    </message>
    <message>
        <source>Blur area on the retina (mm²)</source>
        <translation>Unschärfefläche auf der Netzhaut (mm²)</translation>
    </message>
    <message>
        <source>Blur-spot diameter on the retina (µm)</source>
        <translation>Durchmesser des Unschärfeflecks auf der Netzhaut (µm)</translation>
    </message>
    <message>
        <source>80 % of the light within a circle of (arcmin), pupil %1</source>
        <translation>80 % des Lichts in einem Kreis von
(Bogenminuten), Pupille %1</translation>
    </message>
    <message>
        <source> (pupil)</source>
        <translation> (Pupille)</translation>
    </message>
    <message>
        <source> (glasses)</source>
        <translation> (Brille)</translation>
    </message>
    <message>
        <source>far point%1%2
%3</source>
        <translation>Fernpunkt%1%2
%3</translation>
    </message>
    <message>
        <source>near point%1%2
%3</source>
        <translation>Nahpunkt%1%2
%3</translation>
    </message>
    <message>
        <source>The figure stands on the axis: its mark’s blur is the “area” box.</source>
        <translation>Die Figur steht auf der Achse: Die Unschärfe ihrer Marke ist die des Felds „Fläche“.</translation>
    </message>
    <message>
        <source>The figure stands %1 mm off the axis; the curves are of points on the axis, so its mark uses its distance alone (the “area” box differs).</source>
        <translation>Die Figur steht %1 mm neben der Achse; die Kurven gelten für Punkte auf der Achse, daher nimmt ihre Marke nur ihre Entfernung (das Feld „Fläche“ weicht ab).</translation>
    </message>
    <message>
        <source>figure at %1
%2</source>
        <translation>Figur bei %1
%2</translation>
    </message>
    <message>
        <source>%1 at %2 (%3): %4</source>
        <translation>%1 bei %2 (%3): %4</translation>
    </message>
    <message>
        <source>%1 %2. Far point %3, near point %4.</source>
        <translation>%1 %2. Fernpunkt %3, Nahpunkt %4.</translation>
    </message>
    <message>
        <source>Defocus curve</source>
        <translation>Defokuskurve</translation>
    </message>
    <message>
        <source>current lens</source>
        <translation>Linse wie jetzt</translation>
    </message>
    <message>
        <source>relaxed lens</source>
        <translation>entspannte Linse</translation>
    </message>
    <message>
        <source>roundest lens</source>
        <translation>rundeste Linse</translation>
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
    <name>Exercise</name>
    <message>
        <source>Find the Prescription</source>
        <translation>Die Brille finden</translation>
    </message>
    <message>
        <source>This eye&apos;s refractive error is hidden. Try glasses from the Convex and Concave menus while you watch the letter chart in What the Eye Sees, then press Check.</source>
        <translation>Die Fehlsichtigkeit dieses Auges ist verborgen. Probiere Brillen aus den Menüs Konvexe und Konkave Linse, während du die Sehtafel in „Was das Auge sieht“ beobachtest, und drücke dann Prüfen.</translation>
    </message>
    <message>
        <source>The chart stands at 6 m and the lens stays relaxed: the glasses that make the chart sharpest are the right ones. The eye picture&apos;s five rays weigh the pupil&apos;s edge like its centre, so their blur spot is not what the eye sees.</source>
        <translation>Die Sehtafel steht in 6 m und die Linse bleibt entspannt: Die Brille, mit der die Tafel am schärfsten ist, ist die richtige. Die fünf Strahlen des Augenbilds gewichten den Rand der Pupille wie ihre Mitte, daher ist ihr Unschärfefleck nicht das, was das Auge sieht.</translation>
    </message>
    <message>
        <source>Chec&amp;k</source>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <source>&amp;Reveal</source>
        <translation>&amp;Auflösen</translation>
    </message>
    <message>
        <source>Another eye</source>
        <translation>Ein anderes Auge</translation>
    </message>
    <message>
        <source>Exercise number:</source>
        <translation>Nummer der Übung:</translation>
    </message>
    <message>
        <source>Exercise number</source>
        <translation>Nummer der Übung</translation>
    </message>
    <message>
        <source>Presb&amp;yopic</source>
        <translation>Alters&amp;sichtig</translation>
    </message>
    <message>
        <source>&amp;Make This Eye</source>
        <translation>Dieses Auge &amp;erzeugen</translation>
    </message>
    <message>
        <source>No exercise</source>
        <translation>Keine Übung</translation>
    </message>
    <message>
        <source>Exercise %1%2</source>
        <translation>Übung %1%2</translation>
    </message>
    <message>
        <source>, presbyopic</source>
        <translation>, alterssichtig</translation>
    </message>
    <message>
        <source>Tries: %1</source>
        <translation>Versuche: %1</translation>
    </message>
    <message>
        <source>The eye&apos;s far point: %1, %2. The best glasses of the menus: %3.</source>
        <translation>Fernpunkt des Auges: %1, %2. Die beste Brille der Menüs: %3.</translation>
    </message>
    <message>
        <source>Leave this exercise after %1 try and make a new eye?</source>
        <translation>Diese Übung nach %1 Versuch verlassen und ein neues Auge erzeugen?</translation>
    </message>
    <message>
        <source>Leave this exercise after %1 tries and make a new eye?</source>
        <translation>Diese Übung nach %1 Versuchen verlassen und ein neues Auge erzeugen?</translation>
    </message>
    <message>
        <source>Right: these are the best glasses of the menus for this eye.</source>
        <translation>Richtig: Das ist die beste Brille der Menüs für dieses Auge.</translation>
    </message>
    <message>
        <source>Too weak: the right kind of lens, but more power is needed.</source>
        <translation>Zu schwach: die richtige Art von Linse, aber es braucht mehr Brechkraft.</translation>
    </message>
    <message>
        <source>Too strong: less power is needed.</source>
        <translation>Zu stark: Es braucht weniger Brechkraft.</translation>
    </message>
    <message>
        <source>The wrong kind of lens: try the other menu.</source>
        <translation>Die falsche Art von Linse: Probiere das andere Menü.</translation>
    </message>
    <message>
        <source>No glasses yet: this eye needs some. Try the Convex or Concave menu.</source>
        <translation>Noch keine Brille: Dieses Auge braucht eine. Probiere das Menü Konvexe oder Konkave Linse.</translation>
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
    <name>EyeSees</name>
    <message>
        <source>Letter chart as the eye sees it</source>
        <translation>Sehtafel, wie das Auge sie sieht</translation>
    </message>
    <message>
        <source>The rows of a letter chart, blurred by the eye&apos;s point spread; the smallest readable row is named beside it.</source>
        <translation>Die Zeilen einer Sehtafel, verschmiert durch die Punktverwaschung des Auges; die kleinste lesbare Zeile steht daneben.</translation>
    </message>
    <message>
        <source>What the Eye Sees</source>
        <translation>Was das Auge sieht</translation>
    </message>
    <message>
        <source>Chart at</source>
        <translation>Sehtafel bei</translation>
    </message>
    <message>
        <source>the figure</source>
        <translation>der Figur</translation>
    </message>
    <message>
        <source>6 m (distance acuity)</source>
        <translation>6 m (Fernvisus)</translation>
    </message>
    <message>
        <source>40 cm (reading)</source>
        <translation>40 cm (Lesen)</translation>
    </message>
    <message>
        <source>The blur of a point</source>
        <translation>Die Unschärfe eines Punkts</translation>
    </message>
    <message>
        <source>80 % of its light within a circle of</source>
        <translation>80 % seines Lichts in einem Kreis von</translation>
    </message>
    <message>
        <source>Smallest readable row</source>
        <translation>Kleinste lesbare Zeile</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Pupille</translation>
    </message>
    <message>
        <source>Sharpest at:</source>
        <translation>Am schärfsten bei:</translation>
    </message>
    <message>
        <source>Sharpest at</source>
        <translation>Am schärfsten bei</translation>
    </message>
    <message>
        <source>6/6 (metres)</source>
        <translation>6/6 (Meter)</translation>
    </message>
    <message>
        <source>20/20 (feet)</source>
        <translation>20/20 (Fuß)</translation>
    </message>
    <message>
        <source>The chart stands on the axis, its letters keeping their angular size (3 pixels per arcminute).</source>
        <translation>Die Sehtafel steht auf der Achse, ihre Buchstaben behalten ihre Winkelgröße (3 Pixel je Bogenminute).</translation>
    </message>
    <message>
        <source>The chart stands at %1 (%2)%3%4</source>
        <translation>Die Sehtafel steht bei %1 (%2)%3%4</translation>
    </message>
    <message>
        <source>, the exercise&apos;s chart</source>
        <translation>, die Sehtafel der Übung</translation>
    </message>
    <message>
        <source>, seen through the glasses.</source>
        <translation>, durch die Brille gesehen.</translation>
    </message>
    <message>
        <source>hidden in the exercise</source>
        <translation>in der Übung verborgen</translation>
    </message>
    <message>
        <source>as near as</source>
        <translation>genauso nah wie</translation>
    </message>
    <message>
        <source>%1 nearer than</source>
        <translation>%1 näher als</translation>
    </message>
    <message>
        <source>%1 farther than</source>
        <translation>%1 ferner als</translation>
    </message>
    <message>
        <source>The five rays of the eye picture (±3 mm, as in the Refraction window) meet best at %1. For this pupil the sharpest image lies %2 that: the five rays count the pupil&apos;s edge like its centre, the light counts each ring by its area.</source>
        <translation>Die fünf Strahlen des Augenbilds (±3 mm, wie im Fenster Refraktion) treffen sich am besten bei %1. Für diese Pupille liegt das schärfste Bild %2 dort: Die fünf Strahlen zählen den Rand der Pupille wie ihre Mitte, das Licht zählt jeden Ring nach seiner Fläche.</translation>
    </message>
    <message>
        <source>Strehl ratio</source>
        <translation>Strehl-Verhältnis</translation>
    </message>
    <message>
        <source>80 % of its light within a circle of:</source>
        <translation>80 % seines Lichts in einem Kreis von:</translation>
    </message>
    <message>
        <source>Strehl ratio:</source>
        <translation>Strehl-Verhältnis:</translation>
    </message>
    <message>
        <source>Smallest readable row:</source>
        <translation>Kleinste lesbare Zeile:</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Tafel</translation>
    </message>
    <message>
        <source>In colour (white card)</source>
        <translation>Farbig (weiße Tafel)</translation>
    </message>
    <message>
        <source>Duochrome (red and green)</source>
        <translation>Rot-Grün-Test (rot und grün)</translation>
    </message>
    <message>
        <source>C&amp;ard:</source>
        <translation>&amp;Tafel:</translation>
    </message>
    <message>
        <source>Abbe number of the glass</source>
        <translation>Abbe-Zahl des Glases</translation>
    </message>
    <message>
        <source>A&amp;bbe number of the glass:</source>
        <translation>A&amp;bbe-Zahl des Glases:</translation>
    </message>
    <message>
        <source>Updating: the colours and the sharpest focus follow when the drag ends.</source>
        <translation>Wird aktualisiert: Die Farben und der schärfste Fokus folgen, wenn das Ziehen endet.</translation>
    </message>
    <message>
        <source>Updating: the colours follow when the drag ends.</source>
        <translation>Wird aktualisiert: Die Farben folgen, wenn das Ziehen endet.</translation>
    </message>
    <message>
        <source>Updating: the sharpest focus follows when the drag ends.</source>
        <translation>Wird aktualisiert: Der schärfste Fokus folgt, wenn das Ziehen endet.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>%1 (%2, stroke %3)</source>
        <translation>%1 (%2, Strich %3)</translation>
    </message>
    <message>
        <source>no light passes</source>
        <translation>kein Licht kommt durch</translation>
    </message>
    <message>
        <source>The blur is many waves wide: the traced rays&apos; spread at 13 wavelengths, which diffraction would not change.</source>
        <translation>Die Unschärfe ist viele Wellenlängen breit: die Verteilung der gerechneten Strahlen bei 13 Wellenlängen, die die Beugung nicht ändern würde.</translation>
    </message>
    <message>
        <source>The square shown is %1 across,
the blur is wider still.</source>
        <translation>Das gezeigte Quadrat ist %1 breit,
die Unschärfe ist noch breiter.</translation>
    </message>
    <message>
        <source>The square shown is %1 across.</source>
        <translation>Das gezeigte Quadrat ist %1 breit.</translation>
    </message>
    <message>
        <source>Wave optics: diffraction at the pupil, white light of 13 wavelengths (430–670 nm).</source>
        <translation>Wellenoptik: Beugung an der Pupille, weißes Licht aus 13 Wellenlängen (430–670 nm).</translation>
    </message>
    <message>
        <source>C&amp;hart at:</source>
        <translation>&amp;Sehtafel bei:</translation>
    </message>
    <message>
        <source>&amp;Diameter:</source>
        <translation>&amp;Weite:</translation>
    </message>
    <message>
        <source>&amp;Rows labelled:</source>
        <translation>&amp;Zeilen beschriftet:</translation>
    </message>
</context>
<context>
    <name>Figures</name>
    <message>
        <source>infinity</source>
        <translation>unendlich</translation>
    </message>
    <message>
        <source>%1 behind the eye</source>
        <translation>%1 hinter dem Auge</translation>
    </message>
    <message>
        <source>nearer than 2.5 cm (&lt; %1)</source>
        <translation>näher als 2.5 cm (&lt; %1)</translation>
    </message>
    <message>
        <source>beyond %1</source>
        <translation>jenseits von %1</translation>
    </message>
    <message>
        <source>short-sighted (myopic)</source>
        <translation>kurzsichtig (myop)</translation>
    </message>
    <message>
        <source>far-sighted (hyperopic)</source>
        <translation>weitsichtig (hyperop)</translation>
    </message>
    <message>
        <source>normal-sighted</source>
        <translation>normalsichtig</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>%1 dpt (convex)</source>
        <translation>%1 dpt (konvex)</translation>
    </message>
    <message>
        <source>%1 dpt (concave)</source>
        <translation>%1 dpt (konkav)</translation>
    </message>
    <message>
        <source>80 % of its light within a circle of %1</source>
        <translation>80 % seines Lichts in einem Kreis von %1</translation>
    </message>
    <message>
        <source>corrected</source>
        <translation>korrigiert</translation>
    </message>
    <message>
        <source>under-corrected</source>
        <translation>unterkorrigiert</translation>
    </message>
    <message>
        <source>over-corrected</source>
        <translation>überkorrigiert</translation>
    </message>
    <message>
        <source>%1 left by the glasses: %2</source>
        <translation>%1 bleiben mit der Brille: %2</translation>
    </message>
    <message>
        <source>%1 at %2 before the cornea</source>
        <translation>%1 bei %2 vor der Hornhaut</translation>
    </message>
    <message>
        <source>none needed</source>
        <translation>keine nötig</translation>
    </message>
    <message>
        <source>nearer than the near point: blurred</source>
        <translation>näher als der Nahpunkt: unscharf</translation>
    </message>
    <message>
        <source>beyond the far point: blurred</source>
        <translation>jenseits des Fernpunkts: unscharf</translation>
    </message>
    <message>
        <source>in the range of clear vision</source>
        <translation>im Bereich des scharfen Sehens</translation>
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
    <message>
        <source>Ctrl+O</source>
        <translation>Strg+O</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Strg+S</translation>
    </message>
</context>
<context>
    <name>KeysWindow</name>
    <message>
        <source>Keys</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>The program&apos;s keys</source>
        <translation>Die Tasten des Programms</translation>
    </message>
    <message>
        <source>What they do</source>
        <translation>Was sie tun</translation>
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
    <message>
        <source>&amp;Refraction</source>
        <translation>&amp;Refraktion</translation>
    </message>
    <message>
        <source>Defoc&amp;us Curve</source>
        <translation>Defok&amp;uskurve</translation>
    </message>
    <message>
        <source>&amp;What the Eye Sees</source>
        <translation>&amp;Was das Auge sieht</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>Tasten&amp;kürzel</translation>
    </message>
    <message>
        <source>Contrast and Acuit&amp;y (MTF)</source>
        <translation>K&amp;ontrast und Sehschärfe (MTF)</translation>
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
    <name>Pupil</name>
    <message>
        <source>Pupil diameter</source>
        <translation>Pupillendurchmesser</translation>
    </message>
</context>
<context>
    <name>Refraction</name>
    <message>
        <source>Five rays
(±3 mm, as drawn)</source>
        <translation>Fünf Strahlen
(±3 mm, wie gezeichnet)</translation>
    </message>
    <message>
        <source>Pupil %1
(what the eye sees)</source>
        <translation>Pupille %1
(was das Auge sieht)</translation>
    </message>
    <message>
        <source>Worn now</source>
        <translation>Wird getragen</translation>
    </message>
    <message>
        <source>Refraction</source>
        <translation>Refraktion</translation>
    </message>
    <message>
        <source>Range of clear vision</source>
        <translation>Bereich des scharfen Sehens</translation>
    </message>
    <message>
        <source>Far point (relaxed lens):</source>
        <translation>Fernpunkt (entspannte Linse):</translation>
    </message>
    <message>
        <source>Near point (roundest lens):</source>
        <translation>Nahpunkt (rundeste Linse):</translation>
    </message>
    <message>
        <source>Amplitude of accommodation:</source>
        <translation>Akkommodationsbreite:</translation>
    </message>
    <message>
        <source>The eye&apos;s own refractive error:</source>
        <translation>Fehlsichtigkeit des Auges selbst:</translation>
    </message>
    <message>
        <source>What the glasses leave:</source>
        <translation>Was die Brille übrig lässt:</translation>
    </message>
    <message>
        <source>The lens now focuses at:</source>
        <translation>Die Linse stellt jetzt scharf auf:</translation>
    </message>
    <message>
        <source>The figure stands at:</source>
        <translation>Die Figur steht bei:</translation>
    </message>
    <message>
        <source>Glasses</source>
        <translation>Brille</translation>
    </message>
    <message>
        <source>Prescription:</source>
        <translation>Brillenwert:</translation>
    </message>
    <message>
        <source>Best glasses of the menus:</source>
        <translation>Beste Brille der Menüs:</translation>
    </message>
    <message>
        <source>Far point through them:</source>
        <translation>Fernpunkt durch sie:</translation>
    </message>
    <message>
        <source>The five rays count the pupil&apos;s edge like its centre; the light of the
pupil counts each ring by its area. This eye&apos;s strong spherical aberration
puts the two apart: the chart in What the Eye Sees is as sharp as the
pupil column says.</source>
        <translation>Die fünf Strahlen zählen den Rand der Pupille wie ihre Mitte; das Licht der
Pupille zählt jeden Ring nach seiner Fläche. Die starke sphärische Aberration
dieses Auges trennt beide: Die Sehtafel in „Was das Auge sieht“ ist so scharf,
wie die Spalte der Pupille sagt.</translation>
    </message>
    <message>
        <source>Paraxial optics (rays close to the axis), the lens as it is now</source>
        <translation>Paraxiale Optik (achsennahe Strahlen), die Linse wie jetzt</translation>
    </message>
    <message>
        <source>Eye</source>
        <translation>Auge</translation>
    </message>
    <message>
        <source>Eye + glasses</source>
        <translation>Auge + Brille</translation>
    </message>
    <message>
        <source>Total power:</source>
        <translation>Gesamtbrechkraft:</translation>
    </message>
    <message>
        <source>Front focal point F:</source>
        <translation>Vorderer Brennpunkt F:</translation>
    </message>
    <message>
        <source>Front principal point H:</source>
        <translation>Vorderer Hauptpunkt H:</translation>
    </message>
    <message>
        <source>Front nodal point N:</source>
        <translation>Vorderer Knotenpunkt N:</translation>
    </message>
    <message>
        <source>Back principal point H&apos;:</source>
        <translation>Hinterer Hauptpunkt H&apos;:</translation>
    </message>
    <message>
        <source>Back nodal point N&apos;:</source>
        <translation>Hinterer Knotenpunkt N&apos;:</translation>
    </message>
    <message>
        <source>Back focal point F&apos;:</source>
        <translation>Hinterer Brennpunkt F&apos;:</translation>
    </message>
    <message>
        <source>%1 with the glasses</source>
        <translation>%1 mit der Brille</translation>
    </message>
    <message>
        <source>Points as x from the cornea vertex, light from the left.</source>
        <translation>Punkte als x vom Hornhautscheitel, Licht von links.</translation>
    </message>
    <message>
        <source>, pupil %1</source>
        <translation>, Pupille %1</translation>
    </message>
    <message>
        <source>, five rays</source>
        <translation>, fünf Strahlen</translation>
    </message>
    <message>
        <source>The figures are hidden in the exercise.</source>
        <translation>Die Werte sind in der Übung verborgen.</translation>
    </message>
    <message>
        <source>hidden in the exercise</source>
        <translation>in der Übung verborgen</translation>
    </message>
    <message>
        <source>%1:
updating when the drag ends</source>
        <translation>%1:
wird nach dem Ziehen aktualisiert</translation>
    </message>
    <message>
        <source>Range of clear vision, through the glasses</source>
        <translation>Bereich des scharfen Sehens, durch die Brille</translation>
    </message>
    <message>
        <source>Paraxially the relaxed eye is focused at %1,
yet the five rays across ±3 mm are sharpest at %2,
the light of a %3 pupil at %4:
rays far from the axis are bent more strongly (spherical aberration).</source>
        <translation>Paraxial ist das entspannte Auge auf %1 eingestellt,
doch die fünf Strahlen über ±3 mm sind bei %2 am schärfsten,
das Licht einer Pupille von %3 bei %4:
achsenferne Strahlen werden stärker gebrochen (sphärische Aberration).</translation>
    </message>
    <message>
        <source>Blue light (450 nm) is focused %1 nearer than red (650 nm);
the chromatic eye of Thibos et al. (1992): 1.23 D.</source>
        <translation>Blaues Licht (450 nm) wird %1 näher fokussiert als rotes (650 nm);
das chromatische Auge von Thibos u. a. (1992): 1.23 D.</translation>
    </message>
    <message>
        <source>P&amp;ut On</source>
        <translation>A&amp;ufsetzen</translation>
    </message>
    <message>
        <source>&amp;Put On</source>
        <translation>&amp;Aufsetzen</translation>
    </message>
    <message>
        <source>P&amp;ut On %1</source>
        <translation>%1 a&amp;ufsetzen</translation>
    </message>
    <message>
        <source>&amp;Put On %1</source>
        <translation>%1 &amp;aufsetzen</translation>
    </message>
    <message>
        <source>Pupil &amp;diameter:</source>
        <translation>&amp;Pupillendurchmesser:</translation>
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
        <translation>Die Datei „%1“ %2.</translation>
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
    <name>SceneFile</name>
    <message>
        <source>is not a finite number</source>
        <translation>ist keine endliche Zahl</translation>
    </message>
    <message>
        <source>lies right of x = -25 mm, nearer than the figure can stand</source>
        <translation>liegt rechts von x = -25 mm, näher, als die Figur stehen kann</translation>
    </message>
    <message>
        <source>lies left of the widest view, farther than the figure can be dragged</source>
        <translation>liegt links der weitesten Ansicht, weiter, als die Figur gezogen werden kann</translation>
    </message>
    <message>
        <source>lies too far from the axis for a0 (more than atan(1 / 1.38) seen from the cornea)</source>
        <translation>liegt für a0 zu weit von der Achse (mehr als atan(1 / 1.38), von der Hornhaut aus gesehen)</translation>
    </message>
    <message>
        <source>is outside 0 .. the relaxed lens&apos;s edge height</source>
        <translation>liegt außerhalb von 0 .. der Randhöhe der entspannten Linse</translation>
    </message>
    <message>
        <source>are neither the start lens nor a lens the lens drag gives</source>
        <translation>sind weder die Start-Linse noch eine Linse, die das Ziehen der Linse ergibt</translation>
    </message>
    <message>
        <source>is outside the retina drag&apos;s window (1 / 1.3, 1.3)</source>
        <translation>liegt außerhalb des Bereichs, den das Ziehen der Netzhaut erlaubt (1 / 1.3, 1.3)</translation>
    </message>
    <message>
        <source>is neither 0 nor a power of the glasses menus</source>
        <translation>ist weder 0 noch eine Brechkraft der Brillenmenüs</translation>
    </message>
    <message>
        <source>are not the shape the glasses menu gives for dpt</source>
        <translation>sind nicht die Form, die das Brillenmenü für dpt ergibt</translation>
    </message>
    <message>
        <source>is not a step of the view table (-8 .. 2)</source>
        <translation>ist keine Stufe der Ansichtstabelle (-8 .. 2)</translation>
    </message>
    <message>
        <source>is not a normal view of the view table (-8 .. 1)</source>
        <translation>ist keine normale Ansicht der Ansichtstabelle (-8 .. 1)</translation>
    </message>
    <message>
        <source>is set for a normal view</source>
        <translation>ist für eine normale Ansicht gesetzt</translation>
    </message>
    <message>
        <source>is set for the magnified view</source>
        <translation>ist für die vergrößerte Ansicht gesetzt</translation>
    </message>
    <message>
        <source>must be 1 when Zoom in reached the magnified view</source>
        <translation>muss 1 sein, wenn Hineinzoomen die vergrößerte Ansicht erreicht hat</translation>
    </message>
    <message>
        <source>is missing, yet the magnified view was reached</source>
        <translation>fehlt, obwohl die vergrößerte Ansicht erreicht wurde</translation>
    </message>
    <message>
        <source>is not the left edge of the view&apos;s step</source>
        <translation>ist nicht der linke Rand der Stufe der Ansicht</translation>
    </message>
    <message>
        <source>is not the top edge of the view&apos;s step</source>
        <translation>ist nicht der obere Rand der Stufe der Ansicht</translation>
    </message>
    <message>
        <source>is not the left edge of the saved view&apos;s step</source>
        <translation>ist nicht der linke Rand der Stufe der gespeicherten Ansicht</translation>
    </message>
    <message>
        <source>is not the top edge of the saved view&apos;s step</source>
        <translation>ist nicht der obere Rand der Stufe der gespeicherten Ansicht</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no window of the program</source>
        <translation>„%1“ ist kein Fenster des Programms</translation>
    </message>
    <message>
        <source>names a window twice</source>
        <translation>nennt ein Fenster zweimal</translation>
    </message>
    <message>
        <source>is outside %1 .. %2 mm</source>
        <translation>liegt außerhalb von %1 .. %2 mm</translation>
    </message>
    <message>
        <source>is outside %1 .. %2</source>
        <translation>liegt außerhalb von %1 .. %2</translation>
    </message>
    <message>
        <source>is outside (0, %1] D</source>
        <translation>liegt außerhalb von (0, %1] D</translation>
    </message>
    <message>
        <source>is outside 0 .. the amplitude</source>
        <translation>liegt außerhalb von 0 .. der Akkommodationsbreite</translation>
    </message>
    <message>
        <source>is outside the retina drag&apos;s %1 .. %2 mm</source>
        <translation>liegt außerhalb der %1 .. %2 mm, die das Ziehen der Netzhaut erlaubt</translation>
    </message>
    <message>
        <source>is outside 0 .. %1</source>
        <translation>liegt außerhalb von 0 .. %1</translation>
    </message>
    <message>
        <source>gives no eye within the eye lengths of the retina drag</source>
        <translation>ergibt kein Auge innerhalb der Augenlängen, die das Ziehen der Netzhaut erlaubt</translation>
    </message>
    <message>
        <source>is missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>is not a number</source>
        <translation>ist keine Zahl</translation>
    </message>
    <message>
        <source>is not a list of numbers</source>
        <translation>ist keine Liste von Zahlen</translation>
    </message>
    <message>
        <source>must hold %1 numbers</source>
        <translation>muss %1 Zahlen enthalten</translation>
    </message>
    <message>
        <source>is not true or false</source>
        <translation>ist nicht true oder false</translation>
    </message>
    <message>
        <source>is not a whole number</source>
        <translation>ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>is out of range</source>
        <translation>liegt außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>is out of range (%1 .. %2)</source>
        <translation>liegt außerhalb des Bereichs (%1 .. %2)</translation>
    </message>
    <message>
        <source>is not an object</source>
        <translation>ist kein Objekt</translation>
    </message>
    <message>
        <source>is not a JSON document</source>
        <translation>ist kein JSON-Dokument</translation>
    </message>
    <message>
        <source>is not a JSON object</source>
        <translation>ist kein JSON-Objekt</translation>
    </message>
    <message>
        <source>is not a text</source>
        <translation>ist kein Text</translation>
    </message>
    <message>
        <source>is &quot;%1&quot;, not an OCUL scene (&quot;%2&quot;)</source>
        <translation>ist „%1“, keine OCUL-Szene („%2“)</translation>
    </message>
    <message>
        <source>is %1, newer than this program reads (%2)</source>
        <translation>ist %1, neuer als dieses Programm liest (%2)</translation>
    </message>
    <message>
        <source>is not a list of window names</source>
        <translation>ist keine Liste von Fensternamen</translation>
    </message>
    <message>
        <source>is not a window name</source>
        <translation>ist kein Fenstername</translation>
    </message>
    <message>
        <source>is not &quot;figure&quot;, &quot;distance&quot; or &quot;reading&quot;</source>
        <translation>ist nicht „figure“, „distance“ oder „reading“</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>is a folder, not a scene file</source>
        <translation>ist ein Ordner, keine Szenendatei</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>is larger than a scene file can be (1 MB)</source>
        <translation>ist größer, als eine Szenendatei sein kann (1 MB)</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>ist leer</translation>
    </message>
    <message>
        <source>cannot be written: %1</source>
        <translation>kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>cannot be replaced: the file “%1” is read-only</source>
        <translation>kann nicht ersetzt werden: Die Datei „%1“ ist schreibgeschützt</translation>
    </message>
    <message>
        <source>cannot write in the folder %1: %2</source>
        <translation>kann nicht in den Ordner %1 schreiben: %2</translation>
    </message>
    <message>
        <source>cannot be replaced: %1</source>
        <translation>kann nicht ersetzt werden: %1</translation>
    </message>
</context>
<context>
    <name>SceneWords</name>
    <message>
        <source>from far away</source>
        <translation>von weit her</translation>
    </message>
    <message>
        <source>from a point that is not a number</source>
        <translation>von einem Punkt, der keine Zahl ist,</translation>
    </message>
    <message>
        <source>from the figure at %1 mm</source>
        <translation>von der Figur bei %1 mm</translation>
    </message>
    <message>
        <source>converging towards a point %1 mm behind the cornea</source>
        <translation>konvergierend auf einen Punkt %1 mm hinter der Hornhaut</translation>
    </message>
    <message>
        <source>, %1 mm above the axis</source>
        <translation>, %1 mm über der Achse,</translation>
    </message>
    <message>
        <source>, %1 mm below the axis</source>
        <translation>, %1 mm unter der Achse,</translation>
    </message>
    <message>
        <source>do not meet behind the lens</source>
        <translation>treffen sich nicht hinter der Linse</translation>
    </message>
    <message>
        <source>meet far from the retina</source>
        <translation>treffen sich weit von der Netzhaut</translation>
    </message>
    <message>
        <source>meet on the retina</source>
        <translation>treffen sich auf der Netzhaut</translation>
    </message>
    <message>
        <source>meet %1 mm behind the retina</source>
        <translation>treffen sich %1 mm hinter der Netzhaut</translation>
    </message>
    <message>
        <source>meet %1 mm in front of the retina</source>
        <translation>treffen sich %1 mm vor der Netzhaut</translation>
    </message>
    <message>
        <source>blur area without bound, the outer rays stop at the lens edge</source>
        <translation>Unschärfefläche unbegrenzt, die äußeren Strahlen enden am Linsenrand</translation>
    </message>
    <message>
        <source>blur area %1 mm²</source>
        <translation>Unschärfefläche %1 mm²</translation>
    </message>
    <message>
        <source>no glasses</source>
        <translation>keine Brille</translation>
    </message>
    <message>
        <source>convex glasses of %1 dpt</source>
        <translation>konvexe Brille von %1 dpt</translation>
    </message>
    <message>
        <source>concave glasses of %1 dpt</source>
        <translation>konkave Brille von %1 dpt</translation>
    </message>
    <message>
        <source>rays %1 %2; %3; %4</source>
        <translation>Strahlen %1 %2; %3; %4</translation>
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
