/*
 * Gives the popup its run-time class information and default lifetime.
 */
#include "UndoMenu.h"

IMPLEMENT_DYNAMIC(CUndoMenu, CBCGPPopupMenu)

CUndoMenu::CUndoMenu() = default;

CUndoMenu::~CUndoMenu() = default;
