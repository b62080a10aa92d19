/*
 * Times fast Fourier transforms of 2^order values against a peak rate of arithmetic. The rows all
 * go through the template row, which sizes the memory, initialises the spec and times the call.
 * The helpers after it fix the element type with its size and init functions, and adapt the
 * signatures of split and in-place transforms.
 */
#include <kpl/fft/fft.h>

#include "support/meter.h"

namespace kpl::bench {
namespace {

/// Times `transform(src, dst, spec, work)`, out of place and unscaled unless the flag says otherwise, on arrays with
/// room for 2^order complex values.
template <class E, class Spec>
Row row(const std::string& name, int order, double floor, double share, auto getSize,
        KplStatus init(Spec**, int, KplTransformFlag, KplHint, Kpl8u*, Kpl8u*), auto transform,
        KplTransformFlag flag = kplTransformScaleNone) {
  const int len = 1 << order;
  // Scaling shows in the name only when it is on: order 6 with kplTransformScaleInv ends in "64,
  // divided by N". A flag other than the two tested here gets that label too.
  const std::string variant = flag == kplTransformScaleNone   ? ""
                              : flag == kplTransformScaleSqrt ? ", divided by root N"
                                                              : ", divided by N";
  return Row(name + ", " + std::to_string(len) + variant, floor, [=](Meter& meter) {
    const auto memory = TransformMemory<Spec>::from(getSize, order, flag);
    // init sets this from the memory handed to it, so memory has to outlive the measurement.
    Spec* spec;
    init(&spec, order, flag, kplHintFast, memory.record, memory.init);
    // Real elements get twice the room: split data needs len real and len imaginary parts, and a
    // CCS result len + 2 elements.
    Array<E> src(Complex<E> ? len : 2 * len, -1, 1), dst(Complex<E> ? len : 2 * len);
    meter.againstPeak<E>(share * transformOperations(len),
                         [&] { transform(src.data(), dst.data(), spec, memory.work.data()); });
  });
}

/// The form in place, run on the destination.
template <auto transform>
KplStatus inPlace(const auto*, auto* pDst, const auto* pSpec, Kpl8u* pBuffer) {
  // The source is ignored and is there to match the out-of-place signature. Each call overwrites
  // its input, so the next one starts from that result.
  return transform(pDst, pSpec, pBuffer);
}

// name and transform go together: passing a name alone would label the forward transform with it.
Row complexSingle(int order, double floor = 0, const std::string& name = "kplsFFTFwd_CToC_32fc",
                  decltype(&kplsFFTFwd_CToC_32fc) transform = kplsFFTFwd_CToC_32fc) {
  return row<Kpl32fc>(name, order, floor, 1, kplsFFTGetSize_C_32fc, kplsFFTInit_C_32fc, transform);
}

// The exact pointer type of the last parameter lets inPlace, whose own parameters are deduced, be
// passed here.
Row complexDouble(int order, double floor = 0, const std::string& name = "kplsFFTFwd_CToC_64fc",
                  decltype(&kplsFFTFwd_CToC_64fc) transform = kplsFFTFwd_CToC_64fc) {
  return row<Kpl64fc>(name, order, floor, 1, kplsFFTGetSize_C_64fc, kplsFFTInit_C_64fc, transform);
}

Row splitSingle(int order) {
  return row<Kpl32f>("kplsFFTFwd_CToC_32f", order, 0, 1, kplsFFTGetSize_C_32f, kplsFFTInit_C_32f,
                     [len = 1 << order](Kpl32f* src, Kpl32f* dst, auto* spec, Kpl8u* work) {
                       // The second half of each array holds the imaginary parts; at order 10 it
                       // starts at element 1024.
                       kplsFFTFwd_CToC_32f(src, src + len, dst, dst + len, spec, work);
                     });
}

Row realSingle(const std::string& name, auto transform, int order, double floor = 0) {
  // The share of 0.5 reflects that a real transform needs about half the arithmetic of a complex
  // one of the same length.
  return row<Kpl32f>(name, order, floor, 0.5, kplsFFTGetSize_R_32f, kplsFFTInit_R_32f, transform);
}

// For Kpl32fc the floor drops from 0.7 at order 12 to 0.22 at order 20, where each array takes
// 2^20 * 8 bytes, or 8 MiB.
const Row rows[] = {
    complexSingle(4),
    complexSingle(5),
    complexSingle(6, 0.6),
    row<Kpl32fc>("kplsFFTInv_CToC_32fc", 6, 0.6, 1, kplsFFTGetSize_C_32fc, kplsFFTInit_C_32fc, kplsFFTInv_CToC_32fc,
                 kplTransformScaleInv),
    complexSingle(7),
    complexSingle(8),
    complexSingle(9),
    complexSingle(10, 0.7),
    complexSingle(11),
    complexSingle(12, 0.7),
    complexSingle(13),
    complexSingle(14),
    complexSingle(15),
    complexSingle(16, 0.47),
    complexSingle(18),
    complexSingle(20, 0.22),
    complexDouble(4),
    complexDouble(6, 0.8),
    complexDouble(6, 0.8, "kplsFFTFwd_CToC_64fc_I", inPlace<kplsFFTFwd_CToC_64fc_I>),
    complexDouble(6, 0.8, "kplsFFTInv_CToC_64fc", kplsFFTInv_CToC_64fc),
    complexDouble(6, 0.8, "kplsFFTInv_CToC_64fc_I", inPlace<kplsFFTInv_CToC_64fc_I>),
    complexDouble(8),
    complexDouble(10, 0.75),
    complexDouble(12),
    complexDouble(14),
    complexDouble(16, 0.5),
    complexDouble(20),
    splitSingle(10),
    splitSingle(16),
    realSingle("kplsFFTFwd_RToCCS_32f", kplsFFTFwd_RToCCS_32f, 12, 0.5),
    realSingle("kplsFFTFwd_RToPerm_32f", kplsFFTFwd_RToPerm_32f, 10),
    realSingle("kplsFFTInv_PermToR_32f", kplsFFTInv_PermToR_32f, 10),
    row<Kpl64f>("kplsFFTFwd_RToCCS_64f", 12, 0.6, 0.5, kplsFFTGetSize_R_64f, kplsFFTInit_R_64f, kplsFFTFwd_RToCCS_64f),
};

}  // namespace
}  // namespace kpl::bench
