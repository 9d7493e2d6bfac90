#pragma once

#include "FenwrightExport.h"
#include "FrameString.h"

#include <vector>

// A page caption as a tree path: split at each "::" preceded by an even number
// of backslashes; in each part "\::" becomes "::" and "\\" becomes "\".
FENWRIGHT_API std::vector<CString> ZeltSplitPageTreePath(const CString& strCaption);
