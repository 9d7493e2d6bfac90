#pragma once

#include "FEMInterfaceAddCompositeObjectData.h"
#include "FEMInterfaceGlobalUnitsData.h"
#include "FrameString.h"
#include "OrvTypes.h"
#include "PellwickExport.h"

// Values of the line property page. Mode 0: the second point is given, 1: the shift (dx, dy).
// Coordinate mode 1 names the coordinates r and z.
struct tagLINEPROPERTYDATA
{
    double dx;
    double dy;
    double x1;
    double x2;
    double y1;
    double y2;
    int mode;
    int firstPointEditable;
    int coordinateMode;
};

// Values of the arc property page, angles in the units' angle measure. Mode 0: centre, start and
// end point are given; 1: centre, angles and radius.
struct tagARCPROPERTYDATA
{
    double startAngle;
    double endAngle;
    double radius;
    double centerX;
    double startX;
    double endX;
    double centerY;
    double startY;
    double endY;
    int mode;
    int startEditable;
    int coordinateMode;
};

// The dialogs the editor and its converter open; the editor view supplies them. Each fills its
// values only on OK.
class PELLWICK_API CGeometryEditorDialogs
{
public:
    enum
    {
        WizardFinish = 12325 // the framework's ID_WIZFINISH
    };

    virtual ~CGeometryEditorDialogs() {}

    // The add-shape wizard; its result, WizardFinish when the user finished.
    virtual int RunCompositeWizard(UINT captionId, CFEMInterfaceAddCompositeObjectData& result,
                                   const CFEMInterfaceGlobalUnitsData& units, int coordinateMode) = 0;
    // One-page property sheets; 1 on OK.
    virtual int ShowLineProperty(UINT captionId, tagLINEPROPERTYDATA& values,
                                 const CFEMInterfaceGlobalUnitsData& units) = 0;
    virtual int ShowArcProperty(UINT captionId, tagARCPROPERTYDATA& values,
                                const CFEMInterfaceGlobalUnitsData& units) = 0;
    // The point dialog in its radius mode; 1 on OK.
    virtual int EnterRadius(double& radius, UINT captionId, const CFEMInterfaceGlobalUnitsData& units) = 0;
    // The image dialog: distance and other side; the side box is offered when imageMode is 1.
    virtual int EnterImage(double& distance, int& otherSide, int imageMode,
                           const CFEMInterfaceGlobalUnitsData& units) = 0;
    // File dialogs; 1 with the chosen full path. The save dialog starts at fileName.
    virtual int ChooseOpenFile(CString& path, UINT filterId, UINT titleId) = 0;
    virtual int ChooseSaveFile(CString& path, const CString& fileName, const char* defaultExtension,
                               UINT filterId, UINT titleId) = 0;
    // A message box with an OK button; 0 as text id shows an empty text.
    virtual void ShowMessage(UINT textId) = 0;
};
