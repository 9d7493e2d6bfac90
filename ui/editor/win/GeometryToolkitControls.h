#pragma once

// The toolkit controls of an editor dialog or page, subclassed by id at the first exchange. Internal to the library.

#include "OrvWinDlg.h"
#include "ZeltButton.h"
#include "ZeltCheckBox.h"
#include "ZeltEdit.h"
#include "ZeltGroupBox.h"
#include "ZeltRadioButton.h"
#include "ZeltStatic.h"

#include <initializer_list>
#include <memory>
#include <vector>

class GeometryToolkitControls
{
public:
    // Radios get the radio numbers 0, 1, ... in the order given.
    void Exchange(CDataExchange* pDX, std::initializer_list<int> edits, std::initializer_list<int> statics,
                  std::initializer_list<int> radios, std::initializer_list<int> groups,
                  std::initializer_list<int> checks = {}, std::initializer_list<int> buttons = {});

private:
    // The controls are made once; each exchange subclasses those whose window is new.
    template <class TControl>
    static void Subclass(CDataExchange* pDX, std::vector<std::unique_ptr<TControl>>& controls,
                         std::initializer_list<int> ids)
    {
        size_t i = 0;
        for (int id : ids)
        {
            if (i == controls.size())
                controls.push_back(std::make_unique<TControl>());
            DDX_Control(pDX, id, *controls[i++]);
        }
    }

    std::vector<std::unique_ptr<CZeltEdit>> m_edits;
    std::vector<std::unique_ptr<CZeltStatic>> m_statics;
    std::vector<std::unique_ptr<CZeltRadioButton>> m_radios;
    std::vector<std::unique_ptr<CZeltGroupBox>> m_groups;
    std::vector<std::unique_ptr<CZeltCheckBox>> m_checks;
    std::vector<std::unique_ptr<CZeltButton>> m_buttons;
};
