/*
 * Checks component ownership, notifications, naming and loading state, then string lists and
 * collections. Labelled test components write to a shared log as they are destroyed and keep the
 * notifications they receive, so a test can free one object and read the effects elsewhere. Raw
 * pointers made with an owner are left for that owner to free; roots are freed by hand or by
 * TComponentPtr. The log outlives a single test, so a test that compares it must clear it first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Gui/Collection.h"
#include "Platform/Gui/Component.h"
#include "Platform/Gui/Strings.h"

namespace corvane {
namespace {

std::vector<std::string> gDestroyed;

class TTracked : public TComponent {
public:
    TTracked(TComponent* owner, std::string label) : TComponent(owner), label_(std::move(label)) {}
    // This body runs before the TComponent destructor, so for an owner's label to come last, its
    // owned components must be gone before its own destructor starts.
    ~TTracked() override { gDestroyed.push_back(label_); }
    std::vector<std::pair<TComponent*, TOperation>> notes;

protected:
    void Notification(TComponent* c, TOperation op) override {
        TComponent::Notification(c, op);
        // Records insertions as well as removals if the base sends them, so a test after one event
        // looks at the last entry.
        notes.emplace_back(c, op);
    }

private:
    std::string label_;
};

TEST(ComponentTest, OwnerFreesOwnedComponentsLastFirst) {
    gDestroyed.clear();
    auto* root = new TTracked(nullptr, "root");
    new TTracked(root, "a");
    auto* b = new TTracked(root, "b");
    new TTracked(b, "b1");
    EXPECT_EQ(root->ComponentCount(), 2);
    root->Free();
    // Root owns a and b, and b owns b1. Going last to first, b is taken before a, and b1 goes
    // before b itself is logged.
    EXPECT_EQ(gDestroyed, (std::vector<std::string>{"b1", "b", "a", "root"}));
}

TEST(ComponentTest, FreeingAnOwnedComponentLeavesItsOwnerAndTellsSiblings) {
    gDestroyed.clear();
    TComponentPtr<TTracked> root(new TTracked(nullptr, "root"));
    auto* a = new TTracked(root.get(), "a");
    auto* sibling = new TTracked(root.get(), "s");
    a->Free();
    EXPECT_EQ(root->ComponentCount(), 1);
    ASSERT_FALSE(sibling->notes.empty());
    // The component is already gone here; its pointer serves only as an identity to compare and
    // must not be dereferenced.
    EXPECT_EQ(sibling->notes.back().first, a);
    EXPECT_EQ(sibling->notes.back().second, opRemove);
}

TEST(ComponentTest, NamesAreUniqueAmongSiblingsIgnoringCase) {
    TComponentPtr<TComponent> root(new TComponent(nullptr));
    auto* a = new TComponent(root.get());
    a->SetName("SkinFrame");
    auto* b = new TComponent(root.get());
    EXPECT_THROW(b->SetName("skinframe"), EComponentError);
    EXPECT_THROW(b->SetName("1bad"), EComponentError);
    b->SetName("Other");
    EXPECT_EQ(root->FindComponent("SKINFRAME"), a);
    EXPECT_EQ(root->FindComponent("missing"), nullptr);
    a->SetName("");  // empty names never clash
    b->SetName("");
    EXPECT_EQ(root->FindComponent(""), nullptr);
}

TEST(ComponentTest, FreeNotificationReachesWatchersInBothDirections) {
    TComponentPtr<TTracked> skin(new TTracked(nullptr, "skin"));
    TComponentPtr<TTracked> control(new TTracked(nullptr, "control"));
    skin->FreeNotification(control.get());
    // Ownership leaves the smart pointer before the manual Free, otherwise skin would be freed a
    // second time at the end of the scope.
    TTracked* raw = skin.release();
    raw->Free();
    ASSERT_EQ(control->notes.size(), 1u);
    EXPECT_EQ(control->notes[0].first, raw);
    EXPECT_EQ(control->notes[0].second, opRemove);
}

TEST(ComponentTest, DestroyingStateIsSetWhileOwnedOnesGo) {
    // An owned component sees its owner destroying, and its owner still whole.
    struct TProbe : TComponent {
        TProbe(TComponent* owner, std::vector<std::string>* seen) : TComponent(owner), seen_(seen) {}
        ~TProbe() override { seen_->push_back(watched_->IsDestroying() ? watched_->Name() : "alive"); }
        // The owner is captured at construction, so the destructor does not depend on what Owner()
        // returns during teardown.
        TComponent* watched_ = Owner();
        std::vector<std::string>* seen_;
    };
    std::vector<std::string> seen;
    auto* root = new TComponent(nullptr);
    root->SetName("Root");
    new TProbe(root, &seen);
    EXPECT_FALSE(root->IsDestroying());
    EXPECT_FALSE(root->IsDesigning());
    root->Free();
    // The single entry "Root" shows both that the destroying state was set and that the owner's
    // name was still readable.
    EXPECT_EQ(seen, std::vector<std::string>{"Root"});
}

TEST(ComponentTest, LoadingBracketsStoredValuesAndEndsInLoaded) {
    struct TLoadable : TComponent {
        using TComponent::TComponent;
        int loaded = 0;

    protected:
        void Loaded() override { ++loaded; }
    };
    TComponentPtr<TLoadable> c(new TLoadable(nullptr));
    c->SetTag(-10000);
    EXPECT_EQ(c->Tag(), -10000);
    c->BeginLoading();
    EXPECT_TRUE(c->IsLoading());
    // ComponentState is a set of bits, so the flag is masked out instead of comparing the whole
    // value.
    EXPECT_EQ(c->ComponentState() & csLoading, csLoading);
    c->EndLoading();
    c->EndLoading();  // a second end changes nothing
    EXPECT_FALSE(c->IsLoading());
    EXPECT_EQ(c->loaded, 1);
}

TEST(StringListTest, ObjectsTravelWithTheirTextsAndSortedListsFind) {
    TStringList list;
    TObject one, two;
    list.AddObject("beta", &one);
    list.AddObject("alpha", &two);
    EXPECT_EQ(list.IndexOfObject(&two), 1);
    list.Exchange(0, 1);
    EXPECT_EQ(list.Strings(0), "alpha");
    EXPECT_EQ(list.Objects(0), &two);
    list.SetSorted(true);
    int index = -1;
    EXPECT_TRUE(list.Find("BETA", index));
    EXPECT_EQ(index, 1);
    // Add on a sorted list returns the index of the existing "alpha", 0, and the count stays at 2.
    EXPECT_EQ(list.Add("alpha"), 0);  // duplicates ignored by default
    EXPECT_EQ(list.Count(), 2);
    // A sorted list picks its own positions, so inserting at a given index throws.
    EXPECT_THROW(list.Insert(0, "x"), EComponentError);
}

TEST(StringListTest, TextAndValues) {
    TStringList list;
    list.SetText("a=1\r\nb=2\nc");
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Values("B"), "2");
    list.SetValue("a", "9");
    // Input may mix CRLF and LF, but output ends every line with CRLF, the last one included.
    EXPECT_EQ(list.Text(), "a=9\r\nb=2\r\nc\r\n");
    // Replaces the earlier contents. Quotes keep the space in one field, and a doubled quote
    // inside quotes stands for one quote character.
    list.SetCommaText("x,\"y z\",\"q\"\"\"");
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Strings(1), "y z");
    EXPECT_EQ(list.Strings(2), "q\"");
    int changes = 0;
    // Attached only now, so the edits above are not counted; the two adds inside the update
    // bracket then report once.
    list.OnChange = [&](TObject*) { ++changes; };
    list.BeginUpdate();
    list.Add("1");
    list.Add("2");
    list.EndUpdate();
    EXPECT_EQ(changes, 1);
    EXPECT_THROW(list.Strings(99), EComponentError);
}

TEST(CollectionTest, ItemsKnowTheirIndexAndChangesAreReported) {
    TCollection items(nullptr);
    int updates = 0;
    items.OnUpdate = [&](TCollection*, TCollectionItem*) { ++updates; };
    auto* a = items.Add();
    auto* b = items.Add();
    EXPECT_EQ(b->Index(), 1);
    b->SetIndex(0);
    EXPECT_EQ(a->Index(), 1);
    items.Delete(0);
    EXPECT_EQ(items.Count(), 1);
    EXPECT_EQ(items.Items(0), a);
    // Two adds, one move and one delete make four reports. The move puts b first, so deleting
    // index 0 removes b and leaves a.
    EXPECT_EQ(updates, 4);
}

}  // namespace
}  // namespace corvane
