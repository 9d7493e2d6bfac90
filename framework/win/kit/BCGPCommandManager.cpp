/*
 * GetCmdMgr hands out one shared map from command id to toolbar image index; id 0 and negative
 * images are ignored, so -1 stays free to mean that none was found.
 */
#include "kit/BCGPCommandManager.h"

CBCGPCommandManager::CBCGPCommandManager() = default;
CBCGPCommandManager::~CBCGPCommandManager() = default;

void CBCGPCommandManager::SetCmdImage(UINT uiCmd, int iImage)
{
    if (uiCmd != 0 && iImage >= 0)
        m_images[uiCmd] = iImage;
}

int CBCGPCommandManager::GetCmdImage(UINT uiCmd) const
{
    const auto found = m_images.find(uiCmd);
    return found == m_images.end() ? -1 : found->second;
}

void CBCGPCommandManager::ClearAllCmdImages()
{
    m_images.clear();
}

CBCGPCommandManager* GetCmdMgr()
{
    static CBCGPCommandManager manager;
    return &manager;
}
