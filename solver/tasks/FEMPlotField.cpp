/*
 * Holds the out-of-line destructor of the abstract plot field interface.
 */
#include "FEMPlotField.h"

CFEMPlotField::~CFEMPlotField() = default;
