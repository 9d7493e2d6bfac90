// Observer pair: a one-observer subject as the report window keeps it.
#include "ZeltObserver.h"
#include "ZeltSubject.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Records how often it was called and by which subject.
class CountingObserver : public CZeltObserver
{
public:
    void Update(CZeltSubject* pSubject) override
    {
        ++m_nUpdates;
        m_pLast = pSubject;
    }
    int m_nUpdates = 0;
    CZeltSubject* m_pLast = nullptr;
};

// Holds one observer by plain pointer and does not own it, so an attached observer must outlive
// the notifications or be detached first.
class SingleSubject : public CZeltSubject
{
public:
    explicit SingleSubject(bool* pDestroyed = nullptr) : m_pDestroyed(pDestroyed) {}
    ~SingleSubject() override
    {
        if (m_pDestroyed)
            *m_pDestroyed = true;
    }
    // A new observer replaces the current one without notice to it; null is ignored and cannot be
    // used to clear the slot.
    void Attach(CZeltObserver* pObserver) override
    {
        if (pObserver)
            m_pObserver = pObserver;
    }
    // Clears the slot only for the observer registered at that moment, so a replaced one cannot
    // remove its successor.
    void Detach(CZeltObserver* pObserver) override
    {
        if (pObserver == m_pObserver)
            m_pObserver = nullptr;
    }
    void Notify() override
    {
        if (m_pObserver)
            m_pObserver->Update(this);
    }

private:
    CZeltObserver* m_pObserver = nullptr;
    // Optional flag owned by the caller; it must outlive the subject, because the destructor
    // writes to it.
    bool* m_pDestroyed;
};

} // namespace

TEST(Observer, NotifyReachesTheAttachedObserverWithTheSubject)
{
    SingleSubject subject;
    CountingObserver first, second;
    // With no observer attached this has to do nothing.
    subject.Notify();
    subject.Attach(&first);
    subject.Attach(nullptr); // keeps the first
    subject.Notify();
    EXPECT_EQ(first.m_nUpdates, 1);
    EXPECT_EQ(first.m_pLast, &subject);

    subject.Attach(&second);
    subject.Detach(&first); // not the registered one: nothing changes
    subject.Notify();
    EXPECT_EQ(first.m_nUpdates, 1);
    EXPECT_EQ(second.m_nUpdates, 1);
    subject.Detach(&second);
    subject.Notify();
    EXPECT_EQ(second.m_nUpdates, 1);
}

TEST(Observer, DeletingThroughTheInterfaceRunsTheDerivedDestructor)
{
    bool destroyed = false;
    std::unique_ptr<CZeltSubject> subject(new SingleSubject(&destroyed));
    // Deletes through a base class pointer, so the flag is set only if the base destructor is
    // virtual.
    subject.reset();
    EXPECT_TRUE(destroyed);

    CountingObserver observer;
    CountingObserver copy(observer);
    // Observers can be copied both by construction and by assignment, and a copy takes the count
    // along without any update being sent.
    copy = observer;
    EXPECT_EQ(copy.m_nUpdates, 0);
}
