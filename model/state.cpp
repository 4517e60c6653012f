// The one copy of the eye model and its start values.
#include "model/state.h"

#include "model/text.h"

namespace ocul {

double x[4];
double r[4];
double xr;
double u;
double v;
double w;
double l[3];

double n[4];
double ng;
char nValue[4][10];
char ngValue[10];

double a0, b0;
double a[5][5];
double b[5][5];
double ag[2][5];
double bg[2][5];

double m[4];
double alpha[3];
double beta[3];
double mg[3];
double alphag[2];
double betag[2];

double xg[2];
double rg;
// These four start with the program, not with initGlobalVars.
double dpt = 0.0;
double glDist = 7.5;
double tFactor = 1.0;
double maxFactor = 1.3;
double presbyopicLimit = 0.0;
bool showFarNearMarks = false;
bool showCardinalMarks = false;
double pupilDiameter = 6.0;
double glassAbbeNumber = 58.6;

double xleft, xright, ybottom, ytop;
double xleftOld, xrightOld, ybottomOld, ytopOld;
bool normalView;
double xleft2, xright2, ybottom2, ytop2;

std::uint32_t backColor;
std::uint32_t lenseColor;
std::uint32_t eyeColor;
std::uint32_t glassesColor;
std::uint32_t lineColor;
std::uint32_t backColor2;

void initGlobalVars() {
    normalView = true;
    glassAbbeNumber = 58.6;

    xleft = -52.0;
    xright = 28.0;
    ybottom = -20.2;
    ytop = 20.2;
    xleft2 = 0.0;
    xright2 = 111.1;
    ybottom2 = 0.0;
    ytop2 = 10.0;

    // The object point stands 15 % of the view width inside the left edge: (-40, 0).
    a0 = xleft + (xright - xleft) * 0.15;
    b0 = 0.0;
    for (int i = 0; i < 5; ++i) {
        a[0][i] = a0;
        b[0][i] = 0.0;
    }

    r[0] = 7.0;
    xr = 24.0;
    n[0] = 1.0;
    n[1] = 1.336;
    n[2] = 1.38;
    n[3] = 1.336;
    ng = 1.523;

    // The texts the setup dialog's Default button restores.
    for (int k = 0; k < 4; ++k) formatFixed(nValue[k], sizeof nValue[k], n[k], 3, 4);
    formatFixed(ngValue, sizeof ngValue, ng, 3, 4);

    x[1] = 13.6;
    r[1] = 10.0;
    x[2] = 1.2;
    r[2] = 6.0;
}

void makeColors() {
    backColor = rgb(128, 128, 0);
    lenseColor = rgb(0, 255, 255);
    eyeColor = rgb(255, 0, 255);
    glassesColor = rgb(128, 128, 128);
    lineColor = rgb(0, 0, 0);
    backColor2 = rgb(255, 255, 0);
}

}  // namespace ocul
