#include "math/trig/huge_angle.h"

#include "math/tables/inverse_pi.h"
#include "math/trig/grid.h"

namespace kpl::math {
namespace {

// ---- Reduction modulo pi/2

/// The angle count pi/2 + remainder.
struct QuarterTurns {
  int64_t count;
  DoubleDouble remainder;
};

/// Subtracts a multiple of pi/4 given in parts so short that their products are exact (Cody and Waite). For a < 2^30.
QuarterTurns reduceByParts(double a) {
  static constexpr double kFourParts[] = {0x1.921fb54p-1, 0x1.10b4612p-31, -0x1.676733cp-61, 0x1.1701b839a252p-89};
  static constexpr double kFiveParts[] = {0x1.921fap-1, 0x1.54443p-21, -0x1.73dcap-44, -0x1.3b39ap-64,
                                          0x1.45c06e0e68948p-87};
  const int64_t count = (int64_t(a * (4 * std::numbers::inv_pi)) + 1) / 2;
  const double octants = double(2 * count);
  const bool fourSuffice = a < 0x1p23;
  const double* part = fourSuffice ? kFourParts : kFiveParts;

  const auto [second, error2] = fastTwoSum(a - part[0] * octants, -part[1] * octants);
  const auto [third, error3] = fastTwoSum(second, -part[2] * octants);
  if (fourSuffice) return {count, fastTwoSum(third, (error2 + error3) - part[3] * octants)};
  const auto [corrected, error] = fastTwoSum(third, error2 + error3);
  const auto [fourth, error4] = fastTwoSum(corrected, -part[3] * octants);
  return {count, fastTwoSum(fourth, (error + error4) - part[4] * octants)};
}

/// Forms a 4/pi modulo 8 from exact products of the halves of a with nine slices of 4/pi (Payne and Hanek). The slices
/// before those only add multiples of 8, which are whole turns. For a >= 2^30.
QuarterTurns reduceBySlices(double a) {
  constexpr int kSliceBits = 25;
  const int excess = exponentField(a) - (kBias<double> + 30);
  const double* slice = __internal_ReductionTab + excess / kSliceBits;
  const DoubleDouble halves = cutInHalves(a * 0x1p-200);  // the slices carry the factor 2^200
  const auto high = [&](int i) { return halves.head * slice[i]; };
  const auto low = [&](int i) { return halves.tail * slice[i]; };

  DoubleDouble sum = fastTwoSum(low(0), high(1));
  const auto add = [&sum](double term) {
    const auto [head, error] = fastTwoSum(sum.head, term);
    sum = {head, sum.tail + error};
  };
  sum.head -= keep(sum.head + sum.tail, ~uint64_t{0} << (37 - excess % kSliceBits));  // more whole turns
  add(low(1));
  add(high(2));

  // Take away the even number of octants that is nearest.
  const auto octants = int64_t(((sum.head + sum.tail) + low(2)) + high(3));
  sum = fastTwoSum(sum.head - double(octants), sum.tail);
  sum.head -= double(octants & 1);

  for (int i = 2; i < 5; ++i) {
    add(low(i));
    add(high(i + 1));
  }
  add(low(5) + high(6));
  add(low(6) + high(7));

  // With the last term the head is cut to 26 bits, so that its product with the head of pi/4 is exact.
  constexpr DoubleDouble kOctant{0x1.921fb4p-1, 0x1.4442d18469899p-25};
  const double last = low(7) + high(8);
  const double total = sum.head + last;
  const double scaled = total * 0x1.8p26;
  const double head = (total + scaled) - scaled;
  const double tail = sum.tail + ((sum.head - head) + last);
  return {(octants + 1) / 2, fastTwoSum(head * kOctant.head, kOctant.head * tail + (tail + head) * kOctant.tail)};
}

// ---- Evaluation on the grid of the multiples of pi/32, with Taylor's series

constexpr unsigned kPoints = std::size(sinTbl);
constexpr unsigned kQuarter = kPoints / 4;

GridAngle<double> placeOnGrid(double x) {
  double remainder[2];
  const unsigned quadrant = __internal_reduce_pio2d(x, remainder);
  const double shifted = remainder[0] * (32 * std::numbers::inv_pi) + kShifter<double>;
  const double steps = shifted - kShifter<double>;
  const double rough = remainder[0] - steps * kPiOver32[0];
  const double r = rough - steps * kPiOver32[1];
  return {bits(shifted) + quadrant * kQuarter,
          {r, (((remainder[1] - steps * kPiOver32[1]) - steps * kPiOver32[2]) - r) + rough}};
}

SineTerms<double> termsAt(GridAngle<double> angle) {
  static constexpr double kSinSeries[] = {-1.0 / 6, 1.0 / 120, -1.0 / 5040, 1.0 / 362880};
  static constexpr double kCosSeries[] = {-1.0 / 2, 1.0 / 24, -1.0 / 720, 1.0 / 40320};
  return sineTerms(sinTbl[angle.point % kPoints], angle.offset, kSinSeries, kCosSeries);
}

/// The sum of the sine-cosine kernel, which keeps the rounding errors of the lead.
double compensatedSine(GridAngle<double> angle) {
  const SineTerms<double> t = termsAt(angle);
  return t.lead + ((((t.ofSin + t.ofCos) + t.ofTails) + t.error1) + t.error2);
}

/// The sum of the other kernels: all that the offset adds, rounded to the last places of the lead, and then sin t.
double plainSine(GridAngle<double> angle) {
  const auto& row = sinTbl[angle.point % kPoints];
  const auto [r, e] = angle.offset;
  const SineTerms<double> t = termsAt(angle);
  double change = ((t.ofSin + t.ofCos) + r * row.cosPower) + r * row.cosRest;
  for (const double lead : {row.sinHead + r * row.cosPower, t.lead}) change = (change + lead) - lead;
  return ((change + e * ((row.cosRest + row.cosPower) - r * row.sinHead)) + row.sinTail) + row.sinHead;
}

}  // namespace

int __internal_reduce_pio2d(double x, double* remainder) {
  const double a = magnitude(x);
  const QuarterTurns angle = a < 0x1p30 ? reduceByParts(a) : reduceBySlices(a);
  remainder[0] = flipSign(angle.remainder.head, signBit(x));
  remainder[1] = flipSign(angle.remainder.tail, signBit(x));
  return int((x < 0 ? -angle.count : angle.count) & 3);
}

double sinOfHuge(double x) { return plainSine(placeOnGrid(x)); }

double cosOfHuge(double x) { return plainSine(placeOnGrid(x).advanced(kQuarter)); }

void sinCosOfHuge(double x, double* ySin, double* yCos) {
  const GridAngle<double> angle = placeOnGrid(x);
  *ySin = compensatedSine(angle);
  *yCos = compensatedSine(angle.advanced(kQuarter));
}

}  // namespace kpl::math
