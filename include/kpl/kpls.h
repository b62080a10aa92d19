// kplSP: signal-processing primitives for one-dimensional vectors.
//
// This header includes every family. <kpl/core/types.h> gives the conventions that all of them follow.
#pragma once

#include <kpl/arith/add.h>
#include <kpl/arith/add_product.h>
#include <kpl/arith/mul.h>
#include <kpl/arith/mul_spectrum.h>
#include <kpl/arith/sub.h>
#include <kpl/core/complex_parts.h>
#include <kpl/core/conjugate.h>
#include <kpl/core/convert.h>
#include <kpl/core/copy.h>
#include <kpl/core/copy_bits.h>
#include <kpl/core/flip.h>
#include <kpl/core/library.h>
#include <kpl/core/logic.h>
#include <kpl/core/shift.h>
#include <kpl/core/swap_bytes.h>
#include <kpl/core/types.h>
#include <kpl/dft/dft.h>
#include <kpl/fft/fft.h>
#include <kpl/filter/fir_sparse.h>
#include <kpl/filter/iir.h>
#include <kpl/filter/iir_design.h>
#include <kpl/filter/iir_sparse.h>
#include <kpl/filter/iir_zero_phase.h>
#include <kpl/stats/dot_product.h>
#include <kpl/stats/every.h>
#include <kpl/stats/extrema.h>
#include <kpl/stats/max_order.h>
#include <kpl/stats/mean.h>
#include <kpl/stats/norm.h>
#include <kpl/stats/normalize.h>
#include <kpl/stats/search.h>
#include <kpl/stats/sort.h>
#include <kpl/stats/sort_radix.h>
#include <kpl/stats/sum.h>
#include <kpl/stats/threshold.h>
#include <kpl/stats/threshold_complex.h>
#include <kpl/stats/threshold_inverse.h>
#include <kpl/stats/top_k.h>
