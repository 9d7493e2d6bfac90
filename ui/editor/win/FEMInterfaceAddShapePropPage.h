#pragma once

#include "FEMInterfaceAddCompositeObjectData.h"
#include "FEMInterfaceGlobalUnitsData.h"
#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ZeltEdit.h"
#include "ZeltGroupBox.h"
#include "ZeltRadioButton.h"
#include "ZeltStatic.h"

// What the shape pages of the add-shape wizard share: corners or size with their mode radios,
// parameters, coordinate labels and unit names, Back to the choice and Finish into the result.
class PELLWICK_API CFEMInterfaceAddShapePropPage : public CPropertyPage
{
    DECLARE_DYNAMIC(CFEMInterfaceAddShapePropPage)

public:
    // Control ids of a page: each value's edit, label and unit name (0 where the page has none).
    struct Controls
    {
        UINT templateId;
        int kind;
        int x1[3];
        int y1[3];
        int x2[3];
        int y2[3];
        int width[3];
        int height[3];
        int parameters[4][2];
        int modeRadios[2];
        int groups[2];
        int picture;
        UINT pictures[2]; // plane, axisymmetric
    };

    explicit CFEMInterfaceAddShapePropPage(const Controls& controls);
    ~CFEMInterfaceAddShapePropPage() override;

    double m_dX1;
    double m_dY1;
    double m_dX2;
    double m_dY2;
    double m_dWidth;
    double m_dHeight;
    double m_dParameters[4];
    // 0 the second corner is given, 1 the size.
    int m_nMode;
    int m_nCoordinateMode;
    int m_nKind;
    CFEMInterfaceGlobalUnitsData m_units;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnSetActive() override;
    LRESULT OnWizardBack() override;
    BOOL OnWizardFinish() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void EnableMode(int mode);
    // The picture of the coordinate mode, shown on idle.
    LRESULT OnKickIdle(WPARAM wParam, LPARAM lParam);
    void UpdatePicture();
    // The plane and axisymmetric pictures of the page's shape.
    virtual void GetPictures(UINT& nPlane, UINT& nAxial) const;
    // The page's values into the wizard's result.
    virtual void WriteResult(CFEMInterfaceAddCompositeObjectData& result);
    // The message that refuses the entered shape, 0 when it can be built.
    virtual UINT RefusedShapeMessage() const { return 0; }

    const Controls& m_controls;
    DECLARE_MESSAGE_MAP()

private:
    CZeltEdit m_edits[10];
    CZeltStatic m_statics[20];
    CZeltRadioButton m_radios[2];
    CZeltGroupBox m_groups[2];
    CStatic m_picture;
    CBitmap m_pictureImage;
    UINT m_nShownPicture;
};
