// The history of a stream: the `depth` samples before the current block, oldest first. A null history is all zeros.
#pragma once

#include "core/copy.h"

namespace kpl::filter {

template <class T>
void loadHistory(const T* pHistory, T* pDst, Count depth) {
  pHistory ? copyElements(pHistory, pDst, depth) : zeroElements(pDst, depth);
}

/// pNew becomes the history after the block pSrc. It may overlap pOld in any way.
template <class T>
void advanceHistory(const T* pOld, const T* pSrc, Count len, T* pNew, Count depth) {
  const Count kept = std::max<Count>(depth - len, 0), fresh = depth - kept;
  if (kept > 0) pOld ? moveElements(pOld + len, pNew, kept) : zeroElements(pNew, kept);
  moveElements(pSrc + len - fresh, pNew + kept, fresh);
}

/// Covers the outputs of a block with calls of `kernel(pWindow, first, count)`, in which output first + i belongs to
/// the sample pWindow[depth + i] and may look back as far as pWindow[i].
///
/// pLine holds the history and has room for as much again. Only the samples whose windows begin in the history are
/// copied there; the others are read where they lie.
template <class T>
void slideOverBlock(T* pLine, Count depth, const T* pSrc, Count len, auto kernel) {
  const Count head = std::min(depth, len);
  copyElements(pSrc, pLine + depth, head);
  if (head > 0) kernel(static_cast<const T*>(pLine), Count{0}, head);
  if (len > head) kernel(pSrc, head, len - head);
}

}  // namespace kpl::filter
