#include "math/scalar/trig_huge.h"

#include "core/fp_mode.h"
#include "math/polynomial.h"
#include "math/tables/tangent.h"

namespace kpl::math {
namespace {

using Extended = long double;

constexpr double _Pi4Inv = 4 * std::numbers::inv_pi;

/// -pi/4 in parts. The leading ones have exact products with counts below 2^22 (three parts) and 2^31 (four).
constexpr double _Pi4x3[] = {-0x1.921fb54443p-1, 0x1.73dcb3b39ap-44, -0x1.45c06e0e68948p-87};
constexpr double _Pi4x4[] = {-0x1.921fb544p-1, -0x1.0b4611a6p-35, -0x1.3198a2ep-70, -0x1.b839a252049c1p-105};

/// (sin r - r) / r^3 and (cos r - 1) / r^2, in powers of r^2.
constexpr Extended _SP[] = {-0x1.5555555555555556p-3L,     0x1.111111111111110ep-7L,   -0x1.a01a01a01a018a4ep-13L,
                            0x1.71de3a556c2c8becp-19L,     -0x1.ae64567e732f04b6p-26L, 0x1.61245fb517697e66p-33L,
                            -7.646961372069910720299e-13L, 0x1.9242c54260ff0c20p-49L};
constexpr Extended _CP[] = {-0x1.0000000000000000p-1L,  0x1.555555555555554ap-5L,   -0x1.6c16c16c16c1385ep-10L,
                            0x1.a01a01a01959e048p-16L,  -0x1.27e4fb767eca07fcp-22L, 0x1.1eed8d315bddb09ap-29L,
                            -0x1.9393d46dfcf3b574p-37L, 0x1.ab0a0f9c1740758cp-45L};

/// (tan r - r) / r^3 as a quotient, and (cot r - 1/r) / r, in powers of r^2.
constexpr Extended _TP[] = {-0x1.8cc58e215ed899acp-2L, 0x1.9859a7656158960cp-6L, -0x1.2a67545190a001c6p-12L,
                            0x1.64cc34768cda5fe0p-26L};
constexpr Extended _TQ[] = {-0x1.29942a9907227338p0L, 0x1.145889c586d56d46p-1L, -0x1.d3bb4d9da0d16e1ep-6L,
                            0x1.37fefaeca39d041ep-12L};
constexpr Extended _GP[] = {-0x1.5555555555555556p-2L,  -0x1.6c16c16c16c16c5ep-6L,  -0x1.1566abc01155bf4ep-9L,
                            -0x1.bbd7793350330b40p-13L, -0x1.66a8f2bed46ee0cap-16L, -0x1.22805d9107e351f2p-19L,
                            -0x1.d6db1c17192de794p-23L, -0x1.7da6cf93b2206ab6p-26L, -0x1.353170a9693c50d6p-29L,
                            -0x1.f988c8ee345e10e2p-33L, -0x1.74ed5da43b534ab2p-36L, -0x1.e40b3786ffd40146p-39L};

/// The angle quadrant pi/2 + r, with |r| <= pi/4. Only the low two bits of the quadrant count.
struct Angle {
  int quadrant;
  Extended r;
};

template <size_t N>
Extended subtractOctants(Extended a, int octants, const double (&parts)[N]) {
  for (const double part : parts) a += Extended(octants) * part;
  return a;
}

Angle reduce(double a) {
  if (a >= 0x1p30) {
    double r[2];
    const int octant = j5_ownsReducePi(0, r, a);
    return {(octant + 1) >> 1, Extended(r[0]) + r[1]};
  }
  const int octants = (int(a * _Pi4Inv) + 1) & ~1;
  return {octants >> 1, a < 0x1p21 ? subtractOctants(a, octants, _Pi4x3) : subtractOctants(a, octants, _Pi4x4)};
}

/// c[0] r^2 + c[1] r^4 + ..., as two chains in r^4.
Extended evenSeries(Extended r, const Extended (&c)[8]) {
  const Extended r2 = r * r;
  const Extended r4 = r2 * r2;
  return horner<0, 2>(r4, c) * r2 + horner<1, 2>(r4, c) * r4;
}

Extended sine(Angle angle) {
  const auto [quadrant, r] = angle;
  const Extended value = quadrant & 1 ? 1 + evenSeries(r, _CP) : r + r * evenSeries(r, _SP);
  return quadrant & 2 ? -value : value;
}

Extended tangent(Angle angle) {
  const auto [quadrant, r] = angle;
  const Extended r2 = r * r;
  if (quadrant & 1) return -(1 / r + r * evenOdd(r2, _GP));
  return r + r * (r2 * horner(r2, _TP) / horner(r2, _TQ));
}

/// The memory image of an extended number.
struct ExtendedBits {
  uint64_t significand;
  uint16_t signAndExponent;
};

}  // namespace

void j5_ownsSinCosHuge(double out[2], int mode, double x) {
  X87Guard(x87::kExtended, x87::kPrecision).run([&] {
    const Angle angle = reduce(magnitude(x));
    if (mode & kHugeCosine) out[0] = double(sine({angle.quadrant + 1, angle.r}));
    if (mode & kHugeSine) out[1] = double(signBit(x) ? -sine(angle) : sine(angle));
  });
}

void j5_ownsTanCotHuge(double out[2], int mode, double x) {
  X87Guard(x87::kExtended, x87::kPrecision).run([&] {
    const Extended value = tangent(reduce(magnitude(x)));
    if (mode & kHugeTangent) out[0] = double(signBit(x) ? -value : value);
  });
}

// Payne and Hanek's reduction. The halves of x's significand times the 31-bit chunks of 4/pi are exact products. Those
// that are multiples of 8 are never formed; the next ones are summed to 128 bits, which leaves even the smallest
// remainder of a double, about 2^-61, a full significand.
int j5_ownsReducePi(int offset, double out[2], long double x) {
  ExtendedBits image;
  __builtin_memcpy(&image, &x, 10);
  const int excess = image.signAndExponent - 16383 - 34;
  const int32_t* chunk = __4onpi_31l + excess / 31;

  // The halves carry the weight of the current chunk. Each step yields the two products of about equal size.
  const Extended unit = powerOfTwo(excess % 31 - 28);
  Extended high = Extended(int64_t(image.significand >> 32)) * 0x1p32 * unit;
  Extended low = Extended(int64_t(image.significand & 0xFFFFFFFF)) * unit;
  HeadTail<Extended> sum{};
  const auto addSteps = [&](int count) {
    for (; count > 0; --count) {
      sum = accumulate(sum, *chunk++ * low);
      high *= 0x1p-31;
      low *= 0x1p-31;
      sum = accumulate(sum, *chunk * high);
    }
  };

  if (excess % 31 >= 17) {
    // The first step is too large for an integer: drop its multiples of 2^8.
    addSteps(1);
    sum = twoSum(sum.head - ((sum.head + 0x1.8p71L) - 0x1.8p71L), sum.tail);
  }
  addSteps(2);
  const auto whole = int64_t(sum.head);
  sum = twoSum(sum.head - whole, sum.tail);
  addSteps(5);
  sum = twoSum(sum.head, sum.tail);

  // The later terms may have carried the fraction just out of [0, 1).
  const int carry = sum.head < 0 ? -1 : (sum.head - 1) + sum.tail >= 0 ? 1 : 0;
  const int octant = int((whole + carry + offset) & 7);
  sum = accumulate(sum, Extended(-carry - (octant & 1)));
  const auto [head, tail] = twoSum(sum.head, sum.tail);

  constexpr DoubleDouble _pi04_2d{0x1.921fb544p-1, 0x1.0b4611a626331p-35};
  const Extended small = tail * _pi04_2d.head + (head + tail) * _pi04_2d.tail;
  const Extended large = head * _pi04_2d.head;
  const Extended r = small + large;
  out[0] = double((r + 6144 * r) - 6144 * r);  // the leading 51 bits
  out[1] = double(small + (large - out[0]));
  return octant;
}

}  // namespace kpl::math
