/*
 * Defines the constructor and virtual destructor of an exception that carries no data.
 */
#include "FEMCancelled.h"

CFEMCancelled::CFEMCancelled() = default;

CFEMCancelled::~CFEMCancelled() = default;
