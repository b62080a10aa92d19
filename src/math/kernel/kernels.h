// The vector kernels behind elementary.h, and the tables through which the entry points reach them.
//
// A kernel's name gives its element type (s float, d double, z complex double), its function and its tier.
#pragma once

#include <array>

#include "math/elementary.h"

namespace kpl::math {

/// The slots of a kernel table: low accuracy, high accuracy, enhanced performance.
enum Tier { kLA, kHA, kEP };

/// A function's kernels by tier. Where it lacks a tier, the slot repeats another kernel.
template <class Kernel>
using KernelTable = std::array<Kernel*, 3>;

/// The figures that accompany a kernel table, by tier. They grow with the cost of the kernel; no code reads them.
using TierFigures = std::array<float, 3>;

template <class T>
using UnaryKernel = KplStatus(const T* pSrc, T* pDst, int len);
template <class T>
using BinaryKernel = KplStatus(const T* pSrc1, const T* pSrc2, T* pDst, int len);
template <class T>
using SinCosKernel = KplStatus(const T* pSrc, T* pSin, T* pCos, int len);
using PowerKernel = KplStatus(const Kpl64f* pSrc, Kpl64f exponent, Kpl64f* pDst, int len);
using MagnitudeKernel = KplStatus(const Kpl64fc* pSrc, Kpl64f* pDst, int len);

extern "C" {

UnaryKernel<Kpl32f> own_kpls_sSin_R5LAynn, own_kpls_sSin_R5HAynn, own_kpls_sSin_R5EPnnn;
extern const KernelTable<UnaryKernel<Kpl32f>> own_kpls_sSin_R5_ttab;
extern const TierFigures own_kpls_sSin_R5_ctab;

UnaryKernel<Kpl64f> own_kpls_dSin_R5HAynn, own_kpls_dSin_R5EPnnn;
extern const KernelTable<UnaryKernel<Kpl64f>> own_kpls_dSin_R5_ttab;
extern const TierFigures own_kpls_dSin_R5_ctab;

UnaryKernel<Kpl32f> own_kpls_sCos_R5LAynn, own_kpls_sCos_R5HAynn, own_kpls_sCos_R5EPnnn;
extern const KernelTable<UnaryKernel<Kpl32f>> own_kpls_sCos_R5_ttab;
extern const TierFigures own_kpls_sCos_R5_ctab;

UnaryKernel<Kpl64f> own_kpls_dCos_R5HAynn, own_kpls_dCos_R5EPnnn;
extern const KernelTable<UnaryKernel<Kpl64f>> own_kpls_dCos_R5_ttab;
extern const TierFigures own_kpls_dCos_R5_ctab;

SinCosKernel<Kpl32f> own_kpls_sSinCos_R5LAynn, own_kpls_sSinCos_R5HAynn, own_kpls_sSinCos_R5EPnnn;
extern const KernelTable<SinCosKernel<Kpl32f>> own_kpls_sSinCos_R5_ttab;
extern const TierFigures own_kpls_sSinCos_R5_ctab;

SinCosKernel<Kpl64f> own_kpls_dSinCos_R5LAynn, own_kpls_dSinCos_R5HAynn, own_kpls_dSinCos_R5EPnnn;
extern const KernelTable<SinCosKernel<Kpl64f>> own_kpls_dSinCos_R5_ttab;
extern const TierFigures own_kpls_dSinCos_R5_ctab;

UnaryKernel<Kpl32f> own_kpls_sAtan_R5LAynn, own_kpls_sAtan_R5HAynn, own_kpls_sAtan_R5EPnnn;
extern const KernelTable<UnaryKernel<Kpl32f>> own_kpls_sAtan_R5_ttab;
extern const TierFigures own_kpls_sAtan_R5_ctab;

UnaryKernel<Kpl64f> own_kpls_dAtan_R5HAynn, own_kpls_dAtan_R5EPnnn;
extern const KernelTable<UnaryKernel<Kpl64f>> own_kpls_dAtan_R5_ttab;
extern const TierFigures own_kpls_dAtan_R5_ctab;

BinaryKernel<Kpl32f> own_kpls_sAtan2_R5LAynn, own_kpls_sAtan2_R5HAynn, own_kpls_sAtan2_R5EPnnn;
extern const KernelTable<BinaryKernel<Kpl32f>> own_kpls_sAtan2_R5_ttab;
extern const TierFigures own_kpls_sAtan2_R5_ctab;

UnaryKernel<Kpl32f> own_kpls_sExp_R5LAynn, own_kpls_sExp_R5HAynn, own_kpls_sExp_R5EPnnn;
extern const KernelTable<UnaryKernel<Kpl32f>> own_kpls_sExp_R5_ttab;
extern const TierFigures own_kpls_sExp_R5_ctab;

UnaryKernel<Kpl64f> own_kpls_dExp_R5LAynn, own_kpls_dExp_R5HAynn, own_kpls_dExp_R5EPnnn;
extern const KernelTable<UnaryKernel<Kpl64f>> own_kpls_dExp_R5_ttab;
extern const TierFigures own_kpls_dExp_R5_ctab;

UnaryKernel<Kpl32f> own_kpls_sLn_R5LAynn, own_kpls_sLn_R5HAynn, own_kpls_sLn_R5EPnnn;
extern const KernelTable<UnaryKernel<Kpl32f>> own_kpls_sLn_R5_ttab;
extern const TierFigures own_kpls_sLn_R5_ctab;

UnaryKernel<Kpl64f> own_kpls_dLn_R5HAynn;
extern const KernelTable<UnaryKernel<Kpl64f>> own_kpls_dLn_R5_ttab;
extern const TierFigures own_kpls_dLn_R5_ctab;

UnaryKernel<Kpl64f> own_kpls_dSinh_R5LAynn, own_kpls_dSinh_R5HAynn;
extern const KernelTable<UnaryKernel<Kpl64f>> own_kpls_dSinh_R5_ttab;
extern const TierFigures own_kpls_dSinh_R5_ctab;

UnaryKernel<Kpl64f> own_kpls_dCosh_R5HAynn;
extern const KernelTable<UnaryKernel<Kpl64f>> own_kpls_dCosh_R5_ttab;
extern const TierFigures own_kpls_dCosh_R5_ctab;

UnaryKernel<Kpl64f> own_kpls_dSqrt_R5LAynn, own_kpls_dSqrt_R5HAynn, own_kpls_dSqrt_R5EPnnn;
extern const KernelTable<UnaryKernel<Kpl64f>> own_kpls_dSqrt_R5_ttab;
extern const TierFigures own_kpls_dSqrt_R5_ctab;

UnaryKernel<Kpl32f> own_kpls_sCbrt_R5LAynn, own_kpls_sCbrt_R5HAynn, own_kpls_sCbrt_R5EPnnn;
extern const KernelTable<UnaryKernel<Kpl32f>> own_kpls_sCbrt_R5_ttab;
extern const TierFigures own_kpls_sCbrt_R5_ctab;

PowerKernel own_kpls_dPowx_R5LAynn, own_kpls_dPowx_R5HAynn, own_kpls_dPowx_R5EPnnn;
extern const KernelTable<PowerKernel> own_kpls_dPowx_R5_ttab;
extern const TierFigures own_kpls_dPowx_R5_ctab;

MagnitudeKernel own_kpls_zAbs_R5HAynn;
extern const KernelTable<MagnitudeKernel> own_kpls_zAbs_R5_ttab;
extern const TierFigures own_kpls_zAbs_R5_ctab;

// These have no table: the power kernels call them for special exponents.
UnaryKernel<Kpl64f> own_kpls_dInv_R5LAynn, own_kpls_dInv_R5HAynn, own_kpls_dInv_R5EPnnn;
UnaryKernel<Kpl64f> own_kpls_dInvSqrt_R5LAynn, own_kpls_dInvSqrt_R5HAynn;
UnaryKernel<Kpl64f> own_kpls_dCbrt_R5LAynn;
UnaryKernel<Kpl64f> own_kpls_dInvCbrt_R5LAynn;
UnaryKernel<Kpl64f> own_kpls_dPow2o3_R5EPnnn;
UnaryKernel<Kpl64f> own_kpls_dPow3o2_R5LAynn, own_kpls_dPow3o2_R5HAynn, own_kpls_dPow3o2_R5EPnnn;

}  // extern "C"

}  // namespace kpl::math
