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
    <name>ContrastWindow</name>
    <message>
        <source>White light</source>
        <translation>White light</translation>
    </message>
    <message>
        <source>555 nm</source>
        <translation>555 nm</translation>
    </message>
    <message>
        <source>Diffraction limit of the pupil (555 nm)</source>
        <translation>Diffraction limit of the pupil (555 nm)</translation>
    </message>
    <message>
        <source>Neural threshold (Mannos &amp; Sakrison)</source>
        <translation>Neural threshold (Mannos &amp; Sakrison)</translation>
    </message>
    <message>
        <source>Cut-off of the pupil</source>
        <translation>Cut-off of the pupil</translation>
    </message>
    <message>
        <source>no light passes</source>
        <translation>no light passes</translation>
    </message>
    <message>
        <source>not even 0.25 c/deg</source>
        <translation>not even 0.25 c/deg</translation>
    </message>
    <message>
        <source>Contrast and Acuity (MTF)</source>
        <translation>Contrast and Acuity (MTF)</translation>
    </message>
    <message>
        <source>Spatial frequency (cycles per degree)</source>
        <translation>Spatial frequency (cycles per degree)</translation>
    </message>
    <message>
        <source>Contrast on the retina (modulation)</source>
        <translation>Contrast on the retina (modulation)</translation>
    </message>
    <message>
        <source>Predicted acuity</source>
        <translation>Predicted acuity</translation>
    </message>
    <message>
        <source>A grating is seen while its contrast on the retina stays above the threshold. A letter is read from its band of 1 to 2.5 cycles per letter: the predicted acuity is the smallest letter whose band keeps enough contrast, weighted by the eye&apos;s sensitivity, and decimal acuity 1.0 (6/6) reads letters of 1′ strokes.</source>
        <translation>A grating is seen while its contrast on the retina stays above the threshold. A letter is read from its band of 1 to 2.5 cycles per letter: the predicted acuity is the smallest letter whose band keeps enough contrast, weighted by the eye&apos;s sensitivity, and decimal acuity 1.0 (6/6) reads letters of 1′ strokes.</translation>
    </message>
    <message>
        <source>%1 c/deg (%2 mm at 555 nm)</source>
        <translation>%1 c/deg (%2 mm at 555 nm)</translation>
    </message>
    <message>
        <source>For the chart at %1 and a pupil of %2 mm.</source>
        <translation>For the chart at %1 and a pupil of %2 mm.</translation>
    </message>
    <message>
        <source>For the chart at %1 and a pupil of %2 mm (the blur is many waves wide: the traced rays&apos; spread).</source>
        <translation>For the chart at %1 and a pupil of %2 mm (the blur is many waves wide: the traced rays&apos; spread).</translation>
    </message>
    <message>
        <source>Contrast curves</source>
        <translation>Contrast curves</translation>
    </message>
    <message>
        <source>The contrast a grating keeps on the retina against its spatial frequency, in white light and at 555 nm, with the pupil&apos;s diffraction limit and the neural threshold; the acuities are read below the plot.</source>
        <translation>The contrast a grating keeps on the retina against its spatial frequency, in white light and at 555 nm, with the pupil&apos;s diffraction limit and the neural threshold; the acuities are read below the plot.</translation>
    </message>
</context>
<context>
    <name>DefocusCurve</name>
    <message>
        <source>Defocus Curve</source>
        <translation>Defocus Curve</translation>
    </message>
    <message>
        <source>The plot could not be saved as %1: %2.</source>
        <translation>The plot could not be saved as %1: %2.</translation>
    </message>
    <message>
        <source>%1 behind</source>
        <translation>%1 behind</translation>
    </message>
    <message>
        <source>%1, through the glasses</source>
        <translation>%1, through the glasses</translation>
    </message>
    <message>
        <source>%1, without glasses</source>
        <translation>%1, without glasses</translation>
    </message>
    <message>
        <source>&amp;Blur shown as:</source>
        <translation>&amp;Blur shown as:</translation>
    </message>
    <message>
        <source>area on the retina (mm², logarithmic)</source>
        <translation>area on the retina (mm², logarithmic)</translation>
    </message>
    <message>
        <source>spot diameter on the retina (µm)</source>
        <translation>spot diameter on the retina (µm)</translation>
    </message>
    <message>
        <source>the pupil&apos;s blur: 80 % of the light (arcmin)</source>
        <translation>the pupil&apos;s blur: 80 % of the light (arcmin)</translation>
    </message>
    <message>
        <source>&amp;Zoom to the range of clear vision</source>
        <translation>&amp;Zoom to the range of clear vision</translation>
    </message>
    <message>
        <source>Point at a curve to read its blur.</source>
        <translation>Point at a curve to read its blur.</translation>
    </message>
    <message>
        <source>Defocus curves</source>
        <translation>Defocus curves</translation>
    </message>
    <message>
        <source>The blur on the retina against the object&apos;s vergence for each lens state, with the far and near point. Left and Right read the curve below the plot, Up and Down choose the curve; Shift+F10 copies or saves the plot and its points.</source>
        <translation>The blur on the retina against the object&apos;s vergence for each lens state, with the far and near point. Left and Right read the curve below the plot, Up and Down choose the curve; Shift+F10 copies or saves the plot and its points.</translation>
    </message>
    <message>
        <source>Object vergence at the cornea (D): 0 at infinity, −1 m ÷ the distance in front of the eye</source>
        <translation>Object vergence at the cornea (D): 0 at infinity, −1 m ÷ the distance in front of the eye</translation>
    </message>
    <message>
        <source>Distance of the object</source>
        <translation>Distance of the object</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Save as &amp;PNG…</source>
        <translation>Save as &amp;PNG…</translation>
    </message>
    <message>
        <source>Save the Plot as PNG</source>
        <translation>Save the Plot as PNG</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
    <message>
        <source>Save as &amp;SVG…</source>
        <translation>Save as &amp;SVG…</translation>
    </message>
    <message>
        <source>Save the Plot as SVG</source>
        <translation>Save the Plot as SVG</translation>
    </message>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation>SVG drawings (*.svg)</translation>
    </message>
    <message>
        <source>Save Points as CS&amp;V…</source>
        <translation>Save Points as CS&amp;V…</translation>
    </message>
    <message>
        <source>Save the Curves&apos; Points</source>
        <translation>Save the Curves&apos; Points</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Comma-separated values (*.csv)</translation>
    </message>
    <message>
        <source>%1: updating when the drag ends</source>
        <translation>%1: updating when the drag ends</translation>
    </message>
    <message>
        <source>Blur area on the retina (mm²)</source>
        <translation>Blur area on the retina (mm²)</translation>
    </message>
    <message>
        <source>Blur-spot diameter on the retina (µm)</source>
        <translation>Blur-spot diameter on the retina (µm)</translation>
    </message>
    <message>
        <source>80 % of the light within a circle of (arcmin), pupil %1</source>
        <translation>80 % of the light within a circle of (arcmin), pupil %1</translation>
    </message>
    <message>
        <source> (pupil)</source>
        <translation> (pupil)</translation>
    </message>
    <message>
        <source> (glasses)</source>
        <translation> (glasses)</translation>
    </message>
    <message>
        <source>far point%1%2
%3</source>
        <translation>far point%1%2
%3</translation>
    </message>
    <message>
        <source>near point%1%2
%3</source>
        <translation>near point%1%2
%3</translation>
    </message>
    <message>
        <source>The figure stands on the axis: its mark’s blur is the “area” box.</source>
        <translation>The figure stands on the axis: its mark’s blur is the “area” box.</translation>
    </message>
    <message>
        <source>The figure stands %1 mm off the axis; the curves are of points on the axis, so its mark uses its distance alone (the “area” box differs).</source>
        <translation>The figure stands %1 mm off the axis; the curves are of points on the axis, so its mark uses its distance alone (the “area” box differs).</translation>
    </message>
    <message>
        <source>figure at %1
%2</source>
        <translation>figure at %1
%2</translation>
    </message>
    <message>
        <source>%1 at %2 (%3): %4</source>
        <translation>%1 at %2 (%3): %4</translation>
    </message>
    <message>
        <source>%1 %2. Far point %3, near point %4.</source>
        <translation>%1 %2. Far point %3, near point %4.</translation>
    </message>
    <message>
        <source>Defocus curve</source>
        <translation>Defocus curve</translation>
    </message>
    <message>
        <source>current lens</source>
        <translation>current lens</translation>
    </message>
    <message>
        <source>relaxed lens</source>
        <translation>relaxed lens</translation>
    </message>
    <message>
        <source>roundest lens</source>
        <translation>roundest lens</translation>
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
    <name>Exercise</name>
    <message>
        <source>Find the Prescription</source>
        <translation>Find the Prescription</translation>
    </message>
    <message>
        <source>This eye&apos;s refractive error is hidden. Try glasses from the Convex and Concave menus while you watch the letter chart in What the Eye Sees, then press Check.</source>
        <translation>This eye&apos;s refractive error is hidden. Try glasses from the Convex and Concave menus while you watch the letter chart in What the Eye Sees, then press Check.</translation>
    </message>
    <message>
        <source>The chart stands at 6 m and the lens stays relaxed: the glasses that make the chart sharpest are the right ones. The eye picture&apos;s five rays weigh the pupil&apos;s edge like its centre, so their blur spot is not what the eye sees.</source>
        <translation>The chart stands at 6 m and the lens stays relaxed: the glasses that make the chart sharpest are the right ones. The eye picture&apos;s five rays weigh the pupil&apos;s edge like its centre, so their blur spot is not what the eye sees.</translation>
    </message>
    <message>
        <source>Chec&amp;k</source>
        <translation>Chec&amp;k</translation>
    </message>
    <message>
        <source>&amp;Reveal</source>
        <translation>&amp;Reveal</translation>
    </message>
    <message>
        <source>Another eye</source>
        <translation>Another eye</translation>
    </message>
    <message>
        <source>Exercise number:</source>
        <translation>Exercise number:</translation>
    </message>
    <message>
        <source>Exercise number</source>
        <translation>Exercise number</translation>
    </message>
    <message>
        <source>Presb&amp;yopic</source>
        <translation>Presb&amp;yopic</translation>
    </message>
    <message>
        <source>&amp;Make This Eye</source>
        <translation>&amp;Make This Eye</translation>
    </message>
    <message>
        <source>No exercise</source>
        <translation>No exercise</translation>
    </message>
    <message>
        <source>Exercise %1%2</source>
        <translation>Exercise %1%2</translation>
    </message>
    <message>
        <source>, presbyopic</source>
        <translation>, presbyopic</translation>
    </message>
    <message>
        <source>Tries: %1</source>
        <translation>Tries: %1</translation>
    </message>
    <message>
        <source>The eye&apos;s far point: %1, %2. The best glasses of the menus: %3.</source>
        <translation>The eye&apos;s far point: %1, %2. The best glasses of the menus: %3.</translation>
    </message>
    <message>
        <source>Leave this exercise after %1 try and make a new eye?</source>
        <translation>Leave this exercise after %1 try and make a new eye?</translation>
    </message>
    <message>
        <source>Leave this exercise after %1 tries and make a new eye?</source>
        <translation>Leave this exercise after %1 tries and make a new eye?</translation>
    </message>
    <message>
        <source>Right: these are the best glasses of the menus for this eye.</source>
        <translation>Right: these are the best glasses of the menus for this eye.</translation>
    </message>
    <message>
        <source>Too weak: the right kind of lens, but more power is needed.</source>
        <translation>Too weak: the right kind of lens, but more power is needed.</translation>
    </message>
    <message>
        <source>Too strong: less power is needed.</source>
        <translation>Too strong: less power is needed.</translation>
    </message>
    <message>
        <source>The wrong kind of lens: try the other menu.</source>
        <translation>The wrong kind of lens: try the other menu.</translation>
    </message>
    <message>
        <source>No glasses yet: this eye needs some. Try the Convex or Concave menu.</source>
        <translation>No glasses yet: this eye needs some. Try the Convex or Concave menu.</translation>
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
    <name>EyeSees</name>
    <message>
        <source>Letter chart as the eye sees it</source>
        <translation>Letter chart as the eye sees it</translation>
    </message>
    <message>
        <source>The rows of a letter chart, blurred by the eye&apos;s point spread; the smallest readable row is named beside it.</source>
        <translation>The rows of a letter chart, blurred by the eye&apos;s point spread; the smallest readable row is named beside it.</translation>
    </message>
    <message>
        <source>What the Eye Sees</source>
        <translation>What the Eye Sees</translation>
    </message>
    <message>
        <source>Chart at</source>
        <translation>Chart at</translation>
    </message>
    <message>
        <source>the figure</source>
        <translation>the figure</translation>
    </message>
    <message>
        <source>6 m (distance acuity)</source>
        <translation>6 m (distance acuity)</translation>
    </message>
    <message>
        <source>40 cm (reading)</source>
        <translation>40 cm (reading)</translation>
    </message>
    <message>
        <source>The blur of a point</source>
        <translation>The blur of a point</translation>
    </message>
    <message>
        <source>80 % of its light within a circle of</source>
        <translation>80 % of its light within a circle of</translation>
    </message>
    <message>
        <source>Smallest readable row</source>
        <translation>Smallest readable row</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Pupil</translation>
    </message>
    <message>
        <source>Sharpest at:</source>
        <translation>Sharpest at:</translation>
    </message>
    <message>
        <source>Sharpest at</source>
        <translation>Sharpest at</translation>
    </message>
    <message>
        <source>6/6 (metres)</source>
        <translation>6/6 (metres)</translation>
    </message>
    <message>
        <source>20/20 (feet)</source>
        <translation>20/20 (feet)</translation>
    </message>
    <message>
        <source>The chart stands on the axis, its letters keeping their angular size (3 pixels per arcminute).</source>
        <translation>The chart stands on the axis, its letters keeping their angular size (3 pixels per arcminute).</translation>
    </message>
    <message>
        <source>The chart stands at %1 (%2)%3%4</source>
        <translation>The chart stands at %1 (%2)%3%4</translation>
    </message>
    <message>
        <source>, the exercise&apos;s chart</source>
        <translation>, the exercise&apos;s chart</translation>
    </message>
    <message>
        <source>, seen through the glasses.</source>
        <translation>, seen through the glasses.</translation>
    </message>
    <message>
        <source>hidden in the exercise</source>
        <translation>hidden in the exercise</translation>
    </message>
    <message>
        <source>as near as</source>
        <translation>as near as</translation>
    </message>
    <message>
        <source>%1 nearer than</source>
        <translation>%1 nearer than</translation>
    </message>
    <message>
        <source>%1 farther than</source>
        <translation>%1 farther than</translation>
    </message>
    <message>
        <source>The five rays of the eye picture (±3 mm, as in the Refraction window) meet best at %1. For this pupil the sharpest image lies %2 that: the five rays count the pupil&apos;s edge like its centre, the light counts each ring by its area.</source>
        <translation>The five rays of the eye picture (±3 mm, as in the Refraction window) meet best at %1. For this pupil the sharpest image lies %2 that: the five rays count the pupil&apos;s edge like its centre, the light counts each ring by its area.</translation>
    </message>
    <message>
        <source>Strehl ratio</source>
        <translation>Strehl ratio</translation>
    </message>
    <message>
        <source>80 % of its light within a circle of:</source>
        <translation>80 % of its light within a circle of:</translation>
    </message>
    <message>
        <source>Strehl ratio:</source>
        <translation>Strehl ratio:</translation>
    </message>
    <message>
        <source>Smallest readable row:</source>
        <translation>Smallest readable row:</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Card</translation>
    </message>
    <message>
        <source>In colour (white card)</source>
        <translation>In colour (white card)</translation>
    </message>
    <message>
        <source>Duochrome (red and green)</source>
        <translation>Duochrome (red and green)</translation>
    </message>
    <message>
        <source>C&amp;ard:</source>
        <translation>C&amp;ard:</translation>
    </message>
    <message>
        <source>Abbe number of the glass</source>
        <translation>Abbe number of the glass</translation>
    </message>
    <message>
        <source>A&amp;bbe number of the glass:</source>
        <translation>A&amp;bbe number of the glass:</translation>
    </message>
    <message>
        <source>Updating: the colours and the sharpest focus follow when the drag ends.</source>
        <translation>Updating: the colours and the sharpest focus follow when the drag ends.</translation>
    </message>
    <message>
        <source>Updating: the colours follow when the drag ends.</source>
        <translation>Updating: the colours follow when the drag ends.</translation>
    </message>
    <message>
        <source>Updating: the sharpest focus follows when the drag ends.</source>
        <translation>Updating: the sharpest focus follows when the drag ends.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>%1 (%2, stroke %3)</source>
        <translation>%1 (%2, stroke %3)</translation>
    </message>
    <message>
        <source>no light passes</source>
        <translation>no light passes</translation>
    </message>
    <message>
        <source>The blur is many waves wide: the traced rays&apos; spread at 13 wavelengths, which diffraction would not change.</source>
        <translation>The blur is many waves wide: the traced rays&apos; spread at 13 wavelengths, which diffraction would not change.</translation>
    </message>
    <message>
        <source>The square shown is %1 across,
the blur is wider still.</source>
        <translation>The square shown is %1 across,
the blur is wider still.</translation>
    </message>
    <message>
        <source>The square shown is %1 across.</source>
        <translation>The square shown is %1 across.</translation>
    </message>
    <message>
        <source>Wave optics: diffraction at the pupil, white light of 13 wavelengths (430–670 nm).</source>
        <translation>Wave optics: diffraction at the pupil, white light of 13 wavelengths (430–670 nm).</translation>
    </message>
    <message>
        <source>C&amp;hart at:</source>
        <translation>C&amp;hart at:</translation>
    </message>
    <message>
        <source>&amp;Diameter:</source>
        <translation>&amp;Diameter:</translation>
    </message>
    <message>
        <source>&amp;Rows labelled:</source>
        <translation>&amp;Rows labelled:</translation>
    </message>
</context>
<context>
    <name>Figures</name>
    <message>
        <source>infinity</source>
        <translation>infinity</translation>
    </message>
    <message>
        <source>%1 behind the eye</source>
        <translation>%1 behind the eye</translation>
    </message>
    <message>
        <source>nearer than 2.5 cm (&lt; %1)</source>
        <translation>nearer than 2.5 cm (&lt; %1)</translation>
    </message>
    <message>
        <source>beyond %1</source>
        <translation>beyond %1</translation>
    </message>
    <message>
        <source>short-sighted (myopic)</source>
        <translation>short-sighted (myopic)</translation>
    </message>
    <message>
        <source>far-sighted (hyperopic)</source>
        <translation>far-sighted (hyperopic)</translation>
    </message>
    <message>
        <source>normal-sighted</source>
        <translation>normal-sighted</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>%1 dpt (convex)</source>
        <translation>%1 dpt (convex)</translation>
    </message>
    <message>
        <source>%1 dpt (concave)</source>
        <translation>%1 dpt (concave)</translation>
    </message>
    <message>
        <source>80 % of its light within a circle of %1</source>
        <translation>80 % of its light within a circle of %1</translation>
    </message>
    <message>
        <source>corrected</source>
        <translation>corrected</translation>
    </message>
    <message>
        <source>under-corrected</source>
        <translation>under-corrected</translation>
    </message>
    <message>
        <source>over-corrected</source>
        <translation>over-corrected</translation>
    </message>
    <message>
        <source>%1 left by the glasses: %2</source>
        <translation>%1 left by the glasses: %2</translation>
    </message>
    <message>
        <source>%1 at %2 before the cornea</source>
        <translation>%1 at %2 before the cornea</translation>
    </message>
    <message>
        <source>none needed</source>
        <translation>none needed</translation>
    </message>
    <message>
        <source>nearer than the near point: blurred</source>
        <translation>nearer than the near point: blurred</translation>
    </message>
    <message>
        <source>beyond the far point: blurred</source>
        <translation>beyond the far point: blurred</translation>
    </message>
    <message>
        <source>in the range of clear vision</source>
        <translation>in the range of clear vision</translation>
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
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
</context>
<context>
    <name>KeysWindow</name>
    <message>
        <source>Keys</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>The program&apos;s keys</source>
        <translation>The program&apos;s keys</translation>
    </message>
    <message>
        <source>What they do</source>
        <translation>What they do</translation>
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
    <message>
        <source>&amp;Refraction</source>
        <translation>&amp;Refraction</translation>
    </message>
    <message>
        <source>Defoc&amp;us Curve</source>
        <translation>Defoc&amp;us Curve</translation>
    </message>
    <message>
        <source>&amp;What the Eye Sees</source>
        <translation>&amp;What the Eye Sees</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Keys</translation>
    </message>
    <message>
        <source>Contrast and Acuit&amp;y (MTF)</source>
        <translation>Contrast and Acuit&amp;y (MTF)</translation>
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
    <name>Pupil</name>
    <message>
        <source>Pupil diameter</source>
        <translation>Pupil diameter</translation>
    </message>
</context>
<context>
    <name>Refraction</name>
    <message>
        <source>Five rays
(±3 mm, as drawn)</source>
        <translation>Five rays
(±3 mm, as drawn)</translation>
    </message>
    <message>
        <source>Pupil %1
(what the eye sees)</source>
        <translation>Pupil %1
(what the eye sees)</translation>
    </message>
    <message>
        <source>Worn now</source>
        <translation>Worn now</translation>
    </message>
    <message>
        <source>Refraction</source>
        <translation>Refraction</translation>
    </message>
    <message>
        <source>Range of clear vision</source>
        <translation>Range of clear vision</translation>
    </message>
    <message>
        <source>Far point (relaxed lens):</source>
        <translation>Far point (relaxed lens):</translation>
    </message>
    <message>
        <source>Near point (roundest lens):</source>
        <translation>Near point (roundest lens):</translation>
    </message>
    <message>
        <source>Amplitude of accommodation:</source>
        <translation>Amplitude of accommodation:</translation>
    </message>
    <message>
        <source>The eye&apos;s own refractive error:</source>
        <translation>The eye&apos;s own refractive error:</translation>
    </message>
    <message>
        <source>What the glasses leave:</source>
        <translation>What the glasses leave:</translation>
    </message>
    <message>
        <source>The lens now focuses at:</source>
        <translation>The lens now focuses at:</translation>
    </message>
    <message>
        <source>The figure stands at:</source>
        <translation>The figure stands at:</translation>
    </message>
    <message>
        <source>Glasses</source>
        <translation>Glasses</translation>
    </message>
    <message>
        <source>Prescription:</source>
        <translation>Prescription:</translation>
    </message>
    <message>
        <source>Best glasses of the menus:</source>
        <translation>Best glasses of the menus:</translation>
    </message>
    <message>
        <source>Far point through them:</source>
        <translation>Far point through them:</translation>
    </message>
    <message>
        <source>The five rays count the pupil&apos;s edge like its centre; the light of the
pupil counts each ring by its area. This eye&apos;s strong spherical aberration
puts the two apart: the chart in What the Eye Sees is as sharp as the
pupil column says.</source>
        <translation>The five rays count the pupil&apos;s edge like its centre; the light of the
pupil counts each ring by its area. This eye&apos;s strong spherical aberration
puts the two apart: the chart in What the Eye Sees is as sharp as the
pupil column says.</translation>
    </message>
    <message>
        <source>Paraxial optics (rays close to the axis), the lens as it is now</source>
        <translation>Paraxial optics (rays close to the axis), the lens as it is now</translation>
    </message>
    <message>
        <source>Eye</source>
        <translation>Eye</translation>
    </message>
    <message>
        <source>Eye + glasses</source>
        <translation>Eye + glasses</translation>
    </message>
    <message>
        <source>Total power:</source>
        <translation>Total power:</translation>
    </message>
    <message>
        <source>Front focal point F:</source>
        <translation>Front focal point F:</translation>
    </message>
    <message>
        <source>Front principal point H:</source>
        <translation>Front principal point H:</translation>
    </message>
    <message>
        <source>Front nodal point N:</source>
        <translation>Front nodal point N:</translation>
    </message>
    <message>
        <source>Back principal point H&apos;:</source>
        <translation>Back principal point H&apos;:</translation>
    </message>
    <message>
        <source>Back nodal point N&apos;:</source>
        <translation>Back nodal point N&apos;:</translation>
    </message>
    <message>
        <source>Back focal point F&apos;:</source>
        <translation>Back focal point F&apos;:</translation>
    </message>
    <message>
        <source>%1 with the glasses</source>
        <translation>%1 with the glasses</translation>
    </message>
    <message>
        <source>Points as x from the cornea vertex, light from the left.</source>
        <translation>Points as x from the cornea vertex, light from the left.</translation>
    </message>
    <message>
        <source>, pupil %1</source>
        <translation>, pupil %1</translation>
    </message>
    <message>
        <source>, five rays</source>
        <translation>, five rays</translation>
    </message>
    <message>
        <source>The figures are hidden in the exercise.</source>
        <translation>The figures are hidden in the exercise.</translation>
    </message>
    <message>
        <source>hidden in the exercise</source>
        <translation>hidden in the exercise</translation>
    </message>
    <message>
        <source>%1:
updating when the drag ends</source>
        <translation>%1:
updating when the drag ends</translation>
    </message>
    <message>
        <source>Range of clear vision, through the glasses</source>
        <translation>Range of clear vision, through the glasses</translation>
    </message>
    <message>
        <source>Paraxially the relaxed eye is focused at %1,
yet the five rays across ±3 mm are sharpest at %2,
the light of a %3 pupil at %4:
rays far from the axis are bent more strongly (spherical aberration).</source>
        <translation>Paraxially the relaxed eye is focused at %1,
yet the five rays across ±3 mm are sharpest at %2,
the light of a %3 pupil at %4:
rays far from the axis are bent more strongly (spherical aberration).</translation>
    </message>
    <message>
        <source>Blue light (450 nm) is focused %1 nearer than red (650 nm);
the chromatic eye of Thibos et al. (1992): 1.23 D.</source>
        <translation>Blue light (450 nm) is focused %1 nearer than red (650 nm);
the chromatic eye of Thibos et al. (1992): 1.23 D.</translation>
    </message>
    <message>
        <source>P&amp;ut On</source>
        <translation>P&amp;ut On</translation>
    </message>
    <message>
        <source>&amp;Put On</source>
        <translation>&amp;Put On</translation>
    </message>
    <message>
        <source>P&amp;ut On %1</source>
        <translation>P&amp;ut On %1</translation>
    </message>
    <message>
        <source>&amp;Put On %1</source>
        <translation>&amp;Put On %1</translation>
    </message>
    <message>
        <source>Pupil &amp;diameter:</source>
        <translation>Pupil &amp;diameter:</translation>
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
    <name>SceneFile</name>
    <message>
        <source>is not a finite number</source>
        <translation>is not a finite number</translation>
    </message>
    <message>
        <source>lies right of x = -25 mm, nearer than the figure can stand</source>
        <translation>lies right of x = -25 mm, nearer than the figure can stand</translation>
    </message>
    <message>
        <source>lies left of the widest view, farther than the figure can be dragged</source>
        <translation>lies left of the widest view, farther than the figure can be dragged</translation>
    </message>
    <message>
        <source>lies too far from the axis for a0 (more than atan(1 / 1.38) seen from the cornea)</source>
        <translation>lies too far from the axis for a0 (more than atan(1 / 1.38) seen from the cornea)</translation>
    </message>
    <message>
        <source>is outside 0 .. the relaxed lens&apos;s edge height</source>
        <translation>is outside 0 .. the relaxed lens&apos;s edge height</translation>
    </message>
    <message>
        <source>are neither the start lens nor a lens the lens drag gives</source>
        <translation>are neither the start lens nor a lens the lens drag gives</translation>
    </message>
    <message>
        <source>is outside the retina drag&apos;s window (1 / 1.3, 1.3)</source>
        <translation>is outside the retina drag&apos;s window (1 / 1.3, 1.3)</translation>
    </message>
    <message>
        <source>is neither 0 nor a power of the glasses menus</source>
        <translation>is neither 0 nor a power of the glasses menus</translation>
    </message>
    <message>
        <source>are not the shape the glasses menu gives for dpt</source>
        <translation>are not the shape the glasses menu gives for dpt</translation>
    </message>
    <message>
        <source>is not a step of the view table (-8 .. 2)</source>
        <translation>is not a step of the view table (-8 .. 2)</translation>
    </message>
    <message>
        <source>is not a normal view of the view table (-8 .. 1)</source>
        <translation>is not a normal view of the view table (-8 .. 1)</translation>
    </message>
    <message>
        <source>is set for a normal view</source>
        <translation>is set for a normal view</translation>
    </message>
    <message>
        <source>is set for the magnified view</source>
        <translation>is set for the magnified view</translation>
    </message>
    <message>
        <source>must be 1 when Zoom in reached the magnified view</source>
        <translation>must be 1 when Zoom in reached the magnified view</translation>
    </message>
    <message>
        <source>is missing, yet the magnified view was reached</source>
        <translation>is missing, yet the magnified view was reached</translation>
    </message>
    <message>
        <source>is not the left edge of the view&apos;s step</source>
        <translation>is not the left edge of the view&apos;s step</translation>
    </message>
    <message>
        <source>is not the top edge of the view&apos;s step</source>
        <translation>is not the top edge of the view&apos;s step</translation>
    </message>
    <message>
        <source>is not the left edge of the saved view&apos;s step</source>
        <translation>is not the left edge of the saved view&apos;s step</translation>
    </message>
    <message>
        <source>is not the top edge of the saved view&apos;s step</source>
        <translation>is not the top edge of the saved view&apos;s step</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no window of the program</source>
        <translation>&quot;%1&quot; is no window of the program</translation>
    </message>
    <message>
        <source>names a window twice</source>
        <translation>names a window twice</translation>
    </message>
    <message>
        <source>is outside %1 .. %2 mm</source>
        <translation>is outside %1 .. %2 mm</translation>
    </message>
    <message>
        <source>is outside %1 .. %2</source>
        <translation>is outside %1 .. %2</translation>
    </message>
    <message>
        <source>is outside (0, %1] D</source>
        <translation>is outside (0, %1] D</translation>
    </message>
    <message>
        <source>is outside 0 .. the amplitude</source>
        <translation>is outside 0 .. the amplitude</translation>
    </message>
    <message>
        <source>is outside the retina drag&apos;s %1 .. %2 mm</source>
        <translation>is outside the retina drag&apos;s %1 .. %2 mm</translation>
    </message>
    <message>
        <source>is outside 0 .. %1</source>
        <translation>is outside 0 .. %1</translation>
    </message>
    <message>
        <source>gives no eye within the eye lengths of the retina drag</source>
        <translation>gives no eye within the eye lengths of the retina drag</translation>
    </message>
    <message>
        <source>is missing</source>
        <translation>is missing</translation>
    </message>
    <message>
        <source>is not a number</source>
        <translation>is not a number</translation>
    </message>
    <message>
        <source>is not a list of numbers</source>
        <translation>is not a list of numbers</translation>
    </message>
    <message>
        <source>must hold %1 numbers</source>
        <translation>must hold %1 numbers</translation>
    </message>
    <message>
        <source>is not true or false</source>
        <translation>is not true or false</translation>
    </message>
    <message>
        <source>is not a whole number</source>
        <translation>is not a whole number</translation>
    </message>
    <message>
        <source>is out of range</source>
        <translation>is out of range</translation>
    </message>
    <message>
        <source>is out of range (%1 .. %2)</source>
        <translation>is out of range (%1 .. %2)</translation>
    </message>
    <message>
        <source>is not an object</source>
        <translation>is not an object</translation>
    </message>
    <message>
        <source>is not a JSON document</source>
        <translation>is not a JSON document</translation>
    </message>
    <message>
        <source>is not a JSON object</source>
        <translation>is not a JSON object</translation>
    </message>
    <message>
        <source>is not a text</source>
        <translation>is not a text</translation>
    </message>
    <message>
        <source>is &quot;%1&quot;, not an OCUL scene (&quot;%2&quot;)</source>
        <translation>is &quot;%1&quot;, not an OCUL scene (&quot;%2&quot;)</translation>
    </message>
    <message>
        <source>is %1, newer than this program reads (%2)</source>
        <translation>is %1, newer than this program reads (%2)</translation>
    </message>
    <message>
        <source>is not a list of window names</source>
        <translation>is not a list of window names</translation>
    </message>
    <message>
        <source>is not a window name</source>
        <translation>is not a window name</translation>
    </message>
    <message>
        <source>is not &quot;figure&quot;, &quot;distance&quot; or &quot;reading&quot;</source>
        <translation>is not &quot;figure&quot;, &quot;distance&quot; or &quot;reading&quot;</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>cannot be opened: %1</translation>
    </message>
    <message>
        <source>is a folder, not a scene file</source>
        <translation>is a folder, not a scene file</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>is not a regular file</translation>
    </message>
    <message>
        <source>is larger than a scene file can be (1 MB)</source>
        <translation>is larger than a scene file can be (1 MB)</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>cannot be read: %1</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>is empty</translation>
    </message>
    <message>
        <source>cannot be written: %1</source>
        <translation>cannot be written: %1</translation>
    </message>
    <message>
        <source>cannot be replaced: the file “%1” is read-only</source>
        <translation>cannot be replaced: the file “%1” is read-only</translation>
    </message>
    <message>
        <source>cannot write in the folder %1: %2</source>
        <translation>cannot write in the folder %1: %2</translation>
    </message>
    <message>
        <source>cannot be replaced: %1</source>
        <translation>cannot be replaced: %1</translation>
    </message>
</context>
<context>
    <name>SceneWords</name>
    <message>
        <source>from far away</source>
        <translation>from far away</translation>
    </message>
    <message>
        <source>from a point that is not a number</source>
        <translation>from a point that is not a number</translation>
    </message>
    <message>
        <source>from the figure at %1 mm</source>
        <translation>from the figure at %1 mm</translation>
    </message>
    <message>
        <source>converging towards a point %1 mm behind the cornea</source>
        <translation>converging towards a point %1 mm behind the cornea</translation>
    </message>
    <message>
        <source>, %1 mm above the axis</source>
        <translation>, %1 mm above the axis</translation>
    </message>
    <message>
        <source>, %1 mm below the axis</source>
        <translation>, %1 mm below the axis</translation>
    </message>
    <message>
        <source>do not meet behind the lens</source>
        <translation>do not meet behind the lens</translation>
    </message>
    <message>
        <source>meet far from the retina</source>
        <translation>meet far from the retina</translation>
    </message>
    <message>
        <source>meet on the retina</source>
        <translation>meet on the retina</translation>
    </message>
    <message>
        <source>meet %1 mm behind the retina</source>
        <translation>meet %1 mm behind the retina</translation>
    </message>
    <message>
        <source>meet %1 mm in front of the retina</source>
        <translation>meet %1 mm in front of the retina</translation>
    </message>
    <message>
        <source>blur area without bound, the outer rays stop at the lens edge</source>
        <translation>blur area without bound, the outer rays stop at the lens edge</translation>
    </message>
    <message>
        <source>blur area %1 mm²</source>
        <translation>blur area %1 mm²</translation>
    </message>
    <message>
        <source>no glasses</source>
        <translation>no glasses</translation>
    </message>
    <message>
        <source>convex glasses of %1 dpt</source>
        <translation>convex glasses of %1 dpt</translation>
    </message>
    <message>
        <source>concave glasses of %1 dpt</source>
        <translation>concave glasses of %1 dpt</translation>
    </message>
    <message>
        <source>rays %1 %2; %3; %4</source>
        <translation>rays %1 %2; %3; %4</translation>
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
