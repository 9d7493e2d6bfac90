/*
 * Makes no mesh; its result 0 lets CreateGrid skip smoothing.
 */
#include "FEMNullGenerator.h"

CFEMNullGenerator::CFEMNullGenerator() {}

CFEMNullGenerator::~CFEMNullGenerator() {}

int CFEMNullGenerator::Generate(CGridmoraInData*, CGridmoraOutData*)
{
    return 0;
}
