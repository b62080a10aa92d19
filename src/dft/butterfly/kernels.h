// The stages of the prime-factor method, by radix. The drivers know them only through these tables.
#pragma once

#include "dft/butterfly/access.h"
#include "dft/butterfly/subsequences.h"
#include "dft/tables.h"

namespace kpl::dft {

// Group j starts pPerm[j] values into the source and holds p subsequences P apart, whose own
// values lie P * p apart. The inverse real stages apply these places to the destination instead.
template <class Source, class Destination>
using FirstStage = void(Source src, Count P, Destination dst, Count p, Count count, const DFTPrimePerm* pPerm);
template <class T>
using TwiddledStage = void(const T* pSrc, T* pDst, Count M, Count count, const T* pTw);

// The generic kernels take one group at a time.
template <class T, class Source, class Destination>
using GenericFirstStage = void(Source src, Count P, Destination dst, int n, Count p, const DFTDirTable<T>* pDir,
                               void* pWork);
// pWork keeps the p / 2 input pairs while the outputs are summed, so it needs room for p - 1
// values on a 16-byte boundary, and calls that run at the same time need one each.
template <class T, class Destination>
using GenericStage = void(const T* pSrc, Destination dst, int p, Count M, const DFTDirTable<T>* pDir, const T* pTw,
                          void* pWork);

template <class T>
struct ComplexKernels {
  // With 17 entries radix 16 is still a direct index. A radix without a kernel keeps its null
  // pointers.
  struct {
    FirstStage<Interleaved<const T>, Interleaved<T>>* first = nullptr;
    FirstStage<SplitArrays<const T>, Interleaved<T>>* splitFirst = nullptr;
    TwiddledStage<T>* twiddled = nullptr;
    void (*splitLast)(const T* pSrc, SplitArrays<T> dst, Count M, const T* pTw) = nullptr;
  } fixed[17];  ///< by radix
  struct {
    GenericFirstStage<T, Interleaved<const T>, Interleaved<T>>* first;
    GenericFirstStage<T, SplitArrays<const T>, Interleaved<T>>* splitFirst;
    GenericStage<T, Interleaved<T>>* twiddled;
    GenericStage<T, SplitArrays<T>>* splitLast;
  } generic;
};

extern const ComplexKernels<Kpl32f> kComplexForward32f, kComplexInverse32f;
extern const ComplexKernels<Kpl64f> kComplexForward64f, kComplexInverse64f;

template <class T>
struct RealKernels {
  // Radix 13 sits at 13 / 2 = 6. makeRealKernels leaves entries 0 and 4 (radix 9) empty, so their
  // pointers are null.
  struct {
    FirstStage<const T*, T*>* first;
    TwiddledStage<T>* twiddled;
  } fixed[7];  ///< by half the radix
  struct {
    GenericFirstStage<T, const T*, T*>* first;
    GenericStage<T, T*>* twiddled;
  } generic;
};

extern const RealKernels<Kpl32f> kRealForward32f, kRealInverse32f;
extern const RealKernels<Kpl64f> kRealForward64f, kRealInverse64f;

}  // namespace kpl::dft
