#!/usr/bin/python3
"""The include check on small trees: one include per row, the line it must print (or none)."""
import importlib.machinery
import importlib.util
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.normpath(os.path.join(HERE, "..", "..", "scripts", "check-includes"))


def load_script():
    loader = importlib.machinery.SourceFileLoader("check_includes", SCRIPT)
    spec = importlib.util.spec_from_loader("check_includes", loader)
    module = importlib.util.module_from_spec(spec)
    loader.exec_module(module)
    return module


CHECK = load_script()

# (including file, its include line, included file, expected fault text or None)
ROWS = [
    ("framework/core/Str.cpp", '#include "Wnd.h"', "framework/win/Wnd.h",
     "framework/core/Str.cpp:1: Wnd.h: framework/core does not use framework/win"),
    ("framework/win/wnd/Wnd.cpp", '#include "Str.h"', "framework/core/Str.h", None),
    ("common/FEMNode.cpp", "#include <meshgen/Gridmora.h>", "meshgen/Gridmora.h",
     "common/FEMNode.cpp:1: meshgen/Gridmora.h: common does not use meshgen"),
    ("meshgen/Front.cpp", '#include "Soltrane.h"', "solver/problem/Soltrane.h",
     "meshgen/Front.cpp:1: Soltrane.h: meshgen does not use solver/problem"),
    ("solver/tasks/Task.cpp", '#include "FEMProblem.h"', "solver/problem/FEMProblem.h",
     "solver/tasks/Task.cpp:1: FEMProblem.h: solver/tasks does not use solver/problem"),
    ("toolkit/Zelt.cpp", "#include <FEMInterfaceProjectData.h>", "ui/model/FEMInterfaceProjectData.h",
     "toolkit/Zelt.cpp:1: FEMInterfaceProjectData.h: toolkit does not use ui/model"),
    ("ui/model/Data.cpp", '#include "GeometryEditor.h"', "ui/editor/GeometryEditor.h",
     "ui/model/Data.cpp:1: GeometryEditor.h: ui/model does not use ui/editor"),
    ("ui/model/Data.cpp", '#include "Soltrane.h"', "solver/problem/Soltrane.h",
     "ui/model/Data.cpp:1: Soltrane.h: ui/model does not use solver/problem"),
    ("ui/setup/win/Page.cpp", '#include "ReportWnd.h"', "ui/report/win/ReportWnd.h",
     "ui/setup/win/Page.cpp:1: ReportWnd.h: ui/setup uses ui/report only through ui/common or ui/model"),
    ("ui/report/win/FEMInterfaceReportPlotPage.cpp", '#include "FEMInterfacePlotMainPropPage.h"',
     "ui/analysis/win/FEMInterfacePlotMainPropPage.h", None),
    ("ui/analysis/win/Dlg.cpp", '#include "MainFrm.h"', "app/shell/win/MainFrm.h",
     "ui/analysis/win/Dlg.cpp:1: MainFrm.h: ui/analysis does not use app/shell"),
    ("dxf/Reader.cpp", '#include "GeometryLine.h"', "ui/editor/GeometryLine.h", None),
    ("dxf/Reader.cpp", '#include "GeometryEditor.h"', "ui/editor/GeometryEditor.h",
     "dxf/Reader.cpp:1: GeometryEditor.h: Linnet uses the editor only through the objects it builds"),
    ("app/shell/OrvantaDocData.cpp", '#include "OGLView.h"', "app/views/OGLView.h",
     "app/shell/OrvantaDocData.cpp:1: OGLView.h: the document reaches views through its frame"),
    ("app/shell/win/OrvantaDoc.cpp", "#include <ReportObserver.h>", "app/views/ReportObserver.h",
     "app/shell/win/OrvantaDoc.cpp:1: ReportObserver.h: the document reaches views through its frame"),
    ("app/shell/win/MainFrm.cpp", '#include "OGLView.h"', "app/views/OGLView.h", None),
    ("app/views/OGLView.cpp", '#include "Observer.h"', "app/report/Observer.h", None),
    ("ui/setup/win/Page.cpp", '#include "../../../resources/SetupResource.h"', "resources/SetupResource.h",
     "ui/setup/win/Page.cpp:1: ../../../resources/SetupResource.h: include it by name (a target gives the folder)"),
    ("ui/setup/win/Page.cpp", '#include "SetupResource.h"', "resources/SetupResource.h", None),
    ("common/FEMNode.cpp", '#include "TempFolder.h"', "tests/support/TempFolder.h",
     "common/FEMNode.cpp:1: TempFolder.h: sources do not include tests"),
    ("tools/Thing.cpp", '#include "FEMNode.h"', "common/FEMNode.h",
     "tools/Thing.cpp:1: FEMNode.h: tools is not a known folder of the layering"),
    ("common/FEMNode.cpp", "#include <vector>", None, None),
]


def make_tree(root, files):
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as out:
            out.write(text)
    subprocess.run(["git", "init", "-q", root], check=True)


class CheckIncludesTest(unittest.TestCase):
    def test_each_row(self):
        for src, line, target, expected in ROWS:
            with self.subTest(src=src, line=line):
                with tempfile.TemporaryDirectory() as root:
                    files = {src: line + "\n"}
                    if target:
                        files[target] = "// header\n"
                    make_tree(root, files)
                    _, faults = CHECK.check(root)
                    self.assertEqual(faults, [expected] if expected else [])

    def test_program_reports_and_fails(self):
        with tempfile.TemporaryDirectory() as root:
            make_tree(root, {"meshgen/A.cpp": '#include "B.h"\n', "solver/tasks/B.h": "\n"})
            run = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
            self.assertEqual(run.returncode, 1)
            self.assertIn("meshgen/A.cpp:1: B.h: meshgen does not use solver/tasks", run.stdout)
            self.assertIn("check-includes: 1 include(s) against the folder layering", run.stdout)

    def test_this_tree_passes(self):
        run = subprocess.run([sys.executable, SCRIPT], capture_output=True, text=True)
        self.assertEqual(run.returncode, 0, run.stdout)


if __name__ == "__main__":
    unittest.main()
