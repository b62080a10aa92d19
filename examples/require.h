// Every function returns a status. The examples simply stop at an error.
#pragma once

#include <kpl/kpls.h>
#include <stdio.h>
#include <stdlib.h>

#define REQUIRE(call) require(call, #call)

static inline void require(KplStatus status, const char* call) {
  if (status >= kplStatusOk) return;  // a positive status is a warning, and the result is complete
  fprintf(stderr, "%s failed with status %d\n", call, status);
  exit(EXIT_FAILURE);
}
