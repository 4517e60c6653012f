#pragma once
/// The ray trace: five rays from the object point through the glasses (when dpt != 0),
/// the cornea and both lens surfaces to the (stretched) retina, refracted by Snell's law.

namespace ocul {

/// Angle of incidence of a ray of slope m meeting, at (x, y), a circle centred at (p, 0):
/// atan(m) - atan(y / (x - p)).
double incidence(double m, double p, double x, double y);
/// y at abscissa x of the line through (a, b) with slope m: m * (x - a) + b.
double ys(double a, double b, double m, double x);
/// r² (m² + 1) - (m (a - p) - b)² for the line through (a, b) of slope m and the circle
/// centred at (p, 0) of radius r: negative when the line misses the circle.
double discriminant(double a, double b, double m, double p, double r);
/// Right intersection x of the line through (a, b), slope m, with the circle centred at
/// (p, 0) of radius r; 0.0 when the line misses the circle.
double xs1(double a, double b, double m, double p, double r);
/// Left intersection x; 0.0 when the line misses the circle.
double xs2(double a, double b, double m, double p, double r);
/// atan(x / sqrt(1 - x²)) for |x| < 1, otherwise 1e-06.
double arcsin(double x);

/// Traces the five rays from (a0, b0) through the eye and glasses the program-wide variables
/// describe (traceFiveRays in model/ray_trace.h) and fills a, b, ag, bg and the working values.
/// Fixed work, no allocation; every loop ends whatever the model holds.
void rayCalculation();

}  // namespace ocul
