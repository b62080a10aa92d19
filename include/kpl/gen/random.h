// Pseudo-random vectors, uniform and Gaussian. They are fit for simulation, not for cryptography.
//
// Ask GetSize for the bytes of a state, provide them at any address, seed them with Init, and generate. A sequence
// depends only on the arguments of Init, not on how it is cut into calls. A state may be copied, and serves one thread
// at a time. After the usual checks, a state of another distribution or type gives kplStatusContextMismatch.
#pragma once

#include <kpl/core/types.h>

typedef struct RandUniformState_8u RandUniformState_8u;
typedef struct RandUniformState_16s RandUniformState_16s;
typedef struct RandUniformState_32f RandUniformState_32f;
typedef struct RandUniformState_64f RandUniformState_64f;
typedef struct RandGaussState_8u RandGaussState_8u;
typedef struct RandGaussState_16s RandGaussState_16s;
typedef struct RandGaussState_32f RandGaussState_32f;
typedef struct RandGaussState_64f RandGaussState_64f;

/// The bytes of a state.
KPL_API KplStatus kplsRandUniformGetSize_8u(int* pSize);
KPL_API KplStatus kplsRandUniformGetSize_16s(int* pSize);
KPL_API KplStatus kplsRandUniformGetSize_32f(int* pSize);
KPL_API KplStatus kplsRandUniformGetSize_64f(int* pSize);

/// Prepares values between low and high, which may come in either order. Integers are rounded from a continuous range,
/// so the two bounds are half as likely as the values between them.
KPL_API KplStatus kplsRandUniformInit_8u(RandUniformState_8u* pState, Kpl8u low, Kpl8u high, Kpl32u seed);
KPL_API KplStatus kplsRandUniformInit_16s(RandUniformState_16s* pState, Kpl16s low, Kpl16s high, Kpl32u seed);
KPL_API KplStatus kplsRandUniformInit_32f(RandUniformState_32f* pState, Kpl32f low, Kpl32f high, Kpl32u seed);
KPL_API KplStatus kplsRandUniformInit_64f(RandUniformState_64f* pState, Kpl64f low, Kpl64f high, Kpl32u seed);

/// The next len values.
KPL_API KplStatus kplsRandUniform_8u(Kpl8u* pDst, int len, RandUniformState_8u* pState);
KPL_API KplStatus kplsRandUniform_16s(Kpl16s* pDst, int len, RandUniformState_16s* pState);
KPL_API KplStatus kplsRandUniform_32f(Kpl32f* pDst, int len, RandUniformState_32f* pState);
KPL_API KplStatus kplsRandUniform_64f(Kpl64f* pDst, int len, RandUniformState_64f* pState);

/// The bytes of a state.
KPL_API KplStatus kplsRandGaussGetSize_8u(int* pSize);
KPL_API KplStatus kplsRandGaussGetSize_16s(int* pSize);
KPL_API KplStatus kplsRandGaussGetSize_32f(int* pSize);
KPL_API KplStatus kplsRandGaussGetSize_64f(int* pSize);

/// Prepares normally distributed values. Integers are rounded and saturated.
KPL_API KplStatus kplsRandGaussInit_8u(RandGaussState_8u* pState, Kpl8u mean, Kpl8u stdDev, Kpl32u seed);
KPL_API KplStatus kplsRandGaussInit_16s(RandGaussState_16s* pState, Kpl16s mean, Kpl16s stdDev, Kpl32u seed);
KPL_API KplStatus kplsRandGaussInit_32f(RandGaussState_32f* pState, Kpl32f mean, Kpl32f stdDev, Kpl32u seed);
KPL_API KplStatus kplsRandGaussInit_64f(RandGaussState_64f* pState, Kpl64f mean, Kpl64f stdDev, Kpl32u seed);

/// The next len values.
KPL_API KplStatus kplsRandGauss_8u(Kpl8u* pDst, int len, RandGaussState_8u* pState);
KPL_API KplStatus kplsRandGauss_16s(Kpl16s* pDst, int len, RandGaussState_16s* pState);
KPL_API KplStatus kplsRandGauss_32f(Kpl32f* pDst, int len, RandGaussState_32f* pState);
KPL_API KplStatus kplsRandGauss_64f(Kpl64f* pDst, int len, RandGaussState_64f* pState);
