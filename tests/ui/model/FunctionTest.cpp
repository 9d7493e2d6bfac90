/*
 * Pins the shared contract of the four interface functions: zero, constant, linear along a segment
 * and first-order polynomial in x and y. Each is checked for its type number, values, parameter
 * list, scaling, cloning, stored bytes and conversion to the solver's own function class. The
 * parameter list serves as the common yardstick, since copies, clones and loaded objects are
 * compared through it.
 */
#include "ArchiveBytes.h"

#include "FEMBoundCondFunction.h"
#include "FEMInterfaceFunction.h"
#include "FEMInterfaceFunction1ord.h"
#include "FEMInterfaceFunctionConst.h"
#include "FEMInterfaceFunctionPolynomial1ord.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// The leading -1.0 marks what was in the vector before the call, so the lists expected from this
// helper start with it.
std::vector<double> Parameters(const CFEMInterfaceFunction& function)
{
    std::vector<double> parameters{-1.0};  // appended to, never cleared
    function.GetParameters(&parameters);
    return parameters;
}

TEST(InterfaceFunctionTest, EachKindAnswersItsTable)
{
    CFEMInterfaceFunction zero;
    CFEMInterfaceFunctionConst constant(4.5);
    CFEMInterfaceFunction1ord linear(5.0, 7.0);
    CFEMInterfaceFunctionPolynomial1ord polynomial(1.0, 2.0, 3.0);

    EXPECT_EQ(0, zero.GetType());
    EXPECT_EQ(1, constant.GetType());
    EXPECT_EQ(2, linear.GetType());
    EXPECT_EQ(3, polynomial.GetType());

    EXPECT_EQ(0.0, zero.GetValue(3.0, 4.0, 0.5));
    EXPECT_EQ(4.5, constant.GetValue(3.0, 4.0, 0.5));
    // The third argument runs from 0 to 1 between the two end values: 5 + (7 - 5) * 0.5 = 6. The
    // polynomial uses the first two instead, giving 1 + 6 + 12 = 19.
    EXPECT_EQ(6.0, linear.GetValue(3.0, 4.0, 0.5));
    EXPECT_EQ(5.0, linear.GetValue(3.0, 4.0, 0.0));
    EXPECT_EQ(7.0, linear.GetValue(3.0, 4.0, 1.0));
    EXPECT_EQ(1.0 + 2.0 * 3.0 + 3.0 * 4.0, polynomial.GetValue(3.0, 4.0, 0.5));

    // Without a position the answer is the first parameter, or 0 for the function that has none.
    EXPECT_EQ(0.0, zero.GetValue());
    EXPECT_EQ(4.5, constant.GetValue());
    EXPECT_EQ(5.0, linear.GetValue());
    EXPECT_EQ(1.0, polynomial.GetValue());

    EXPECT_EQ(std::vector<double>{-1.0}, Parameters(zero));
    EXPECT_EQ((std::vector<double>{-1.0, 4.5}), Parameters(constant));
    EXPECT_EQ((std::vector<double>{-1.0, 5.0, 7.0}), Parameters(linear));
    EXPECT_EQ((std::vector<double>{-1.0, 1.0, 2.0, 3.0}), Parameters(polynomial));
}

TEST(InterfaceFunctionTest, ScaleMultipliesEveryValue)
{
    CFEMInterfaceFunctionPolynomial1ord polynomial(1.0, 2.0, 3.0);
    polynomial.Scale(2.0);
    EXPECT_EQ((std::vector<double>{-1.0, 2.0, 4.0, 6.0}), Parameters(polynomial));
    CFEMInterfaceFunction1ord linear(5.0, 7.0);
    linear.Scale(-1.0);
    EXPECT_EQ((std::vector<double>{-1.0, -5.0, -7.0}), Parameters(linear));
    CFEMInterfaceFunctionConst constant(3.0);
    constant.Scale(0.5);
    EXPECT_EQ(1.5, constant.GetValue());
}

TEST(InterfaceFunctionTest, CloneKeepsClassAndValues)
{
    CFEMInterfaceFunctionConst constant(4.5);
    CFEMInterfaceFunction1ord linear(5.0, 7.0);
    CFEMInterfaceFunctionPolynomial1ord polynomial(1.0, 2.0, 3.0);
    CFEMInterfaceFunction zero;
    const CFEMInterfaceFunction* originals[] = {&zero, &constant, &linear, &polynomial};
    for (const CFEMInterfaceFunction* original : originals)
    {
        // Clone hands over a new object that the caller must delete. Comparing runtime classes
        // catches a copy cut down to the base class.
        std::unique_ptr<CFEMInterfaceFunction> copy(original->Clone());
        ASSERT_NE(original, copy.get());
        EXPECT_EQ(original->GetRuntimeClass(), copy->GetRuntimeClass());
        EXPECT_EQ(Parameters(*original), Parameters(*copy));
    }
}

TEST(InterfaceFunctionTest, CopyFromPointerAndFromNull)
{
    CFEMInterfaceFunction1ord linear(5.0, 7.0);
    CFEMInterfaceFunction1ord copy(&linear);
    EXPECT_EQ(Parameters(linear), Parameters(copy));
    // The cast gives the null a type, so the pointer constructor is chosen; it falls back to zero
    // coefficients.
    CFEMInterfaceFunctionPolynomial1ord fromNull(static_cast<const CFEMInterfaceFunctionPolynomial1ord*>(nullptr));
    EXPECT_EQ((std::vector<double>{-1.0, 0.0, 0.0, 0.0}), Parameters(fromNull));
}

TEST(InterfaceFunctionTest, ConvertsToTheCommonModelsFunctions)
{
    CFEMInterfaceFunction zero;
    CFEMInterfaceFunctionConst constant(4.5);
    CFEMInterfaceFunction1ord linear(5.0, 7.0);
    CFEMInterfaceFunctionPolynomial1ord polynomial(1.0, 2.0, 3.0);
    struct Case
    {
        const CFEMInterfaceFunction* function;
        int type;
        std::vector<double> parameters;
    };
    // The zero function has type 0 and no parameters on the interface side, but converts to a
    // constant, type 1, with the single parameter 0.0. The other three keep type and parameters.
    const Case cases[] = {
        {&zero, 1, {0.0}},
        {&constant, 1, {4.5}},
        {&linear, 2, {5.0, 7.0}},
        {&polynomial, 3, {1.0, 2.0, 3.0}},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CFEMBoundCondFunction> converted(c.function->ConvertToFEMFunction());
        ASSERT_TRUE(converted);
        EXPECT_EQ(c.type, converted->GetType());
        std::vector<double> parameters;
        converted->GetParameters(&parameters);
        EXPECT_EQ(c.parameters, parameters);
        EXPECT_EQ(c.function->GetValue(3.0, 4.0, 0.25), converted->GetValue(3.0, 4.0, 0.25));
    }
}

TEST(InterfaceFunctionTest, RuntimeClassesDeriveFromTheBaseFunction)
{
    const CRuntimeClass* base = RUNTIME_CLASS(CFEMInterfaceFunction);
    EXPECT_STREQ("CFEMInterfaceFunction", base->m_lpszClassName);
    // MFC writes the schema number along with a serialised class and rejects a differing one
    // unless the class is versionable, so changing it affects existing archives.
    EXPECT_EQ(1u, static_cast<unsigned>(base->m_wSchema));
    CFEMInterfaceFunctionConst constant;
    CFEMInterfaceFunction1ord linear;
    CFEMInterfaceFunctionPolynomial1ord polynomial;
    EXPECT_TRUE(constant.IsKindOf(base));
    EXPECT_TRUE(linear.IsKindOf(base));
    EXPECT_TRUE(polynomial.IsKindOf(base));
    // The classes are siblings under the base, so one kind must not pass for another.
    EXPECT_FALSE(constant.IsKindOf(RUNTIME_CLASS(CFEMInterfaceFunction1ord)));
}

TEST(InterfaceFunctionTest, StoresItsDoublesInOrder)
{
    CFEMInterfaceFunction zero;
    CFEMInterfaceFunctionConst constant(4.5);
    CFEMInterfaceFunction1ord linear(5.0, 7.0);
    CFEMInterfaceFunctionPolynomial1ord polynomial(1.0, 2.0, 3.0);
    // No type tag or count is written, and the zero function adds no bytes at all. A reader has to
    // know the class beforehand.
    EXPECT_EQ(Bytes(), StoreRecord(zero));
    EXPECT_EQ(F64(4.5), StoreRecord(constant));
    EXPECT_EQ(Cat({F64(5.0), F64(7.0)}), StoreRecord(linear));
    EXPECT_EQ(Cat({F64(1.0), F64(2.0), F64(3.0)}), StoreRecord(polynomial));

    CFEMInterfaceFunctionPolynomial1ord read;
    LoadRecord(Cat({F64(-1.0), F64(0.5), F64(8.0)}), read);
    // The first -1.0 is the marker from Parameters, the second is the loaded constant term.
    EXPECT_EQ((std::vector<double>{-1.0, -1.0, 0.5, 8.0}), Parameters(read));
}
}
