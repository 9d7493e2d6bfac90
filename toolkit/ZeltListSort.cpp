/*
 * Checks characters only, not their order, so "1-2" and an empty text both pass.
 */
#include "ZeltListSort.h"

int ZeltIsNumberText(const char* text)
{
    for (const char* p = text; *p; ++p) {
        const char c = *p;
        if (!((c >= '0' && c <= '9') || c == ' ' || c == '+' || c == '-' || c == '.' || c == 'E' || c == 'e'))
            return 0;
    }
    return 1;
}
