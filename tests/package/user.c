/*
 * Allocates, fills and frees a vector from C, returning 0 on success.
 */
#include <kpl/kpls.h>

int main(void) {
  const Kpl32fc value = {1.5f, -2.0f};
  Kpl32fc* vector = kplsMalloc_32fc(5);
  const int works = kplsSet_32fc(value, vector, 5) == kplStatusOk && vector[4].im == value.im;
  kplsFree(vector);
  return works ? 0 : 1;
}
