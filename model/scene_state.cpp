// Between the program-wide variables and a scene.
#include "model/scene_state.h"

#include "model/chart_place.h"
#include "model/geometry.h"
#include "model/state.h"
#include "model/trace.h"
#include "model/view_table.h"

namespace ocul {

Scene currentScene() {
    Scene s;
    s.a0 = a0;
    s.b0 = b0;
    s.x1 = x[1];
    s.r1 = r[1];
    s.x2 = x[2];
    s.r2 = r[2];
    s.v = v;
    s.tFactor = tFactor;
    for (int k = 0; k < 4; ++k) s.n[k] = n[k];
    s.ng = ng;
    s.dpt = dpt;
    s.rg = rg;
    s.xg = {xg[0], xg[1]};
    s.view.step = stepOfView({xleft, xright, ybottom, ytop}).value_or(0);
    s.view.left = xleft;
    s.view.top = ytop;
    s.view.savedStep = stepOfView({xleftOld, xrightOld, ybottomOld, ytopOld});
    if (s.view.savedStep) {
        s.view.savedLeft = xleftOld;
        s.view.savedTop = ytopOld;
    }
    s.presbyopicLimit = presbyopicLimit;
    s.pupil = pupilDiameter;
    s.stilesCrawford = stilesCrawford;
    s.abbeNumber = glassAbbeNumber;
    s.chart = chartPlace;
    s.farNearMarks = showFarNearMarks;
    s.cardinalMarks = showCardinalMarks;
    if (realisticEye) s.realisticEye = SceneRealisticEye{accommodation, accommodationAmplitude, axialLength};
    return s;
}

void storeScene(const Scene& s) {
    a0 = s.a0;
    b0 = s.b0;
    x[1] = s.x1;
    r[1] = s.r1;
    x[2] = s.x2;
    r[2] = s.r2;
    v = s.v;
    tFactor = s.tFactor;
    for (int k = 0; k < 4; ++k) n[k] = s.n[k];
    ng = s.ng;
    dpt = s.dpt;
    rg = s.rg;
    xg[0] = s.xg[0];
    xg[1] = s.xg[1];
    // Zooming keeps the right edge at 28 and the axis in the middle (bottom = -top exactly).
    const double right = viewOfStep(0).right;
    xleft = s.view.left;
    xright = right;
    ybottom = -s.view.top;
    ytop = s.view.top;
    normalView = s.view.step != kMagnifiedViewStep;
    // Before the first save the saved view holds nothing (zeros).
    xleftOld = s.view.savedStep ? s.view.savedLeft : 0.0;
    xrightOld = s.view.savedStep ? right : 0.0;
    ybottomOld = s.view.savedStep ? -s.view.savedTop : 0.0;
    ytopOld = s.view.savedStep ? s.view.savedTop : 0.0;
    presbyopicLimit = s.presbyopicLimit;
    pupilDiameter = s.pupil;
    stilesCrawford = s.stilesCrawford;
    glassAbbeNumber = s.abbeNumber;
    chartPlace = s.chart;
    showFarNearMarks = s.farNearMarks;
    showCardinalMarks = s.cardinalMarks;
    // A scene of the classic eye leaves the realistic eye as the program starts it.
    const SceneRealisticEye realistic = s.realisticEye.value_or(SceneRealisticEye{});
    realisticEye = s.realisticEye.has_value();
    accommodation = realistic.accommodation;
    accommodationAmplitude = realistic.amplitude;
    axialLength = realistic.axialLength;
    eyeCalculation();
    rayCalculation();
}

}  // namespace ocul
