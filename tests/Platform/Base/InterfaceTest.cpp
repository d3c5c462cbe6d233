/*
 * Tests reference counting and the lookup of interfaces by GUID, using one object that implements
 * two interfaces. The object reports its destruction through a flag, so the test can tell when the
 * last reference is gone.
 */
#include "Platform/Base/Interface.h"

#include <gtest/gtest.h>

using namespace corvane;

namespace {

class IFirst : public IInterface {
public:
    static constexpr TGUID IID = GuidFromText("{8B0E3918-5139-48DA-BF40-BA95ADCE5964}");
    virtual int First() = 0;
};

class ISecond : public IInterface {
public:
    static constexpr TGUID IID = GuidFromText("{55FCF8AA-526A-44C2-9AD1-040E07D68A2A}");
    virtual int Second() = 0;
};

class Both final : public TInterfacedObject<IFirst, ISecond> {
public:
    // The flag is only borrowed and must outlive the object; the test declares it outside the
    // block that holds the references.
    explicit Both(bool* destroyed) : destroyed_(destroyed) {}
    ~Both() override { *destroyed_ = true; }
    int First() override { return 1; }
    int Second() override { return 2; }

private:
    bool* destroyed_;
};

}  // namespace

TEST(Interface, GuidParsesItsText) {
    constexpr TGUID g = GuidFromText("{8B0E3918-5139-48DA-BF40-BA95ADCE5964}");
    EXPECT_EQ(g.D1, 0x8B0E3918u);
    EXPECT_EQ(g.D2, 0x5139u);
    EXPECT_EQ(g.D3, 0x48DAu);
    // The last eight bytes keep the order of the text, across the dash: BF 40, then BA 95 AD CE 59
    // 64.
    EXPECT_EQ(g.D4[0], 0xBF);
    EXPECT_EQ(g.D4[7], 0x64);
    EXPECT_FALSE(g == IInterface::IID);
}

TEST(Interface, ReferencesKeepTheObjectAliveAndQueryFindsEachInterface) {
    bool destroyed = false;
    {
        TInterfacePtr<IFirst> first(new Both(&destroyed));
        auto second = TInterfacePtr<ISecond>::Query(first.Get());
        ASSERT_TRUE(second);
        EXPECT_EQ(second->Second(), 2);
        // From here second alone keeps the object alive, though it was reached through the other
        // interface: both share one count.
        first.Reset();
        EXPECT_FALSE(destroyed);
        auto again = TInterfacePtr<IFirst>::Query(second.Get());
        EXPECT_EQ(again->First(), 1);
        // Starts as a non-null value, so the null check below proves that a failed query clears
        // the result.
        void* none = reinterpret_cast<void*>(1);
        EXPECT_EQ(second->QueryInterface(GuidFromText("{00000000-0000-0000-0000-000000000001}"), &none),
                  E_NOINTERFACE);
        EXPECT_EQ(none, nullptr);
    }
    EXPECT_TRUE(destroyed);
}
