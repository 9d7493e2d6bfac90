#pragma once

#include <string>
#include <vector>

// Test doubles that record their destruction: Counted<Base, Tag> behaves as Base and
// appends its tag to a shared log when it is destroyed through Base's virtual destructor.
inline std::vector<std::string>& DestructionLog()
{
    static std::vector<std::string> log;
    return log;
}

inline int DestroyedCount(const std::string& tag)
{
    int count = 0;
    for (const std::string& entry : DestructionLog())
        if (entry == tag)
            ++count;
    return count;
}

template <class Base>
class Counted : public Base
{
public:
    template <class... Args>
    explicit Counted(const char* tag, Args&&... args) : Base(static_cast<Args&&>(args)...), m_tag(tag)
    {
    }
    ~Counted() override { DestructionLog().push_back(m_tag); }

private:
    std::string m_tag;
};
