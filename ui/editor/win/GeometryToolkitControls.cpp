/*
 * Binds a dialog's toolkit controls to their windows, one list of ids for each control type.
 */
#include "GeometryToolkitControls.h"

void GeometryToolkitControls::Exchange(CDataExchange* pDX, std::initializer_list<int> edits,
                                       std::initializer_list<int> statics, std::initializer_list<int> radios,
                                       std::initializer_list<int> groups, std::initializer_list<int> checks,
                                       std::initializer_list<int> buttons)
{
    Subclass(pDX, m_edits, edits);
    Subclass(pDX, m_statics, statics);
    Subclass(pDX, m_radios, radios);
    // This has to follow the radio Subclass call, which creates the objects; repeated exchanges
    // assign the same numbers again.
    for (size_t i = 0; i < m_radios.size(); ++i)
        m_radios[i]->SetRadioNumber(static_cast<int>(i));
    Subclass(pDX, m_groups, groups);
    Subclass(pDX, m_checks, checks);
    Subclass(pDX, m_buttons, buttons);
}
