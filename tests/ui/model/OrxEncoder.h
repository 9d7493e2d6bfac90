#pragma once

// Project bodies written byte by byte as the framework archive lays them out, without the
// project's own writer: for files the writer would not have made, and to read the
// stored format back against.

#include "ArchiveBytes.h"

#include <map>
#include <string>
#include <vector>

// The settings sections of a default project in the 1.3 layout, with a task kind.
inline Bytes DefaultSettings13(int taskType = 1)
{
    Bytes bytes = Cat({Str("a"), Str(""), I32(1700000000), I32(1700000000)});                  // project
    Append(bytes, Cat({I32(taskType), I32(2)}));                                                // task
    Append(bytes, Cat({I32(0), I32(0), I32(0), I32(2), I32(3), I32(1), I32(3), I32(0), I32(3)}));  // units
    Append(bytes, Cat({I32(1), I32(10000), F64(1e-8), I32(0), I32(20000), I32(20), F64(10.0)}));     // solver
    Append(bytes, Cat({I32(0), I32(10000), F64(1.5), F64(2.0), I32(0)}));                            // mesh
    Append(bytes, Cat({I32(1), I32(0), I32(0), I32(0), I32(0), I32(1), I32(1), I32(1), F64(50.0)}));   // contour
    Append(bytes, Cat({I32(0), I32(0), I32(0), I32(0), I32(0), I32(0), I32(0), I32(0), I32(0)}));      // map, lines
    Append(bytes, Cat({I32(0), I32(0), I32(0), I32(0), I32(0), I32(0)}));                              // line plot
    Append(bytes, Cat({I32(0), I32(1), I32(3), I32(0), I32(10), F64(0.0), I32(0), I32(0), I32(0), I32(1), I32(0),
                       U16(0), U16(0), I32(0), I32(0), Str(""), I32(1), I32(63), I32(1), I32(510)}));  // field lines
    Append(bytes, Cat({I32(0), Str(""), I32(0)}));                                                      // capacitance
    return bytes;
}

// Tagged objects of one archive: a class seen for the first time is written with its
// name and takes the next index, as does every object; a class seen before by index.
class OrxObjectTags
{
public:
    Bytes Tag(const std::string& className)
    {
        Bytes bytes;
        auto known = m_classes.find(className);
        if (known != m_classes.end())
            bytes = U16(0x8000u | known->second);
        else
        {
            bytes = NewClass(className);
            m_classes[className] = m_next++;
        }
        ++m_next;
        return bytes;
    }

private:
    std::map<std::string, unsigned> m_classes;
    unsigned m_next = 1;
};

struct OrxBound
{
    int number;
    int curve;
    std::string label;
    int kind;
    double value;
};

struct OrxSubdomain
{
    int number;
    std::string label;
    std::string material;
    int kind;
    double eps;
    double mu;
};

struct OrxMaterial
{
    std::string name;
    double eps;
    double mu;
};

inline Bytes ConstFunction(OrxObjectTags& tags, double value)
{
    return Cat({tags.Tag("CFEMInterfaceFunctionConst"), F64(value)});
}

// Number, curve, label, kind, length, area, then the four value functions (first-order
// value, second-order value, third-order value, third-order coefficient), all constant.
inline Bytes BoundRecord(OrxObjectTags& tags, const OrxBound& b)
{
    Bytes bytes = Cat({tags.Tag("CFEMInterfaceBoundCondData"), I32(b.number), I32(b.curve), Str(b.label), I32(b.kind),
                       F64(0.0), F64(0.0)});
    Append(bytes, ConstFunction(tags, b.value));
    for (int i = 0; i < 3; ++i)
        Append(bytes, ConstFunction(tags, 0.0));
    return bytes;
}

// Number, label, material, kind and the nine values: eps, mu, sigma 0, lambda 1, then zeros.
inline Bytes SubdomainRecord(OrxObjectTags& tags, const OrxSubdomain& s)
{
    return Cat({tags.Tag("CFEMInterfaceSubdomainData"), I32(s.number), Str(s.label), Str(s.material), I32(s.kind),
                F64(s.eps), F64(s.mu), F64(0.0), F64(1.0), F64(0.0), F64(0.0), F64(0.0), F64(0.0), F64(0.0)});
}

inline Bytes MaterialRecord(OrxObjectTags& tags, const OrxMaterial& m)
{
    return Cat({tags.Tag("CFEMInterfaceMaterialData"), Str(m.name), F64(m.eps), F64(m.mu), F64(0.0), F64(1.0)});
}

// The five counted lists: segment boundaries, curve subdomains, materials, named
// boundaries, named subdomains.
struct OrxLists
{
    std::vector<OrxBound> bounds;
    std::vector<OrxSubdomain> subdomains;
    std::vector<OrxMaterial> materials;
    std::vector<OrxBound> namedBounds;
    std::vector<OrxSubdomain> namedSubdomains;

    Bytes Encode() const
    {
        OrxObjectTags tags;
        Bytes bytes = I32(static_cast<std::int64_t>(bounds.size()));
        for (const OrxBound& b : bounds)
            Append(bytes, BoundRecord(tags, b));
        Append(bytes, I32(static_cast<std::int64_t>(subdomains.size())));
        for (const OrxSubdomain& s : subdomains)
            Append(bytes, SubdomainRecord(tags, s));
        Append(bytes, I32(static_cast<std::int64_t>(materials.size())));
        for (const OrxMaterial& m : materials)
            Append(bytes, MaterialRecord(tags, m));
        Append(bytes, I32(static_cast<std::int64_t>(namedBounds.size())));
        for (const OrxBound& b : namedBounds)
            Append(bytes, BoundRecord(tags, b));
        Append(bytes, I32(static_cast<std::int64_t>(namedSubdomains.size())));
        for (const OrxSubdomain& s : namedSubdomains)
            Append(bytes, SubdomainRecord(tags, s));
        return bytes;
    }
};

// Two circles of two arcs each about the origin, radii b (curve 1, nodes 1-4, segments
// 1 and 2) and a (curve 2 inside curve 1, nodes 5-8, segments 3 and 4). The inner
// curve's segments can be given in place of 3 and 4.
inline Bytes CoaxGeometry(double a, double b, int inner1 = 3, int inner2 = 4)
{
    Bytes bytes = I32(8);
    const double radii[2] = {b, a};
    for (int c = 0; c < 2; ++c)
    {
        const double r = radii[c];
        const double xy[4][2] = {{r, 0}, {0, r}, {-r, 0}, {0, -r}};
        for (int i = 0; i < 4; ++i)
            Append(bytes, Cat({I32(4 * c + i + 1), F64(xy[i][0]), F64(xy[i][1])}));
    }
    Append(bytes, I32(4));
    for (int c = 0; c < 2; ++c)
    {
        const int n = 4 * c;
        Append(bytes, Cat({I32(2 * c + 1), I32(2), I32(3), I32(n + 1), I32(n + 2), I32(n + 3)}));
        Append(bytes, Cat({I32(2 * c + 2), I32(2), I32(3), I32(n + 3), I32(n + 4), I32(n + 1)}));
    }
    Append(bytes, I32(2));
    Append(bytes, Cat({I32(1), I32(4), I32(1), I32(2), I32(3), I32(4), I32(2), I32(1), I32(2), I32(0), I32(0),
                       I32(0), I32(0)}));
    Append(bytes, Cat({I32(2), I32(4), I32(5), I32(6), I32(7), I32(8), I32(2), I32(inner1), I32(inner2), I32(0),
                       I32(0), I32(0), I32(1)}));
    return bytes;
}

// The coaxial line's records: inner conductor (segments 3, 4) at "HV" 1 V, outer
// (segments 1, 2) at "Ground" 0 V, the gap (curve 1) "Gap" of "Oil" with eps, the
// inner curve a conductor.
inline OrxLists CoaxLists(double eps)
{
    OrxLists lists;
    lists.bounds = {{1, 1, "Ground", 1, 0.0}, {2, 1, "Ground", 1, 0.0}, {3, 2, "HV", 1, 1.0}, {4, 2, "HV", 1, 1.0}};
    lists.subdomains = {{1, "Gap", "Oil", 1, eps, 1.0}, {2, "", "", 0, 1.0, 1.0}};
    lists.materials = {{"Oil", eps, 1.0}};
    lists.namedBounds = {{0, 0, "HV", 1, 1.0}, {0, 0, "Ground", 1, 0.0}};
    lists.namedSubdomains = {{0, "Gap", "Oil", 1, eps, 1.0}};
    return lists;
}
