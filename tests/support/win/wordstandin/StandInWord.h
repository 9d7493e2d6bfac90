#pragma once
// The stand-in's Word: the members it answers per object kind with the
// argument types it insists on, the call log, the document and the faults.
#include "StandInDocument.h"
#include "StandInObject.h"

#include <string>
#include <vector>

class StandInWord
{
public:
    enum Fault
    {
        noFault = 0,
        // Word before 2002: the sixteen-argument SaveAs does not exist.
        noSaveAs16 = 1,
        // The n-th call (counted from 1 since the reset) raises an exception.
        failAtCall = 2
    };

    static StandInWord& Instance();
    void Reset(int fault, int n);
    // A new application object: a fresh Word without documents.
    StandInObject* Start();

    HRESULT Invoke(StandInObject& object, DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result,
                   EXCEPINFO* info, UINT* argError);

    std::string Log() const;
    std::string Dump() const { return m_document.Dump(); }

private:
    StandInWord();
    HRESULT Handle(StandInObject& object, DISPID id, const std::vector<VARIANT>& args, VARIANT* result,
                   EXCEPINFO* info);
    StandInParagraph* ParagraphOf(const StandInObject& object);
    HRESULT Raise(EXCEPINFO* info, const std::string& text);

    std::vector<std::string> m_log;
    StandInDocument m_document;
    int m_fault, m_failAt, m_calls;
    bool m_started, m_hasDocument, m_quit, m_visible;
};
