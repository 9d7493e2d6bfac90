#pragma once

#include "OrvCore.h"

// Settings of a computation over a list of volumes (stressed volume, wedge): the list
// of entries, the advanced flags and the coefficients, with the settings sheet's page
// in m_nState (not stored). A computation with more parts adds them in its derived
// class around these steps.
template <class TMainData, class TAdvancedData, class TCoefData>
class CFEMInterfaceVolumeCompData : public CObject
{
public:
    // Copies the parts; the target's state value becomes 0.
    CFEMInterfaceVolumeCompData& operator=(const CFEMInterfaceVolumeCompData& other)
    {
        m_nState = 0;
        if (this == &other)
            return *this;
        m_MainData = other.m_MainData;
        m_AdvancedData = other.m_AdvancedData;
        m_CoefData = other.m_CoefData;
        return *this;
    }

    void Serialize(CArchive& ar) override
    {
        m_MainData.Serialize(ar);
        m_AdvancedData.Serialize(ar);
        m_CoefData.Serialize(ar);
    }

    void SetDefault()
    {
        m_nState = 0;
        m_MainData.SetDefault();
        m_AdvancedData.SetDefault();
        m_CoefData.SetDefault();
    }

    int Compare(const CFEMInterfaceVolumeCompData& other) const
    {
        if (m_MainData.Compare(other.m_MainData) != 1 || m_AdvancedData.Compare(other.m_AdvancedData) != 1 ||
            m_CoefData.Compare(other.m_CoefData) != 1)
            return 0;
        return 1;
    }

    int m_nState;   // the settings sheet's page; not stored
    TMainData m_MainData;
    TAdvancedData m_AdvancedData;
    TCoefData m_CoefData;

protected:
    CFEMInterfaceVolumeCompData() : m_nState(0) {}
    CFEMInterfaceVolumeCompData(const CFEMInterfaceVolumeCompData&) = delete;
};
