#pragma once
// A list of items that the collection owns and that know their index, as the
// controls' item collections (office list items, PNG images) are.

#include <functional>
#include <memory>
#include <vector>

#include "Platform/Gui/Object.h"

namespace corvane {

class TCollection;

class TCollectionItem : public TObject {
public:
    explicit TCollectionItem(TCollection* collection) : collection_(collection) {}
    TCollection* Collection() const { return collection_; }
    int Index() const;
    void SetIndex(int index);
    int ID() const { return id_; }

protected:
    // Tells the collection that this item changed (its Update runs).
    void Changed();

private:
    friend class TCollection;
    TCollection* collection_;
    int id_ = 0;
};

class TCollection : public TObject {
public:
    using TItemFactory = std::function<std::unique_ptr<TCollectionItem>(TCollection*)>;
    explicit TCollection(TItemFactory factory);
    ~TCollection() override;

    TCollectionItem* Add();
    TCollectionItem* Insert(int index);
    int Count() const { return static_cast<int>(items_.size()); }
    TCollectionItem* Items(int index) const;
    void Delete(int index);
    void Clear();
    TCollectionItem* FindItemID(int id) const;
    void BeginUpdate() { ++updateCount_; }
    void EndUpdate();

    // Raised after a change; the item is null when many items changed.
    std::function<void(TCollection*, TCollectionItem*)> OnUpdate;

protected:
    virtual void Update(TCollectionItem* item);

private:
    friend class TCollectionItem;
    void Changed(TCollectionItem* item);

    TItemFactory factory_;
    std::vector<std::unique_ptr<TCollectionItem>> items_;
    int nextId_ = 0;
    int updateCount_ = 0;
};

}  // namespace corvane
