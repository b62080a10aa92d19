#include <kpl/fft/fft.h>

#include "support/meter.h"

namespace kpl::bench {
namespace {

/// Times `transform(src, dst, spec, work)`, unscaled and out of place, on arrays with room for 2^order complex values.
template <class E, class Spec>
Row row(const std::string& name, int order, double floor, double share, auto getSize,
        KplStatus init(Spec**, int, KplTransformFlag, KplHint, Kpl8u*, Kpl8u*), auto transform) {
  const int len = 1 << order;
  return Row(name + ", " + std::to_string(len), floor, [=](Meter& meter) {
    const auto memory = TransformMemory<Spec>::from(getSize, order, kplTransformScaleNone);
    Spec* spec;
    init(&spec, order, kplTransformScaleNone, kplHintFast, memory.record, memory.init);
    Array<E> src(Complex<E> ? len : 2 * len, -1, 1), dst(Complex<E> ? len : 2 * len);
    meter.againstPeak<E>(share * transformOperations(len),
                         [&] { transform(src.data(), dst.data(), spec, memory.work.data()); });
  });
}

Row complexSingle(int order, double floor = 0) {
  return row<Kpl32fc>("kplsFFTFwd_CToC_32fc", order, floor, 1, kplsFFTGetSize_C_32fc, kplsFFTInit_C_32fc,
                      kplsFFTFwd_CToC_32fc);
}

Row complexDouble(int order, double floor = 0) {
  return row<Kpl64fc>("kplsFFTFwd_CToC_64fc", order, floor, 1, kplsFFTGetSize_C_64fc, kplsFFTInit_C_64fc,
                      kplsFFTFwd_CToC_64fc);
}

Row splitSingle(int order) {
  return row<Kpl32f>("kplsFFTFwd_CToC_32f", order, 0, 1, kplsFFTGetSize_C_32f, kplsFFTInit_C_32f,
                     [len = 1 << order](Kpl32f* src, Kpl32f* dst, auto* spec, Kpl8u* work) {
                       kplsFFTFwd_CToC_32f(src, src + len, dst, dst + len, spec, work);
                     });
}

Row realSingle(const std::string& name, auto transform, int order, double floor = 0) {
  return row<Kpl32f>(name, order, floor, 0.5, kplsFFTGetSize_R_32f, kplsFFTInit_R_32f, transform);
}

const Row rows[] = {
    complexSingle(4),
    complexSingle(5),
    complexSingle(6, 0.6),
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
    complexDouble(6),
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
