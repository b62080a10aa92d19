// Size queries and inits. Both walk the same layout; an init then fills the tables.
#include "core/copy.h"
#include "dft/chirp_z.h"
#include "dft/planner.h"
#include "dft/recombine.h"
#include "fft/flag.h"
#include "fft/plan.h"
#include "fft/spec.h"
#include "fft/traits.h"
#include "j5/dft/dft.h"

namespace kpl {
namespace {

using namespace dft;

/// A variant goes by the FFT to which it hands its powers of two.
template <class Fft>
using RealOf = typename Fft::Spec::Real;

struct Sizes {
  Count spec, init, work;
};

/// A size as callers learn it, with room to align their pointer.
constexpr Count reported(Count bytes) { return withSlack(roundUp(bytes, 64)); }

template <class Fft, class T>
KplStatus layOutMethod(DFTSpec<T>& spec, const Choice& choice, KplTransformFlag flag, Carver& block,
                       BufferBytes& bytes) {
  const bool realValues = Fft::Spec::kReal && choice.n == spec.len;
  switch (choice.method) {
    case Method::kSmallKernel: return kplStatusOk;
    case Method::kFft: {
      const fft::NestedSizes nested(Fft::getSize, fft::orderOf(spec.len), flag, spec.hint);
      if (nested.status) return nested.status;
      spec.usesFFT = true;
      spec.fftSpec = block.take<Kpl8u>(nested.spec);
      bytes = {nested.init, nested.work};
      return kplStatusOk;
    }
    case Method::kPrimeFactor:
      spec.usesPrimeFact = true;
      spec.realPrimeFact = realValues;
      bytes = byPrecision<T>(j5_ownsGetSizeDftPrimeFact_32f_32f, j5_ownsGetSizeDftPrimeFact_64f_64f)(
          spec, choice.n, choice.radices, block);
      return kplStatusOk;
    case Method::kDirect:
      spec.dirTable = takeDirTable<T>(block, choice.n);
      bytes.work = choice.n * (realValues ? 1 : 2) * kSizeOf<T>;
      return kplStatusOk;
    case Method::kChirpZ:
      return byPrecision<T>(j5_ownsGetSizeDftConv_32f, j5_ownsGetSizeDftConv_64f)(spec, choice.n, block, bytes);
    default: return kplStatusSize;
  }
}

/// Fills a cleared header, all but its identification word. After an error `sizes` lacks the share of the method.
template <class Fft, class T>
KplStatus layOut(DFTSpec<T>& spec, int len, KplTransformFlag flag, KplHint hint, const Choice& choice, Carver block,
                 Sizes& sizes) {
  block.take<Kpl8u>(Limits<T>::kHeaderBytes);
  sizes = {block.used(), 0, 0};
  if (!fft::isTransformFlag(flag)) return kplStatusFftFlag;
  spec.len = len;
  spec.hint = hint;
  spec.fwdScaled = fft::scalesForward(flag);
  spec.invScaled = fft::scalesInverse(flag);
  spec.scale = fft::scaleOf<T>(flag, len);

  if (choice.hasTables) sizes.init = byPrecision<T>(j5_ownsGetSizeTabDftBase_32f, j5_ownsGetSizeTabDftBase_64f)(len);
  if (choice.n != len) {
    constexpr auto forwardBytes = byPrecision<T>(j5_ownsGetSizeTabDftFwdRec_32f, j5_ownsGetSizeTabDftFwdRec_64f);
    constexpr auto inverseBytes = byPrecision<T>(j5_ownsGetSizeTabDftInvRec_32f, j5_ownsGetSizeTabDftInvRec_64f);
    spec.fwdRecTable = block.takeBytes<T>(forwardBytes(len));
    spec.invRecTable = block.takeBytes<T>(inverseBytes(len));
    sizes.spec = block.used();
  }

  BufferBytes bytes;
  if (const KplStatus error = layOutMethod<Fft>(spec, choice, flag, block, bytes)) return error;
  const Sizes total{block.used(), sizes.init + bytes.init, bytes.work};
  if (!fitsInt(reported(std::max({total.spec, total.init, total.work})))) return kplStatusSize;
  sizes = total;
  spec.workBytes = total.work;
  return kplStatusOk;
}

template <class Fft, class T>
KplStatus buildFft(DFTSpec<T>& spec, KplTransformFlag flag, Kpl8u* pInitBuf) {
  typename Fft::Spec* pFft;
  auto* const pMemory = static_cast<Kpl8u*>(spec.fftSpec);
  if (const KplStatus error = Fft::init(&pFft, fft::orderOf(spec.len), flag, spec.hint, pMemory, pInitBuf))
    return error;
  spec.fftSpec = pFft;
  return Fft::getWorkSize(pFft, &spec.workBytes);
}

template <class T>
KplStatus buildTables(const DFTSpec<T>& spec, const Choice& choice, Kpl8u* pInitBuf) {
  const DFTBaseTable<T> base = byPrecision<T>(j5_ownsInitTabDftBase_32f, j5_ownsInitTabDftBase_64f)(spec.len, pInitBuf);
  if (spec.fwdRecTable) {
    byPrecision<T>(j5_ownsInitTabDftFwdRec_32f, j5_ownsInitTabDftFwdRec_64f)(base, spec.fwdRecTable);
    byPrecision<T>(j5_ownsInitTabDftInvRec_32f, j5_ownsInitTabDftInvRec_64f)(base, spec.invRecTable);
  }
  if (choice.method == Method::kPrimeFactor) {
    byPrecision<T>(j5_ownsInitDftPrimeFact_32f_32f, j5_ownsInitDftPrimeFact_64f_64f)(spec, base);
  } else if (choice.method == Method::kDirect) {
    byPrecision<T>(j5_ownsInitTabDftDir_32f, j5_ownsInitTabDftDir_64f)(choice.n, base, spec.dirTable);
  } else if (choice.method == Method::kChirpZ) {
    Kpl8u* const pRest = alignUp(pInitBuf) + baseTableBytes<T>(spec.len);
    return byPrecision<T>(j5_ownsInitDftConv_32f, j5_ownsInitDftConv_64f)(spec, choice.n, base, pRest);
  }
  return kplStatusOk;
}

template <class Fft, class T = RealOf<Fft>>
KplStatus getSize(int len, KplTransformFlag flag, KplHint hint, int* pSpecSize, int* pInitBufSize, int* pWorkBufSize) {
  if (const KplStatus error = check(pSpecSize, pInitBufSize, pWorkBufSize, Length{len})) return error;
  DFTSpec<T> spec{};
  Sizes sizes;
  const KplStatus status = layOut<Fft>(spec, len, flag, hint, chooseMethod<T>(len, Fft::Spec::kReal), Carver(), sizes);
  storeOne(pSpecSize, reported(sizes.spec));
  storeOne(pInitBufSize, reported(sizes.init));
  storeOne(pWorkBufSize, reported(sizes.work));
  return status;
}

template <class Fft, class Handle, class T = RealOf<Fft>>
KplStatus init(int len, KplTransformFlag flag, KplHint hint, Handle* pSpec, Kpl8u* pInitBuf) {
  if (const KplStatus error = check(pSpec, Length{len})) return error;
  auto& spec = *reinterpret_cast<DFTSpec<T>*>(alignUp(pSpec));
  j5_ownsZero_8u(&spec, Limits<T>::kHeaderBytes);

  const Choice choice = chooseMethod<T>(len, Fft::Spec::kReal);
  if (fft::isTransformFlag(flag) && choice.hasTables && !pInitBuf) return kplStatusNullPointer;
  Sizes sizes;
  KplStatus status = layOut<Fft>(spec, len, flag, hint, choice, Carver(pSpec), sizes);
  if (status == kplStatusOk && spec.usesFFT) status = buildFft<Fft>(spec, flag, pInitBuf);
  if (status == kplStatusOk && choice.hasTables) status = buildTables(spec, choice, pInitBuf);
  if (status == kplStatusOk) spec.id = kId<Handle>;
  return status;
}

}  // namespace

KplStatus j5_kplsDFTGetSize_C_32fc(int len, KplTransformFlag flag, KplHint hint, int* pSpecSize, int* pInitBufSize,
                                   int* pWorkBufSize) {
  return getSize<fft::Traits<Kpl32fc>>(len, flag, hint, pSpecSize, pInitBufSize, pWorkBufSize);
}
KplStatus j5_kplsDFTGetSize_C_64fc(int len, KplTransformFlag flag, KplHint hint, int* pSpecSize, int* pInitBufSize,
                                   int* pWorkBufSize) {
  return getSize<fft::Traits<Kpl64fc>>(len, flag, hint, pSpecSize, pInitBufSize, pWorkBufSize);
}
KplStatus j5_kplsDFTGetSize_C_32f(int len, KplTransformFlag flag, KplHint hint, int* pSpecSize, int* pInitBufSize,
                                  int* pWorkBufSize) {
  return getSize<fft::SplitTraits<Kpl32f>>(len, flag, hint, pSpecSize, pInitBufSize, pWorkBufSize);
}
KplStatus j5_kplsDFTGetSize_C_64f(int len, KplTransformFlag flag, KplHint hint, int* pSpecSize, int* pInitBufSize,
                                  int* pWorkBufSize) {
  return getSize<fft::SplitTraits<Kpl64f>>(len, flag, hint, pSpecSize, pInitBufSize, pWorkBufSize);
}
KplStatus j5_kplsDFTGetSize_R_32f(int len, KplTransformFlag flag, KplHint hint, int* pSpecSize, int* pInitBufSize,
                                  int* pWorkBufSize) {
  return getSize<fft::Traits<Kpl32f>>(len, flag, hint, pSpecSize, pInitBufSize, pWorkBufSize);
}
KplStatus j5_kplsDFTGetSize_R_64f(int len, KplTransformFlag flag, KplHint hint, int* pSpecSize, int* pInitBufSize,
                                  int* pWorkBufSize) {
  return getSize<fft::Traits<Kpl64f>>(len, flag, hint, pSpecSize, pInitBufSize, pWorkBufSize);
}

KplStatus j5_kplsDFTInit_C_32fc(int len, KplTransformFlag flag, KplHint hint, DFTSpec_C_32fc* pSpec, Kpl8u* pInitBuf) {
  return init<fft::Traits<Kpl32fc>>(len, flag, hint, pSpec, pInitBuf);
}
KplStatus j5_kplsDFTInit_C_64fc(int len, KplTransformFlag flag, KplHint hint, DFTSpec_C_64fc* pSpec, Kpl8u* pInitBuf) {
  return init<fft::Traits<Kpl64fc>>(len, flag, hint, pSpec, pInitBuf);
}
KplStatus j5_kplsDFTInit_C_32f(int len, KplTransformFlag flag, KplHint hint, DFTSpec_C_32f* pSpec, Kpl8u* pInitBuf) {
  return init<fft::SplitTraits<Kpl32f>>(len, flag, hint, pSpec, pInitBuf);
}
KplStatus j5_kplsDFTInit_C_64f(int len, KplTransformFlag flag, KplHint hint, DFTSpec_C_64f* pSpec, Kpl8u* pInitBuf) {
  return init<fft::SplitTraits<Kpl64f>>(len, flag, hint, pSpec, pInitBuf);
}
KplStatus j5_kplsDFTInit_R_32f(int len, KplTransformFlag flag, KplHint hint, DFTSpec_R_32f* pSpec, Kpl8u* pInitBuf) {
  return init<fft::Traits<Kpl32f>>(len, flag, hint, pSpec, pInitBuf);
}
KplStatus j5_kplsDFTInit_R_64f(int len, KplTransformFlag flag, KplHint hint, DFTSpec_R_64f* pSpec, Kpl8u* pInitBuf) {
  return init<fft::Traits<Kpl64f>>(len, flag, hint, pSpec, pInitBuf);
}

}  // namespace kpl
