/*
 * Judges a core voltage in a band: 2.0 with tolerance 0.1 allows 1.8 to 2.2.
 */
#include "sensors/ThreshGlob.h"

#include "sensors/Threshold.h"

ThreshGlob::Verdict ThreshGlob::CompProcVoltLevel(double value, double nominal, double tolerance) {
  VoltThreshold band;
  band.setAll(nominal - nominal * tolerance, nominal + nominal * tolerance);
  return band.judge(value);
}
