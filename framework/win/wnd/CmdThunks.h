/*
 * Turns the generic member pointer of a map row back into a typed call on a command target. A row
 * keeps one of these thunks beside its handler, and the dispatching code calls the thunk with an
 * AFX_CALL, from which the id, the pExtra pointer and the result slot are taken.
 */
#pragma once
// Calls of command and notification handlers (included by CmdTarget.h).

// Thunks: the member pointer is cast back to its exact type and called.
namespace AfxThunks {

template <class T> inline T Fn(AFX_PMSG pfn) { return AfxPmsgCast<T>(pfn); }

// The letters after P_ give the return type and then the parameters.
typedef void (CCmdTarget::*P_v_v)();
typedef BOOL (CCmdTarget::*P_b_v)();
typedef void (CCmdTarget::*P_v_u)(UINT);
typedef BOOL (CCmdTarget::*P_b_u)(UINT);
typedef void (CCmdTarget::*P_v_ui)(CCmdUI*);
typedef void (CCmdTarget::*P_v_nm)(NMHDR*, LRESULT*);
typedef BOOL (CCmdTarget::*P_b_nm)(NMHDR*, LRESULT*);
typedef void (CCmdTarget::*P_v_u_nm)(UINT, NMHDR*, LRESULT*);
typedef BOOL (CCmdTarget::*P_b_u_nm)(UINT, NMHDR*, LRESULT*);

// A void handler cannot decline, so its thunk returns TRUE; the b_ thunks pass on the handler's
// own answer.
inline BOOL v_v(CCmdTarget* t, AFX_PMSG f, AFX_CALL&) { (t->*Fn<P_v_v>(f))(); return TRUE; }
inline BOOL b_v(CCmdTarget* t, AFX_PMSG f, AFX_CALL&) { return (t->*Fn<P_b_v>(f))(); }
inline BOOL v_u(CCmdTarget* t, AFX_PMSG f, AFX_CALL& c) { (t->*Fn<P_v_u>(f))(c.nID); return TRUE; }
inline BOOL b_u(CCmdTarget* t, AFX_PMSG f, AFX_CALL& c) { return (t->*Fn<P_b_u>(f))(c.nID); }
inline BOOL v_ui(CCmdTarget* t, AFX_PMSG f, AFX_CALL& c) { (t->*Fn<P_v_ui>(f))(static_cast<CCmdUI*>(c.pExtra)); return TRUE; }
// pExtra has to be the NMHDR itself here, since the cast is unchecked.
inline BOOL v_nm(CCmdTarget* t, AFX_PMSG f, AFX_CALL& c) { (t->*Fn<P_v_nm>(f))(static_cast<NMHDR*>(c.pExtra), &c.result); return TRUE; }
inline BOOL b_nm(CCmdTarget* t, AFX_PMSG f, AFX_CALL& c) { return (t->*Fn<P_b_nm>(f))(static_cast<NMHDR*>(c.pExtra), &c.result); }
inline BOOL v_u_nm(CCmdTarget* t, AFX_PMSG f, AFX_CALL& c) { (t->*Fn<P_v_u_nm>(f))(c.nID, static_cast<NMHDR*>(c.pExtra), &c.result); return TRUE; }
inline BOOL b_u_nm(CCmdTarget* t, AFX_PMSG f, AFX_CALL& c) { return (t->*Fn<P_b_u_nm>(f))(c.nID, static_cast<NMHDR*>(c.pExtra), &c.result); }

} // namespace AfxThunks
