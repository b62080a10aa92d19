// The scalar cube root, inverse cube root and power 2/3. They take any double; the kernels send them zeros, subnormal
// numbers, infinities and NaNs. The only warning is kplStatusSingularity, for the inverse root of a zero.
#pragma once

namespace kpl::math {

int vdcbrt_cout_rare(const double* x, double* y);
int vdinvcbrt_cout_rare(const double* x, double* y);
int vdpow2o3_cout_rare(const double* x, double* y);

}  // namespace kpl::math
