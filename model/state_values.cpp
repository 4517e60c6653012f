// Gathering the program-wide variables into values and writing the results back.
#include "model/state_values.h"

#include <algorithm>

#include "model/state.h"

namespace ocul {

namespace {

template <typename Array, std::size_t N>
void copyInto(double (&out)[N], const Array& in) {
    std::copy(in.begin(), in.end(), out);
}

template <typename Array, std::size_t N>
void copyFrom(Array& out, const double (&in)[N]) {
    std::copy(in, in + N, out.begin());
}

}  // namespace

Eye currentEye() {
    Eye eye;
    copyFrom(eye.centre, x);
    copyFrom(eye.radius, r);
    copyFrom(eye.index, n);
    eye.axialLength = xr;
    eye.lensEdgeX = u;
    eye.lensEdgeHeight = v;
    eye.limbusHeight = w;
    copyFrom(eye.arcLength, l);
    eye.retinaStretch = tFactor;
    eye.maxStretch = maxFactor;
    eye.presbyopicLimit = presbyopicLimit;
    return eye;
}

void storeEye(const Eye& eye) {
    copyInto(x, eye.centre);
    copyInto(r, eye.radius);
    copyInto(n, eye.index);
    xr = eye.axialLength;
    u = eye.lensEdgeX;
    v = eye.lensEdgeHeight;
    w = eye.limbusHeight;
    copyInto(l, eye.arcLength);
    tFactor = eye.retinaStretch;
    maxFactor = eye.maxStretch;
    presbyopicLimit = eye.presbyopicLimit;
}

NavarroEye currentRealisticEye() {
    NavarroEye eye;
    eye.accommodation = accommodation;
    eye.amplitude = accommodationAmplitude;
    eye.axialLength = axialLength;
    eye.pupilDiameter = pupilDiameter;
    eye.outsideIndex = n[0];
    return eye;
}

void storeRealisticEye(const NavarroEye& eye) {
    accommodation = eye.accommodation;
    accommodationAmplitude = eye.amplitude;
    axialLength = eye.axialLength;
}

EyeModel currentEyeModel() {
    if (realisticEye) return currentRealisticEye();
    return currentEye();
}

Spectacles currentSpectacles() {
    Spectacles glasses;
    glasses.power = dpt;
    glasses.index = ng;
    glasses.radius = rg;
    copyFrom(glasses.centre, xg);
    glasses.distance = glDist;
    return glasses;
}

void storeSpectacles(const Spectacles& glasses) {
    dpt = glasses.power;
    ng = glasses.index;
    rg = glasses.radius;
    copyInto(xg, glasses.centre);
    glDist = glasses.distance;
}

ObjectPoint currentObjectPoint() { return ObjectPoint::at(a0, b0); }

void storeFiveRays(const FiveRayTrace& trace, bool spectaclesWorn) {
    for (int i = 0; i < 5; ++i) {
        const RayPath& ray = trace.rays[i];
        for (int k = 0; k < 5; ++k) {
            a[k][i] = ray.point[k].x;
            b[k][i] = ray.point[k].y;
        }
        // Without glasses the crossings of the last glass stay, except on a stopped ray.
        if (spectaclesWorn || ray.stopped) {
            ag[0][i] = ray.glassFront.x;
            bg[0][i] = ray.glassFront.y;
            ag[1][i] = ray.glassBack.x;
            bg[1][i] = ray.glassBack.y;
        }
    }
    // The working values hold the last ray's, as the trace leaves them.
    const RayPath& last = trace.rays[4];
    copyInto(m, last.slope);
    copyInto(alpha, last.incidence);
    copyInto(beta, last.refraction);
    if (spectaclesWorn) {
        copyInto(mg, last.glassSlope);
        copyInto(alphag, last.glassIncidence);
        copyInto(betag, last.glassRefraction);
    }
}

}  // namespace ocul
