/*
 * Checks run-time class information: names, sizes, inheritance, checked downcasts and making
 * objects by name. A small family of classes covers the cases that matter for creation: abstract,
 * ordinary, with a private constructor, and without a default constructor. The last test loads a
 * library to show that its classes can be found by name only while it is loaded.
 */
#include "platform/base/CObject.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <memory>

namespace {

class CShape : public CObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    virtual int Corners() const = 0;
};

class CSquare : public CShape {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    int Corners() const override { return 4; }
};

class CHiddenSquare : public CSquare {
    CHiddenSquare() = default;
    // The default constructor is private, so creation by name works only through this friendship.
    friend struct ObjectFactory<CHiddenSquare>;

public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
};

// Without a default constructor it can be described and cast to, but not made by name.
class CFixedShape : public CShape {
public:
    static const CRuntimeClass runtimeClass;
    explicit CFixedShape(int corners)
        : m_corners(corners) {}
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    int Corners() const override { return m_corners; }

private:
    int m_corners;
};

// The 2 is the schema number, read back through m_wSchema.
const CRuntimeClass CShape::runtimeClass = RuntimeClassFor<CShape, CObject>("CShape", 2);
const CRuntimeClass CSquare::runtimeClass = RuntimeClassFor<CSquare, CShape>("CSquare");
const CRuntimeClass CHiddenSquare::runtimeClass = RuntimeClassFor<CHiddenSquare, CSquare>("CHiddenSquare");
const CRuntimeClass CFixedShape::runtimeClass = RuntimeClassFor<CFixedShape, CShape>("CFixedShape");

TEST(RuntimeClass, DescribesTheClassAndItsBases) {
    const CRuntimeClass* square = RuntimeClassOf<CSquare>();
    EXPECT_STREQ(square->m_lpszClassName, "CSquare");
    EXPECT_EQ(square->m_nObjectSize, static_cast<int>(sizeof(CSquare)));
    EXPECT_EQ(RuntimeClassOf<CShape>()->m_wSchema, 2u);
    EXPECT_TRUE(square->IsDerivedFrom(RuntimeClassOf<CObject>()));
    EXPECT_FALSE(RuntimeClassOf<CShape>()->IsDerivedFrom(square));

    const CSquare object;
    const CObject& asObject = object;
    EXPECT_TRUE(asObject.IsKindOf(RuntimeClassOf<CShape>()));
    EXPECT_FALSE(asObject.IsKindOf(RuntimeClassOf<CFixedShape>()));
    // A successful downcast gives the same object's address; a class the object does not derive
    // from gives null.
    EXPECT_EQ(DynamicDowncast<CShape>(&asObject), &object);
    EXPECT_EQ(DynamicDowncast<CFixedShape>(&asObject), nullptr);
}

TEST(RuntimeClass, CreatesObjectsByNameWhenTheyCanBeMade) {
    // The caller owns what CreateObject returns, hence the unique_ptr.
    const std::unique_ptr<CObject> square(CRuntimeClass::CreateObject("CSquare"));
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(DynamicDowncast<CShape>(square.get())->Corners(), 4);

    const std::unique_ptr<CObject> hidden(CRuntimeClass::CreateObject("CHiddenSquare"));
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(hidden->GetRuntimeClass(), RuntimeClassOf<CHiddenSquare>());

    // Null results cover an abstract class, a class without a default constructor, a name in the
    // wrong case and an unknown name.
    EXPECT_EQ(CRuntimeClass::CreateObject("CShape"), nullptr);
    EXPECT_EQ(CRuntimeClass::CreateObject("CFixedShape"), nullptr);
    EXPECT_EQ(CRuntimeClass::CreateObject("csquare"), nullptr);
    EXPECT_EQ(CRuntimeClass::CreateObject("NoSuchClass"), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName(nullptr), nullptr);
}

TEST(RuntimeClass, ClassesOfALibraryComeAndGoWithIt) {
    // Must be absent beforehand, or finding it later would not prove that loading registered it.
    ASSERT_EQ(CRuntimeClass::FromName("CPluginGadget"), nullptr);
    void* library = dlopen(RUNTIME_PLUGIN_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();

    const CRuntimeClass* gadget = CRuntimeClass::FromName("CPluginGadget");
    ASSERT_NE(gadget, nullptr);
    EXPECT_TRUE(gadget->IsDerivedFrom(RuntimeClassOf<CObject>()));
    std::unique_ptr<CObject> made(CRuntimeClass::CreateObject("CPluginGadget"));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetRuntimeClass(), gadget);

    // The object's destructor and virtual table live in the library, so it has to go before
    // dlclose.
    made.reset();
    ASSERT_EQ(dlclose(library), 0);
    EXPECT_EQ(CRuntimeClass::FromName("CPluginGadget"), nullptr);
}

} // namespace
