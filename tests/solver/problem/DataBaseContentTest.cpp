// A results file whose solved flag names a task that stores no solution.

#include "FEMDataBase.h"

#include "DataBaseTestModels.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

// Both rounds write the same file except for the solved flag. With the flag set the load is
// refused with code 9 and the empty problem stays empty; without it the same content loads with an
// unsolved task, which is state 3.
TEST(DataBaseContentTest, SolvedFlagNeedsATaskThatStoresItsSolution)
{
    TempFolder folder;
    std::unique_ptr<CFEMProblem> model = MakeEmptyProblem(folder.File("c.prj"));
    FillTinyProblem(*model);
    for (unsigned char solved : {0, 1})
    {
        SCOPED_TRACE(static_cast<int>(solved));
        OrzFile f = TinyFile(*model);
        // The complex-valued test task keeps no results block.
        f.SetSettings(model->m_GlobalUnits, model->m_SolverData, model->m_MeshData, 2, 1, 1, solved);
        f.taskFlag = 1;
        // Kind 4 is recorded without filling taskBlock here, so a set solved flag has no solution
        // behind it.
        f.taskKind = 4;
        f.taskPresent = true;
        WriteAll(folder.File("c.orz"), f.Encode());

        std::unique_ptr<CFEMProblem> p = MakeEmptyProblem(folder.File("c.prj"));
        if (solved)
        {
            EXPECT_EQ(9, p->LoadFromDB());
            EXPECT_EQ(0u, p->GetProblemState());
            EXPECT_TRUE(p->m_Elements.empty());
            EXPECT_EQ(nullptr, p->m_pTask);
        }
        else
        {
            EXPECT_EQ(0, p->LoadFromDB());
            EXPECT_EQ(3u, p->GetProblemState());
            EXPECT_EQ(1u, p->m_Elements.size());
        }
    }
}
