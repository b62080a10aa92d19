// Elementary functions of one number, with which the other families build their tables and design their filters.
//
// They run in the caller's floating-point mode and report nothing; special arguments give the results of C's Annex F.
// In the default mode the square roots, floors and the absolute value are correctly rounded, the angle is within
// 2.5 ulp and the others are within 1 ulp.
#pragma once

extern "C" {

double j5_kplsSinOne(double x);
double j5_kplsCosOne(double x);
double j5_kplsTanOne(double x);

/// The angle of the point (x, y), in [-pi, pi].
double j5_kplsAtan2One(double y, double x);

double j5_kplsExpOne(double x);
float j5_ownsExpOneF(float x);

/// The natural logarithm.
double j5_kplsLogOne(double x);

/// x to the power y.
double j5_kplsPowOne(double x, double y);

double j5_kplsSqrtOne(double x);
float j5_kplsSqrtOneF(float x);

double j5_kplsFloorOne(double x);
float j5_ownsFloorOneF(float x);

double j5_kplsFabsOne(double x);

}  // extern "C"
