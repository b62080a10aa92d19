// Size queries and inits. A record is its header, the tables of the complex transform, and for real data the two tables
// of the recombination.
#include "core/copy.h"
#include "fft/flag.h"
#include "fft/recombine.h"
#include "fft/sizes.h"
#include "fft/traits.h"
#include "fft/twiddles.h"

namespace kpl {
namespace {

using namespace fft;

// Real data of order n runs as a complex transform of order n - 1, so adding kReal lets it go one
// order beyond the complex limit.
template <class Spec>
constexpr int kMaxOrder = kMaxComplexOrder<typename Spec::Real> + Spec::kReal;

// Takes the order of the whole transform, not that of the complex one inside it. getSize and init
// both decide by this test, so the tables that are built are the ones that were paid for.
template <class Spec>
constexpr bool hasTables(int order) {
  return order > (Spec::kReal ? kMaxSmallRealOrder<typename Spec::Real> : kMaxSmallOrder);
}

// A real transform passes its order less one. Orders up to kMaxSmallOrder need neither tables nor
// work, and that covers the -1 which a real order of 0 gives. The sizes must cover what
// buildComplexTables writes, so change the two together.
template <class T>
Sizes complexSizes(int order) {
  if (order <= kMaxSmallOrder) return {};
  if (order > kMaxRadix4Order<T>) {
    return byPrecision<T>(j5_owns_getSizesTwd_Large_32f, j5_owns_getSizeTwd_Large_64f)(order);
  }
  const Sizes passes = radix4Sizes<T>(order);
  // The bit reversal table and the pass tables share the record, hence the sum. The work area
  // serves the passes alone.
  return {normalReversalBytes(order) + passes.tables, passes.work};
}

template <class Spec, class T = typename Spec::Real>
KplStatus getSize(int order, KplTransformFlag flag, int* pSpecSize, int* pInitBufSize, int* pWorkBufSize) {
  // Two limits settle which error is reported when several apply. An order beyond kMaxQueryOrder
  // is reported ahead of null pointers and a bad flag, while one within it but above kMaxOrder is
  // reported after them.
  if (order < 0 || order > kMaxQueryOrder) return kplStatusFftOrder;
  if (anyNull(pSpecSize, pInitBufSize, pWorkBufSize)) return kplStatusNullPointer;
  if (!isTransformFlag(flag)) return kplStatusFftFlag;
  if (order > kMaxOrder<Spec>) return kplStatusFftOrder;

  // Real order 10, for example, is sized as complex order 9: 1024 samples are 512 complex values.
  const Sizes sizes = complexSizes<T>(order - Spec::kReal);
  // The forward and the inverse recombination have a table each, of equal size and set by the full
  // order.
  const Count tables = sizes.tables + (Spec::kReal ? 2 * recombinationBytes<T>(order) : 0);
  // A quarter wave with both its ends has len / 4 + 1 sines. In single precision, order 12 would
  // take 1025 * 4 = 4100 bytes, rounded up to 4160. Up to kFixedOrder, baseSines uses a constant
  // table and needs no room.
  const Count base = order > kFixedOrder ? roundUp((lengthOf(order) / 4 + 1) * kSizeOf<T>, 64) : 0;
  const Count record = hasTables<Spec>(order) ? roundUp(kHeaderBytes, 64) + tables : kHeaderBytes;
  reportSizes(record, {base, sizes.work}, pSpecSize, pInitBufSize, pWorkBufSize);
  return kplStatusOk;
}

// The sines from which the twiddle tables are derived. The result carries the order of its own
// table, which may exceed the order asked for.
template <class T>
QuarterWave<T> baseSines(int order, Kpl8u* pInitBuf) {
  // The constant table is returned with kFixedOrder rather than `order`, since that describes its
  // spacing. The buffer is not touched here, so it may be null.
  if (order <= kFixedOrder) {
    return {byPrecision<T>(fft_fix_twiddle_table_32f.data(), fft_fix_twiddle_table_64f.data()), kFixedOrder};
  }
  T* const sines = reinterpret_cast<T*>(alignUp(pInitBuf));
  byPrecision<T>(j5_owns_initTabTwdBase_32f, j5_owns_initTabTwdBase_64f)(order, sines);
  return {sines, order};
}

/// Returns where further tables may begin.
template <class T>
Kpl8u* buildComplexTables(FFTSpec<T>& spec, int order, QuarterWave<T> base) {
  Kpl8u* const start = reinterpret_cast<Kpl8u*>(&spec) + kHeaderBytes;
  // Only real records take this exit, as hasTables has already turned away complex ones this
  // small. Their recombination tables then follow the header directly.
  if (order <= kMaxSmallOrder) return alignUp(start);
  auto* const bitRev = reinterpret_cast<Kpl32u*>(start);
  spec.bitRevTable = bitRev;
  // The same formula as in getSize, so getWorkSize later reports the need that was announced
  // before the record existed. Smaller orders keep the zero from init.
  spec.workBytes = complexSizes<T>(order).work;
  // The bit reversal builder returns the end of its table, and the radix-4 tables begin there.
  if (order <= kMaxRadix4Order<T>) return initRadix4Table(spec, order, base, j5_owns_initTabBitRevNorm(order, bitRev));
  return byPrecision<T>(j5_owns_initTabTwd_Large_32f, j5_owns_initTabTwd_Large_64f)(spec, order, base, bitRev);
}

// Lays the tables out one after another: complex, forward, inverse. Each builder returns the place
// where the next table starts, so the calls cannot be reordered. spec.order must be set
// beforehand.
template <class T>
void buildRealTables(FFTSpec<T>& spec, QuarterWave<T> base) {
  constexpr auto buildForward = byPrecision<T>(j5_owns_initTabTwdRealRec_32f, j5_owns_initTabTwdRealRec_64f);
  constexpr auto buildInverse = byPrecision<T>(j5_owns_initTabTwdCcsRec_32f, j5_owns_initTabTwdCcsRec_64f);
  auto* const forward = reinterpret_cast<Block<T>*>(buildComplexTables(spec, spec.order - 1, base));
  auto* const inverse = reinterpret_cast<Block<T>*>(buildForward(spec.order, base, forward));
  buildInverse(spec.order, base, inverse);
  spec.realRecTable = forward;
  spec.ccsRecTable = inverse;
}

// Builds a record inside the caller's memory. The first three checks come before any write, so
// failing them leaves that memory as it was.
template <class Spec, class T = typename Spec::Real>
KplStatus init(Spec** ppSpec, int order, KplTransformFlag flag, KplHint hint, Kpl8u* pSpecMem, Kpl8u* pInitBuf) {
  if (!ppSpec) return kplStatusNullPointer;
  if (order < 0 || order > kMaxOrder<Spec>) return kplStatusFftOrder;
  if (!pSpecMem) return kplStatusNullPointer;

  // From here on, a failure leaves no usable record behind.
  zeroElements(alignUp(pSpecMem), kHeaderBytes);
  // The record starts at the aligned address, which may lie past pSpecMem. Callers must therefore
  // go on with the pointer stored in *ppSpec.
  Spec& spec = *reinterpret_cast<Spec*>(alignUp(pSpecMem));
  spec.hint = hint;
  spec.order = order;
  if (!isTransformFlag(flag)) return kplStatusFftFlag;
  // The same threshold as in baseSines: up to kFixedOrder the buffer is never used.
  if (order > kFixedOrder && !pInitBuf) return kplStatusNullPointer;

  // The id is written after the last check, so a rejected call leaves it zero.
  spec.id = Spec::kId;
  spec.fwdScaled = scalesForward(flag);
  spec.invScaled = scalesInverse(flag);
  // The factor follows from the full length, which for real data is the number of samples and not
  // the half-length of the complex transform.
  spec.scale = scaleOf<T>(flag, lengthOf(order));
  // Without tables, the table pointers and workBytes keep the zeros written above.
  if (hasTables<Spec>(order)) {
    const QuarterWave<T> base = baseSines<T>(order, pInitBuf);
    if constexpr (Spec::kReal) {
      buildRealTables(spec, base);
    } else {
      buildComplexTables(spec, order, base);
    }
  }
  // Stored last, so *ppSpec is unchanged by a call that fails.
  storeOne(ppSpec, &spec);
  return kplStatusOk;
}

// Reads back the work size that init saved, with slack added. The record has to pass isGenuine
// before workBytes is read from it.
KplStatus getWorkSize(const auto* pSpec, int* pSizeBuf) {
  if (anyNull(pSpec, pSizeBuf)) return kplStatusNullPointer;
  if (!isGenuine(pSpec)) return kplStatusContextMismatch;
  storeOne(pSizeBuf, withSlack(pSpec->workBytes));
  return kplStatusOk;
}

}  // namespace

// The hint has no name because the sizes do not depend on it; init merely stores it in the record.
// The record type given to getSize selects precision and real or complex data.
KplStatus j5_kplsFFTGetSize_C_32fc(int order, KplTransformFlag flag, KplHint, int* pSpecSize, int* pInitBufSize,
                                   int* pWorkBufSize) {
  return getSize<FFTSpec_C_32fc>(order, flag, pSpecSize, pInitBufSize, pWorkBufSize);
}
KplStatus j5_kplsFFTGetSize_C_32f(int order, KplTransformFlag flag, KplHint, int* pSpecSize, int* pInitBufSize,
                                  int* pWorkBufSize) {
  return getSize<FFTSpec_C_32f>(order, flag, pSpecSize, pInitBufSize, pWorkBufSize);
}
KplStatus j5_kplsFFTGetSize_R_32f(int order, KplTransformFlag flag, KplHint, int* pSpecSize, int* pInitBufSize,
                                  int* pWorkBufSize) {
  return getSize<FFTSpec_R_32f>(order, flag, pSpecSize, pInitBufSize, pWorkBufSize);
}
KplStatus j5_kplsFFTGetSize_C_64fc(int order, KplTransformFlag flag, KplHint, int* pSpecSize, int* pInitBufSize,
                                   int* pWorkBufSize) {
  return getSize<FFTSpec_C_64fc>(order, flag, pSpecSize, pInitBufSize, pWorkBufSize);
}
KplStatus j5_kplsFFTGetSize_C_64f(int order, KplTransformFlag flag, KplHint, int* pSpecSize, int* pInitBufSize,
                                  int* pWorkBufSize) {
  return getSize<FFTSpec_C_64f>(order, flag, pSpecSize, pInitBufSize, pWorkBufSize);
}
KplStatus j5_kplsFFTGetSize_R_64f(int order, KplTransformFlag flag, KplHint, int* pSpecSize, int* pInitBufSize,
                                  int* pWorkBufSize) {
  return getSize<FFTSpec_R_64f>(order, flag, pSpecSize, pInitBufSize, pWorkBufSize);
}

// The type of ppSpec alone selects the instance of init, and with it the precision, the limits and
// the id.
KplStatus j5_kplsFFTInit_C_32fc(FFTSpec_C_32fc** ppSpec, int order, KplTransformFlag flag, KplHint hint,
                                Kpl8u* pSpecMem, Kpl8u* pInitBuf) {
  return init(ppSpec, order, flag, hint, pSpecMem, pInitBuf);
}
KplStatus j5_kplsFFTInit_C_32f(FFTSpec_C_32f** ppSpec, int order, KplTransformFlag flag, KplHint hint, Kpl8u* pSpecMem,
                               Kpl8u* pInitBuf) {
  return init(ppSpec, order, flag, hint, pSpecMem, pInitBuf);
}
KplStatus j5_kplsFFTInit_R_32f(FFTSpec_R_32f** ppSpec, int order, KplTransformFlag flag, KplHint hint, Kpl8u* pSpecMem,
                               Kpl8u* pInitBuf) {
  return init(ppSpec, order, flag, hint, pSpecMem, pInitBuf);
}
KplStatus j5_kplsFFTInit_C_64fc(FFTSpec_C_64fc** ppSpec, int order, KplTransformFlag flag, KplHint hint,
                                Kpl8u* pSpecMem, Kpl8u* pInitBuf) {
  return init(ppSpec, order, flag, hint, pSpecMem, pInitBuf);
}
KplStatus j5_kplsFFTInit_C_64f(FFTSpec_C_64f** ppSpec, int order, KplTransformFlag flag, KplHint hint, Kpl8u* pSpecMem,
                               Kpl8u* pInitBuf) {
  return init(ppSpec, order, flag, hint, pSpecMem, pInitBuf);
}
KplStatus j5_kplsFFTInit_R_64f(FFTSpec_R_64f** ppSpec, int order, KplTransformFlag flag, KplHint hint, Kpl8u* pSpecMem,
                               Kpl8u* pInitBuf) {
  return init(ppSpec, order, flag, hint, pSpecMem, pInitBuf);
}

// The work size comes from the record itself, so the order need not be passed again.
KplStatus j5_ownsFFTGetBufSize_C_32fc(const FFTSpec_C_32fc* pSpec, int* pSizeBuf) {
  return getWorkSize(pSpec, pSizeBuf);
}
KplStatus j5_ownsFFTGetBufSize_C_32f(const FFTSpec_C_32f* pSpec, int* pSizeBuf) { return getWorkSize(pSpec, pSizeBuf); }
KplStatus j5_ownsFFTGetBufSize_R_32f(const FFTSpec_R_32f* pSpec, int* pSizeBuf) { return getWorkSize(pSpec, pSizeBuf); }
KplStatus j5_ownsFFTGetBufSize_C_64fc(const FFTSpec_C_64fc* pSpec, int* pSizeBuf) {
  return getWorkSize(pSpec, pSizeBuf);
}
KplStatus j5_ownsFFTGetBufSize_C_64f(const FFTSpec_C_64f* pSpec, int* pSizeBuf) { return getWorkSize(pSpec, pSizeBuf); }
KplStatus j5_ownsFFTGetBufSize_R_64f(const FFTSpec_R_64f* pSpec, int* pSizeBuf) { return getWorkSize(pSpec, pSizeBuf); }

}  // namespace kpl
