#pragma once
// Lists of texts, each with an optional attached object, as the controls'
// Items and Lines are. Texts are UTF-8; Text joins lines with CRLF.

#include <string>
#include <vector>

#include "Platform/Gui/Object.h"
#include "Platform/Gui/Types.h"

namespace corvane {

class TStrings : public TObject {
public:
    virtual int Count() const = 0;
    virtual std::string Get(int index) const = 0;
    virtual void Put(int index, const std::string& text) = 0;
    virtual TObject* GetObject(int index) const = 0;
    virtual void PutObject(int index, TObject* object) = 0;
    virtual void InsertObject(int index, const std::string& text, TObject* object) = 0;
    virtual void Delete(int index) = 0;
    virtual void Clear() = 0;

    std::string operator[](int index) const { return Get(index); }
    std::string Strings(int index) const { return Get(index); }
    TObject* Objects(int index) const { return GetObject(index); }
    void Insert(int index, const std::string& text) { InsertObject(index, text, nullptr); }
    virtual int Add(const std::string& text) { return AddObject(text, nullptr); }
    virtual int AddObject(const std::string& text, TObject* object);
    void AddStrings(const TStrings& other);
    void Assign(const TStrings& other);
    virtual int IndexOf(const std::string& text) const;
    int IndexOfObject(const TObject* object) const;
    int IndexOfName(const std::string& name) const;
    void Move(int from, int to);
    void Exchange(int a, int b);

    // "Name=Value" lines.
    std::string Names(int index) const;
    std::string Values(const std::string& name) const;
    void SetValue(const std::string& name, const std::string& value);

    // Lines joined with CRLF (each line followed by one); setting splits at
    // CR, LF or CRLF.
    std::string Text() const;
    void SetText(const std::string& text);
    std::string CommaText() const;
    void SetCommaText(const std::string& text);

    void BeginUpdate() { ++updateCount_; }
    void EndUpdate();
    bool Updating() const { return updateCount_ > 0; }

    TNotifyEvent OnChange;

protected:
    void Changed();

private:
    int updateCount_ = 0;
    bool changedWhileUpdating_ = false;
};

enum TDuplicates { dupIgnore, dupAccept, dupError };

class TStringList : public TStrings {
public:
    TStringList() = default;
    ~TStringList() override;
    TStringList(const TStringList&) = delete;
    TStringList& operator=(const TStringList&) = delete;

    int Count() const override { return static_cast<int>(items_.size()); }
    std::string Get(int index) const override;
    // The text itself, not a copy (for a look at every text on a hot path).
    const std::string& TextAt(int index) const;
    void Put(int index, const std::string& text) override;
    TObject* GetObject(int index) const override;
    void PutObject(int index, TObject* object) override;
    void InsertObject(int index, const std::string& text, TObject* object) override;
    void Delete(int index) override;
    void Clear() override;
    int AddObject(const std::string& text, TObject* object) override;
    int IndexOf(const std::string& text) const override;

    // Binary search of a sorted list: true and the index when found, else
    // false and the insertion index.
    bool Find(const std::string& text, int& index) const;
    void Sort();
    bool Sorted() const { return sorted_; }
    void SetSorted(bool sorted);
    TDuplicates Duplicates() const { return duplicates_; }
    void SetDuplicates(TDuplicates d) { duplicates_ = d; }
    bool CaseSensitive() const { return caseSensitive_; }
    void SetCaseSensitive(bool value) { caseSensitive_ = value; }
    // When set, the list frees the attached objects it deletes.
    bool OwnsObjects() const { return ownsObjects_; }
    void SetOwnsObjects(bool value) { ownsObjects_ = value; }

private:
    struct TItem {
        std::string text;
        TObject* object = nullptr;
    };
    int Compare(const std::string& a, const std::string& b) const;
    void FreeObject(TObject* object);

    std::vector<TItem> items_;
    bool sorted_ = false;
    bool caseSensitive_ = false;
    bool ownsObjects_ = false;
    TDuplicates duplicates_ = dupIgnore;
};

}  // namespace corvane
