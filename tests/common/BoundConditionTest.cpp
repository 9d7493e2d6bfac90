/*
 * Checks the boundary condition classes and the functions of x, y and t that they evaluate. A
 * function has a type code and a parameter list, enough to build it again. A condition clones the
 * functions it is given, owns those clones, and passes GetValue, GetCoef and GetValue2 on to them;
 * a quantity without a function evaluates to 0. The tests therefore delete the originals first and
 * read the copies afterwards. Results of Clone go into unique_ptr because the caller owns them.
 */
#include "FEMBoundCondFunction.h"
#include "FEMBoundCondFunction1ord.h"
#include "FEMBoundCondFunctionConst.h"
#include "FEMBoundCondFunctionPolynomial1ord.h"
#include "FEMBoundCondition.h"
#include "FEMBoundCondition1ord.h"
#include "FEMBoundCondition2ord.h"
#include "FEMBoundCondition3ord.h"
#include "FEMBoundConditionEquipotential.h"

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>
#include <vector>

// Conditions own their functions: copying one by value would share them.
static_assert(!std::is_copy_constructible<CFEMBoundCondition1ord>::value, "");
static_assert(!std::is_copy_assignable<CFEMBoundCondition1ord>::value, "");
static_assert(!std::is_copy_constructible<CFEMBoundCondition2ord>::value, "");
static_assert(!std::is_copy_assignable<CFEMBoundCondition2ord>::value, "");
static_assert(!std::is_copy_constructible<CFEMBoundCondition3ord>::value, "");
static_assert(!std::is_copy_assignable<CFEMBoundCondition3ord>::value, "");
// Copying by value is allowed here because this condition holds no functions that two copies could
// share.
static_assert(std::is_copy_constructible<CFEMBoundConditionEquipotential>::value, "");

namespace {

using FunctionPtr = std::unique_ptr<CFEMBoundCondFunction>;
using ConditionPtr = std::unique_ptr<CFEMBoundCondition>;

// Rebuilds a function from its type code and parameter list, as a reader would.
FunctionPtr Rebuild(int type, const std::vector<double>& p)
{
    // The codes are those returned by GetType, and the parameters come in constructor order. A
    // list that is too short makes at() throw, which fails the test instead of reading past the
    // end.
    switch (type)
    {
    case 1: return FunctionPtr(new CFEMBoundCondFunctionConst(p.at(0)));
    case 2: return FunctionPtr(new CFEMBoundCondFunction1ord(p.at(0), p.at(1)));
    case 3: return FunctionPtr(new CFEMBoundCondFunctionPolynomial1ord(p.at(0), p.at(1), p.at(2)));
    }
    // An unknown code gives a null pointer, which the caller has to check before use.
    return nullptr;
}

struct Sample
{
    double x, y, t;
};

// Includes the origin, negative coordinates and a t above 1, so that functions differing in just
// one argument do not look equal.
const Sample kSamples[] = {{0.0, 0.0, 0.0}, {2.0, -1.0, 0.5}, {-3.5, 4.0, 1.0}, {10.0, 0.25, 2.0}};

} // namespace

TEST(BoundCondFunction, KnownValues)
{
    CFEMBoundCondFunctionConst constant(4.25);
    CFEMBoundCondFunction1ord linear(2.0, 5.0);
    CFEMBoundCondFunctionPolynomial1ord plane(1.0, 2.0, 3.0);
    struct Case
    {
        CFEMBoundCondFunction* f;
        double x, y, t, value;
    };
    // The linear function goes from 2 at t = 0 to 5 at t = 1, so it is 2 + 3t: 3.5 at 0.5, and 8
    // at 2 because it extrapolates. The plane is 1 + 2x + 3y and ignores t: at (2, -1) it gives 1
    // + 4 - 3 = 2, at (-1, 2) it gives 1 - 2 + 6 = 5.
    const Case cases[] = {
        {&constant, 0.0, 0.0, 0.0, 4.25},
        {&constant, -7.0, 3.0, 0.9, 4.25},
        {&linear, 0.0, 0.0, 0.0, 2.0},
        {&linear, 9.0, -4.0, 0.0, 2.0},
        {&linear, 9.0, -4.0, 0.5, 3.5},
        {&linear, -1.0, 1.0, 1.0, 5.0},
        {&linear, 0.0, 0.0, 2.0, 8.0},   // not clamped
        {&linear, 0.0, 0.0, -1.0, -1.0},
        {&plane, 2.0, -1.0, 0.0, 2.0},
        {&plane, 2.0, -1.0, 0.7, 2.0},
        {&plane, 2.0, -1.0, 5.0, 2.0},
        {&plane, 0.0, 0.0, 0.3, 1.0},
        {&plane, -1.0, 2.0, 0.3, 5.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(c.f->GetValue(c.x, c.y, c.t), c.value) << c.f->GetType() << " at t " << c.t;
    EXPECT_EQ(constant.GetType(), 1);
    EXPECT_EQ(linear.GetType(), 2);
    EXPECT_EQ(plane.GetType(), 3);
}

TEST(BoundCondFunction, DefaultsAreZero)
{
    // Without arguments every parameter is 0, so the functions vanish at each sample point.
    CFEMBoundCondFunctionConst a;
    CFEMBoundCondFunction1ord b;
    CFEMBoundCondFunctionPolynomial1ord c;
    for (CFEMBoundCondFunction* f : std::vector<CFEMBoundCondFunction*>{&a, &b, &c})
        for (const Sample& s : kSamples)
            EXPECT_EQ(f->GetValue(s.x, s.y, s.t), 0.0);
}

TEST(BoundCondFunction, GetParametersAppendsInConstructorOrder)
{
    // The list starts with an entry of its own, which must survive: parameters are added at the
    // end and nothing is cleared. Callers that want one function's parameters need an empty list.
    std::vector<double> v{9.0};
    CFEMBoundCondFunction1ord(2.0, 5.0).GetParameters(&v);
    EXPECT_EQ(v, (std::vector<double>{9.0, 2.0, 5.0}));
    CFEMBoundCondFunctionConst(-1.5).GetParameters(&v);
    EXPECT_EQ(v, (std::vector<double>{9.0, 2.0, 5.0, -1.5}));
    CFEMBoundCondFunctionPolynomial1ord(1.0, 2.0, 3.0).GetParameters(&v);
    EXPECT_EQ(v, (std::vector<double>{9.0, 2.0, 5.0, -1.5, 1.0, 2.0, 3.0}));
    CFEMBoundCondFunctionConst(1.0).GetParameters(nullptr);  // no effect
}

TEST(BoundCondFunction, RebuiltFromTypeAndParameters)
{
    std::vector<FunctionPtr> originals;
    originals.emplace_back(new CFEMBoundCondFunctionConst(-2.5));
    originals.emplace_back(new CFEMBoundCondFunction1ord(2.0, 5.0));
    originals.emplace_back(new CFEMBoundCondFunctionPolynomial1ord(1.0, -2.0, 0.5));
    for (const FunctionPtr& f : originals)
    {
        std::vector<double> p;
        f->GetParameters(&p);
        // For these three functions the number of parameters happens to equal the type code. A new
        // function with another count would need this check changed.
        EXPECT_EQ(p.size(), static_cast<size_t>(f->GetType()));
        FunctionPtr g = Rebuild(f->GetType(), p);
        // Stops the test here, since the lines below dereference the result.
        ASSERT_TRUE(g);
        EXPECT_EQ(g->GetType(), f->GetType());
        for (const Sample& s : kSamples)
            EXPECT_EQ(g->GetValue(s.x, s.y, s.t), f->GetValue(s.x, s.y, s.t));
    }
}

TEST(BoundCondFunction, ClonesAndCopiesAreIndependent)
{
    // Created on the heap so that it can be deleted before its copies are read.
    auto* original = new CFEMBoundCondFunction1ord(2.0, 5.0);
    FunctionPtr clone(original->Clone());
    CFEMBoundCondFunction1ord byValue(*original);
    CFEMBoundCondFunction1ord assigned;
    assigned = *original;
    CFEMBoundCondFunction1ord fromPointer(original);
    // From here on a copy that still referred to the original would read freed memory.
    delete original;
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetType(), 2);
    // Clone, copy constructor, assignment and construction from a pointer must each carry both
    // parameters: 2 + 3 * 0.5 = 3.5.
    for (CFEMBoundCondFunction* f : std::vector<CFEMBoundCondFunction*>{clone.get(), &byValue, &assigned, &fromPointer})
        EXPECT_DOUBLE_EQ(f->GetValue(0.0, 0.0, 0.5), 3.5);

    CFEMBoundCondFunctionConst c(7.0);
    CFEMBoundCondFunctionConst c2;
    c2 = c;
    CFEMBoundCondFunctionPolynomial1ord p(1.0, 2.0, 3.0);
    CFEMBoundCondFunctionPolynomial1ord p2(p);
    FunctionPtr cc(c.Clone());
    FunctionPtr pc(p.Clone());
    EXPECT_EQ(c2.GetValue(1, 1, 1), 7.0);
    EXPECT_EQ(cc->GetValue(1, 1, 1), 7.0);
    EXPECT_EQ(p2.GetValue(2.0, -1.0, 0.0), 2.0);
    EXPECT_EQ(pc->GetValue(2.0, -1.0, 0.0), 2.0);
    EXPECT_EQ(pc->GetType(), 3);
}

TEST(BoundCondition, ConstructorsWithNullFunctionsUseZeroConstants)
{
    // A null function is replaced by a constant 0, so the condition still has a function object to
    // hand out. The cast picks the constructor that takes a function.
    CFEMBoundCondition1ord first(4, static_cast<CFEMBoundCondFunction*>(nullptr));
    CFEMBoundCondition2ord second(5, static_cast<CFEMBoundCondFunction*>(nullptr));
    CFEMBoundCondition3ord third(6, nullptr, nullptr, nullptr);
    CFEMBoundCondition* all[] = {&first, &second, &third};
    for (CFEMBoundCondition* c : all)
    {
        SCOPED_TRACE(c->GetType());
        // Checked with ASSERT because the next line calls through the pointer.
        ASSERT_NE(c->GetValueFunction(), nullptr);
        EXPECT_EQ(c->GetValueFunction()->GetType(), 1);
        for (const Sample& s : kSamples)
            EXPECT_EQ(c->GetValue(s.x, s.y, s.t), 0.0);
    }
    EXPECT_EQ(first.GetNumber(), 4);
    EXPECT_EQ(first.GetType(), 1);
    EXPECT_EQ(second.GetType(), 2);
    // The third kind replaces each of its three null functions separately.
    ASSERT_NE(third.GetCoefFunction(), nullptr);
    ASSERT_NE(third.GetValue2Function(), nullptr);
    EXPECT_EQ(third.GetCoefFunction()->GetType(), 1);
    EXPECT_EQ(third.GetValue2Function()->GetType(), 1);
    EXPECT_EQ(third.GetCoef(1.0, 2.0, 0.5), 0.0);
    EXPECT_EQ(third.GetValue2(1.0, 2.0, 0.5), 0.0);
}

TEST(BoundCondition, NumberOnlyAndValueConstructors)
{
    // A number alone is enough to get a zero constant function. This differs from the default
    // constructor, which leaves the function pointers null.
    CFEMBoundCondition1ord a(3);
    CFEMBoundCondition2ord b(8, -2.5);
    // The three values are different so that a mix-up of value, coefficient and second value would
    // show.
    CFEMBoundCondition3ord c(7, 1.0, 2.0, 3.0);
    CFEMBoundCondition3ord d(9);
    EXPECT_EQ(a.GetNumber(), 3);
    ASSERT_NE(a.GetValueFunction(), nullptr);
    EXPECT_EQ(a.GetValue(1, 2, 0.5), 0.0);
    EXPECT_EQ(b.GetNumber(), 8);
    EXPECT_EQ(b.GetType(), 2);
    EXPECT_EQ(b.GetValue(1, 2, 0.5), -2.5);
    EXPECT_EQ(b.GetValueFunction()->GetType(), 1);
    EXPECT_EQ(c.GetNumber(), 7);
    EXPECT_EQ(c.GetType(), 3);
    EXPECT_EQ(c.GetValue(5.0, 6.0, 0.1), 1.0);
    EXPECT_EQ(c.GetCoef(5.0, 6.0, 0.1), 2.0);
    EXPECT_EQ(c.GetValue2(5.0, 6.0, 0.1), 3.0);
    // All three functions exist after construction from a number, and each is a constant 0.
    for (CFEMBoundCondFunction* f : {d.GetValueFunction(), d.GetCoefFunction(), d.GetValue2Function()})
    {
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->GetType(), 1);
        EXPECT_EQ(f->GetValue(1, 1, 1), 0.0);
    }
}

TEST(BoundCondition, QuantitiesAndFunctionsOfEveryKind)
{
    CFEMBoundCondFunction1ord linear(2.0, 5.0);
    CFEMBoundCondFunctionPolynomial1ord plane(1.0, 2.0, 3.0);
    CFEMBoundCondFunctionConst constant(-4.0);
    CFEMBoundCondition1ord first(1, &linear);
    CFEMBoundCondition2ord second(2, &plane);
    CFEMBoundCondition3ord third(3, &linear, &plane, &constant);
    // Has no functions at all, so its three quantities fall back to 0.
    CFEMBoundConditionEquipotential equi(4);

    // At (2, -1), t = 0.5: the linear function gives 3.5, the plane 2.0, the constant -4.0.
    struct Case
    {
        CFEMBoundCondition* c;
        int type;
        double value, coef, value2;
        // Type codes expected from the three function getters.
        int valueType, coefType, value2Type;  // 0: no function
    };
    // The numbers given to the conditions equal their type codes, which lets one field serve both
    // checks below. The first two kinds have only a value function, so their other quantities are
    // 0. The third kind uses a different function in each place, so swapped functions would give
    // wrong values and wrong types.
    const Case cases[] = {
        {&first, 1, 3.5, 0.0, 0.0, 2, 0, 0},
        {&second, 2, 2.0, 0.0, 0.0, 3, 0, 0},
        {&third, 3, 3.5, 2.0, -4.0, 2, 3, 1},
        {&equi, 4, 0.0, 0.0, 0.0, 0, 0, 0},
    };
    // 0 can stand for a null pointer because the function codes start at 1.
    auto typeOf = [](CFEMBoundCondFunction* f) { return f ? f->GetType() : 0; };
    for (const Case& k : cases)
    {
        SCOPED_TRACE(k.type);
        EXPECT_EQ(k.c->GetType(), k.type);
        EXPECT_EQ(k.c->GetNumber(), k.type);
        EXPECT_DOUBLE_EQ(k.c->GetValue(2.0, -1.0, 0.5), k.value);
        EXPECT_DOUBLE_EQ(k.c->GetCoef(2.0, -1.0, 0.5), k.coef);
        EXPECT_DOUBLE_EQ(k.c->GetValue2(2.0, -1.0, 0.5), k.value2);
        EXPECT_EQ(typeOf(k.c->GetValueFunction()), k.valueType);
        EXPECT_EQ(typeOf(k.c->GetCoefFunction()), k.coefType);
        EXPECT_EQ(typeOf(k.c->GetValue2Function()), k.value2Type);
    }
    // x, y and t reach the function unchanged.
    EXPECT_DOUBLE_EQ(first.GetValue(0.0, 0.0, 2.0), 8.0);
    // The plane at (-1, 2) gives 1 - 2 + 6 = 5, which would differ if x and y were exchanged.
    EXPECT_DOUBLE_EQ(third.GetCoef(-1.0, 2.0, 0.0), 5.0);
}

TEST(BoundCondition, KeepsClonesOfTheGivenFunctions)
{
    auto* value = new CFEMBoundCondFunction1ord(2.0, 5.0);
    auto* coef = new CFEMBoundCondFunctionConst(0.5);
    auto* value2 = new CFEMBoundCondFunctionPolynomial1ord(1.0, 2.0, 3.0);
    CFEMBoundCondition1ord first(1, value);
    CFEMBoundCondition3ord third(2, value, coef, value2);
    // The getters return the condition's own clone, never the pointer passed in, so the caller
    // stays responsible for deleting its function.
    EXPECT_NE(first.GetValueFunction(), value);
    EXPECT_NE(third.GetValueFunction(), value);
    // Two conditions given the same function hold separate clones; sharing one would mean deleting
    // it twice.
    EXPECT_NE(third.GetValueFunction(), first.GetValueFunction());
    EXPECT_NE(third.GetCoefFunction(), coef);
    EXPECT_NE(third.GetValue2Function(), value2);
    // The conditions are evaluated only after their source functions are gone, which works only if
    // the clones are complete.
    delete value;
    delete coef;
    delete value2;
    EXPECT_DOUBLE_EQ(first.GetValue(0, 0, 0.5), 3.5);
    EXPECT_DOUBLE_EQ(third.GetValue(0, 0, 1.0), 5.0);
    EXPECT_DOUBLE_EQ(third.GetCoef(0, 0, 1.0), 0.5);
    EXPECT_DOUBLE_EQ(third.GetValue2(2.0, -1.0, 1.0), 2.0);
}

TEST(BoundCondition, ClonesOwnClonesOfTheirFunctions)
{
    CFEMBoundCondFunction1ord linear(2.0, 5.0);
    CFEMBoundCondFunctionPolynomial1ord plane(1.0, 2.0, 3.0);
    std::vector<ConditionPtr> originals;
    originals.emplace_back(new CFEMBoundCondition1ord(11, &linear));
    originals.emplace_back(new CFEMBoundCondition2ord(12, &plane));
    // The null second value becomes a constant 0 function, so this clone has three functions to
    // copy, one of them created by the condition itself.
    originals.emplace_back(new CFEMBoundCondition3ord(13, &plane, &linear, nullptr));
    originals.emplace_back(new CFEMBoundConditionEquipotential(14));
    for (ConditionPtr& original : originals)
    {
        SCOPED_TRACE(original->GetType());
        ConditionPtr clone(original->Clone());
        ASSERT_TRUE(clone);
        EXPECT_EQ(clone->GetType(), original->GetType());
        EXPECT_EQ(clone->GetNumber(), original->GetNumber());
        // Same order in both arrays, so that each function is compared with its counterpart in the
        // clone.
        CFEMBoundCondFunction* mine[] = {original->GetValueFunction(), original->GetCoefFunction(),
                                         original->GetValue2Function()};
        CFEMBoundCondFunction* theirs[] = {clone->GetValueFunction(), clone->GetCoefFunction(),
                                           clone->GetValue2Function()};
        for (int i = 0; i < 3; ++i)
        {
            // A missing function must stay missing in the clone, and an existing one must not get
            // lost.
            EXPECT_EQ(mine[i] == nullptr, theirs[i] == nullptr);
            if (mine[i])
            {
                // Equal type but a different address: a deep copy, which lets both conditions
                // delete their functions independently.
                EXPECT_NE(mine[i], theirs[i]);
                EXPECT_EQ(mine[i]->GetType(), theirs[i]->GetType());
            }
        }
        // Values are recorded while the original still exists, because it is destroyed before the
        // clone is evaluated.
        std::vector<double> expected;
        for (const Sample& s : kSamples)
        {
            expected.push_back(original->GetValue(s.x, s.y, s.t));
            expected.push_back(original->GetCoef(s.x, s.y, s.t));
            expected.push_back(original->GetValue2(s.x, s.y, s.t));
        }
        const int number = 100;
        clone->SetNumber(number);
        // The originals are numbered 11 to 14, so a 100 here would mean that the number is shared
        // with the clone.
        EXPECT_NE(original->GetNumber(), 100);
        // Destroys the original with its functions; the clone has to manage with its own.
        original.reset();  // the clone outlives its original
        std::vector<double> got;
        for (const Sample& s : kSamples)
        {
            got.push_back(clone->GetValue(s.x, s.y, s.t));
            got.push_back(clone->GetCoef(s.x, s.y, s.t));
            got.push_back(clone->GetValue2(s.x, s.y, s.t));
        }
        // Compares all twelve values, three for each of the four samples, without tolerance.
        EXPECT_EQ(got, expected);
    }
}

TEST(BoundCondition, DefaultConditionsHoldNoFunctionsAndEvaluateAsZero)
{
    // Unlike the constructors that take a number, these create no functions. The evaluating
    // methods must therefore cope with null pointers and return 0.
    std::vector<ConditionPtr> defaults;
    defaults.emplace_back(new CFEMBoundCondition1ord);
    defaults.emplace_back(new CFEMBoundCondition2ord);
    defaults.emplace_back(new CFEMBoundCondition3ord);
    defaults.emplace_back(new CFEMBoundConditionEquipotential);
    // Has to follow the order in which the conditions are added above.
    const int types[] = {1, 2, 3, 4};
    for (size_t i = 0; i < defaults.size(); ++i)
    {
        // Cloning must also accept null functions and keep them null, not replace them by zero
        // constants.
        ConditionPtr clone(defaults[i]->Clone());
        for (CFEMBoundCondition* c : {defaults[i].get(), clone.get()})
        {
            EXPECT_EQ(c->GetType(), types[i]);
            EXPECT_EQ(c->GetNumber(), 0);
            EXPECT_EQ(c->GetValueFunction(), nullptr);
            EXPECT_EQ(c->GetCoefFunction(), nullptr);
            EXPECT_EQ(c->GetValue2Function(), nullptr);
            EXPECT_EQ(c->GetValue(1.0, 2.0, 0.5), 0.0);
            EXPECT_EQ(c->GetCoef(1.0, 2.0, 0.5), 0.0);
            EXPECT_EQ(c->GetValue2(1.0, 2.0, 0.5), 0.0);
        }
    }
    // Deleting them (null functions) is clean.
}

TEST(BoundCondition, PointerCopiesAndNumbers)
{
    CFEMBoundCondFunctionConst v(1.25);
    CFEMBoundCondition1ord first(21, &v);
    // Construction from a pointer is the deep copy for classes whose copy constructor is deleted:
    // it takes over the number and clones the function.
    CFEMBoundCondition1ord copy(&first);
    EXPECT_EQ(copy.GetNumber(), 21);
    EXPECT_EQ(copy.GetType(), 1);
    EXPECT_NE(copy.GetValueFunction(), first.GetValueFunction());
    EXPECT_EQ(copy.GetValue(0, 0, 0), 1.25);

    // A null source acts like the default constructor: number 0, no function, but the right type
    // code. The cast picks the pointer constructor.
    CFEMBoundCondition1ord fromNull(static_cast<CFEMBoundCondition1ord*>(nullptr));
    EXPECT_EQ(fromNull.GetNumber(), 0);
    EXPECT_EQ(fromNull.GetType(), 1);
    EXPECT_EQ(fromNull.GetValueFunction(), nullptr);
    CFEMBoundCondition3ord third3(static_cast<CFEMBoundCondition3ord*>(nullptr));
    EXPECT_EQ(third3.GetType(), 3);

    // A variable is passed so that the test can also see that SetNumber leaves its argument
    // unchanged.
    int n = 42;
    copy.SetNumber(n);
    EXPECT_EQ(copy.GetNumber(), 42);
    EXPECT_EQ(n, 42);
    // Renumbering the copy does not reach the condition it was made from.
    EXPECT_EQ(first.GetNumber(), 21);

    // This condition supports copy construction, assignment and construction from a pointer, and
    // each must carry the number 5 over.
    CFEMBoundConditionEquipotential e(5);
    CFEMBoundConditionEquipotential e2(e);
    CFEMBoundConditionEquipotential e3;
    e3 = e;
    CFEMBoundConditionEquipotential e4(&e);
    // Pointers to const, so GetNumber and GetType must remain callable on constant objects.
    for (const CFEMBoundConditionEquipotential* c : {&e2, &e3, &e4})
    {
        EXPECT_EQ(c->GetNumber(), 5);
        EXPECT_EQ(c->GetType(), 4);
    }
}
