<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>AxisMarks</name>
    <message>
        <source>far point</source>
        <translation>far point</translation>
    </message>
    <message>
        <source>near point</source>
        <translation>near point</translation>
    </message>
</context>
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
    <name>Explore</name>
    <message>
        <source>Explore</source>
        <translation>Explore</translation>
    </message>
    <message>
        <source>This eye cannot be made within the eye lengths of the retina drag.</source>
        <translation>This eye cannot be made within the eye lengths of the retina drag.</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>object point</source>
        <translation>object point</translation>
    </message>
    <message>
        <source>lens edge</source>
        <translation>lens edge</translation>
    </message>
    <message>
        <source>retina</source>
        <translation>retina</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nothing</translation>
    </message>
    <message>
        <source>Eye cross-section</source>
        <translation>Eye cross-section</translation>
    </message>
    <message>
        <source>The eye in section, in millimetres, with the figure at the object point and five rays refracted to the retina. Keys:</source>
        <translation>The eye in section, in millimetres, with the figure at the object point and five rays refracted to the retina. Keys:</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Selected: %1</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>selects the object point (not in the magnified view, which cannot show it)</source>
        <translation>selects the object point (not in the magnified view, which cannot show it)</translation>
    </message>
    <message>
        <source>selects the lens edge (in the magnified view)</source>
        <translation>selects the lens edge (in the magnified view)</translation>
    </message>
    <message>
        <source>selects the retina (in the magnified view)</source>
        <translation>selects the retina (in the magnified view)</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Arrow keys</translation>
    </message>
    <message>
        <source>move the selected handle by 1 mm, the lens edge by 0.05 mm</source>
        <translation>move the selected handle by 1 mm, the lens edge by 0.05 mm</translation>
    </message>
    <message>
        <source>Shift+arrow keys</source>
        <translation>Shift+arrow keys</translation>
    </message>
    <message>
        <source>move it by 0.1 mm, the lens edge by 0.01 mm</source>
        <translation>move it by 0.1 mm, the lens edge by 0.01 mm</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Escape</translation>
    </message>
    <message>
        <source>lets the selected handle go</source>
        <translation>lets the selected handle go</translation>
    </message>
    <message>
        <source>tells the scene in words: the figure, where its rays meet, the blur and the glasses</source>
        <translation>tells the scene in words: the figure, where its rays meet, the blur and the glasses</translation>
    </message>
    <message>
        <source>Shift+F10 or Menu</source>
        <translation>Shift+F10 or Menu</translation>
    </message>
    <message>
        <source>opens a scene (Explore, Open Scene)</source>
        <translation>opens a scene (Explore, Open Scene)</translation>
    </message>
    <message>
        <source>saves the scene (Explore, Save Scene)</source>
        <translation>saves the scene (Explore, Save Scene)</translation>
    </message>
    <message>
        <source>opens the window&apos;s menu: copy, save or print the picture; in the Defocus Curve, copy the plot or save it as PNG, SVG or its points as CSV</source>
        <translation>opens the window&apos;s menu: copy, save or print the picture; in the Defocus Curve, copy the plot or save it as PNG, SVG or its points as CSV</translation>
    </message>
    <message>
        <source>Escape in an analysis window</source>
        <translation>Escape in an analysis window</translation>
    </message>
    <message>
        <source>closes the window</source>
        <translation>closes the window</translation>
    </message>
    <message>
        <source>Tab in the Defocus Curve</source>
        <translation>Tab in the Defocus Curve</translation>
    </message>
    <message>
        <source>reaches the plot, where the arrow keys read the curves</source>
        <translation>reaches the plot, where the arrow keys read the curves</translation>
    </message>
    <message>
        <source>Left and Right in the plot</source>
        <translation>Left and Right in the plot</translation>
    </message>
    <message>
        <source>read the curve below the plot, sample by sample (with Shift ten samples)</source>
        <translation>read the curve below the plot, sample by sample (with Shift ten samples)</translation>
    </message>
    <message>
        <source>Up and Down in the plot</source>
        <translation>Up and Down in the plot</translation>
    </message>
    <message>
        <source>read the next curve at the same distance</source>
        <translation>read the next curve at the same distance</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>The program speaks the chosen language from its next start on: its menus, panels and dialogs are made once, at start.</source>
        <translation>The program speaks the chosen language from its next start on: its menus, panels and dialogs are made once, at start.</translation>
    </message>
</context>
<context>
    <name>LessonSheet</name>
    <message>
        <source>OCUL lesson sheet</source>
        <translation>OCUL lesson sheet</translation>
    </message>
    <message>
        <source>Save Lesson Sheet</source>
        <translation>Save Lesson Sheet</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
    <message>
        <source>The lesson sheet could not be saved as %1: %2.</source>
        <translation>The lesson sheet could not be saved as %1: %2.</translation>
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
    <message>
        <source>Language: Original</source>
        <translation>Language: Original</translation>
    </message>
    <message>
        <source>Language: English</source>
        <translation>Language: English</translation>
    </message>
    <message>
        <source>Language: Deutsch</source>
        <translation>Language: Deutsch</translation>
    </message>
    <message>
        <source>Eye Model &amp;1: Classic</source>
        <translation>Eye Model &amp;1: Classic</translation>
    </message>
    <message>
        <source>Eye Model &amp;2: Realistic (Navarro, Accommodating)</source>
        <translation>Eye Model &amp;2: Realistic (Navarro, Accommodating)</translation>
    </message>
</context>
<context>
    <name>NumericWindow</name>
    <message>
        <source>x-coord</source>
        <translation>x-coord</translation>
    </message>
    <message>
        <source>y-coord</source>
        <translation>y-coord</translation>
    </message>
    <message>
        <source>area</source>
        <translation>area</translation>
    </message>
    <message>
        <source>r1 lense</source>
        <translation>r1 lens</translation>
    </message>
    <message>
        <source>r2 lense</source>
        <translation>r2 lens</translation>
    </message>
    <message>
        <source>eye length</source>
        <translation>eye length</translation>
    </message>
    <message>
        <source>dpt glasses</source>
        <translation>dpt glasses</translation>
    </message>
    <message>
        <source>Numeric output</source>
        <translation>Numeric output</translation>
    </message>
    <message>
        <source>The scene&apos;s values: the object point&apos;s x and y, the area of the blur spot on the retina, the radii of the lens&apos;s front and back surfaces, the eye&apos;s length and the power of the glasses.</source>
        <translation>The scene&apos;s values: the object point&apos;s x and y, the area of the blur spot on the retina, the radii of the lens&apos;s front and back surfaces, the eye&apos;s length and the power of the glasses.</translation>
    </message>
</context>
<context>
    <name>Scene</name>
    <message>
        <source>OCUL scenes (*.ocul);;All files (*)</source>
        <translation>OCUL scenes (*.ocul);;All files (*)</translation>
    </message>
    <message>
        <source>The scene file “%1” cannot be saved: its field “%2” %3.</source>
        <translation>The scene file “%1” cannot be saved: its field “%2” %3.</translation>
    </message>
    <message>
        <source>The scene file “%1” cannot be opened: its field “%2” %3.</source>
        <translation>The scene file “%1” cannot be opened: its field “%2” %3.</translation>
    </message>
    <message>
        <source>Open Scene</source>
        <translation>Open Scene</translation>
    </message>
    <message>
        <source>Save Scene</source>
        <translation>Save Scene</translation>
    </message>
    <message>
        <source>Find the Prescription</source>
        <translation>Find the Prescription</translation>
    </message>
    <message>
        <source>The file “%1” %2.</source>
        <translation>The file “%1” %2.</translation>
    </message>
    <message>
        <source>The scene file “%1” %2. The file on the disk, if there was one, is as it was.</source>
        <translation>The scene file “%1” %2. The file on the disk, if there was one, is as it was.</translation>
    </message>
    <message>
        <source>Exercise %1 cannot be made within the eye lengths of the retina drag.</source>
        <translation>Exercise %1 cannot be made within the eye lengths of the retina drag.</translation>
    </message>
</context>
<context>
    <name>Setup</name>
    <message>
        <source>Good Morning</source>
        <translation>Good Morning</translation>
    </message>
    <message>
        <source>Enter new values</source>
        <translation>Enter new values</translation>
    </message>
    <message>
        <source>Enter floating point values</source>
        <translation>Enter floating point values</translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>Eye Simulation</source>
        <translation>Eye Simulation</translation>
    </message>
    <message>
        <source>Numeric Output - measures in [mm] or [mm2]</source>
        <translation>Numeric Output - measures in [mm] or [mm2]</translation>
    </message>
</context>
</TS>
