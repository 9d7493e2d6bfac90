/*
 * Holds the defaulted copies of a contour level, which duplicate its coordinate vectors along with
 * percent and value.
 */
#include "FEMContourLevel.h"

CFEMContourLevel::CFEMContourLevel(int percent) : m_Percent(percent), m_Value(0.0) {}

CFEMContourLevel::CFEMContourLevel(const CFEMContourLevel& other) = default;

CFEMContourLevel::~CFEMContourLevel() {}

CFEMContourLevel& CFEMContourLevel::operator=(const CFEMContourLevel& other) = default;
