#pragma once

// A part of a settings record takes a sheet's edited copy only when the copy differs.
template <class TPart>
void ReportTakeChanged(TPart& part, const TPart& edited)
{
    if (edited != part)
        part = edited;
}
