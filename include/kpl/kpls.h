// kplSP: signal-processing primitives for one-dimensional vectors.
//
// This header includes every family. <kpl/core/types.h> gives the conventions that all of them follow.
#pragma once

#include <kpl/core/copy.h>
#include <kpl/core/library.h>
#include <kpl/core/logic.h>
#include <kpl/core/types.h>
#include <kpl/stats/dot_product.h>
#include <kpl/stats/extrema.h>
