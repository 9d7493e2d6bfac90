#pragma once

#include "GeometryEditorDialogs.h"
#include "OrvWinDlg.h"

// The editor's dialogs as windows: property sheets, the point dialog in its radius mode, the image
// dialog, the file dialogs and message boxes, owned by the given window.
class PELLWICK_API CGeometryEditorWinDialogs : public CGeometryEditorDialogs
{
public:
    explicit CGeometryEditorWinDialogs(CWnd* parent = nullptr);
    ~CGeometryEditorWinDialogs() override;

    void SetParent(CWnd* parent) { m_pParent = parent; }

    int RunCompositeWizard(UINT captionId, CFEMInterfaceAddCompositeObjectData& result,
                           const CFEMInterfaceGlobalUnitsData& units, int coordinateMode) override;
    int ShowLineProperty(UINT captionId, tagLINEPROPERTYDATA& values, const CFEMInterfaceGlobalUnitsData& units) override;
    int ShowArcProperty(UINT captionId, tagARCPROPERTYDATA& values, const CFEMInterfaceGlobalUnitsData& units) override;
    int EnterRadius(double& radius, UINT captionId, const CFEMInterfaceGlobalUnitsData& units) override;
    int EnterImage(double& distance, int& otherSide, int imageMode, const CFEMInterfaceGlobalUnitsData& units) override;
    int ChooseOpenFile(CString& path, UINT filterId, UINT titleId) override;
    int ChooseSaveFile(CString& path, const CString& fileName, const char* defaultExtension, UINT filterId,
                       UINT titleId) override;
    void ShowMessage(UINT textId) override;

private:
    CWnd* m_pParent;
};
