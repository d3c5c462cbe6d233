#pragma once
// The controls of a shown page's forms (engine side only): one per shown
// field, made by the browser's factory, a child of the browser control kept
// over the field's place in the page's flow as the page scrolls and is laid
// out again, clipped to the view. Their tab order is the page's: fields with
// a "tabindex" above 0 first, in ascending order, then the rest in document
// order. What the user makes of a field is kept with its element as it is
// made (TFormEntry): a form sends it, and the controls of the page rendered
// again show it; the field that had the focus gets it back, caret and all.

#include <QMetaObject>
#include <functional>
#include <memory>
#include <vector>

#include "Platform/Web/FormControlFactory.h"
#include "Platform/Web/Forms/FormSubmission.h"

class QObject;

namespace corvane {

class THtmlDocument;
class TWebBrowser;
class TWebView;

class TPageForms {
public:
    using TSubmit = std::function<void(const TFormSubmission& submission)>;
    // The field with the focus (its entry: the same for its element in the
    // next controls) and its caret.
    struct TFocus {
        std::shared_ptr<TFormEntry> Entry;
        int Caret = -1;
    };

    TPageForms(TWebBrowser& browser, TWebView& view, THtmlDocument& document, IFormControlFactory& factory,
               TSubmit submit);
    ~TPageForms();
    TPageForms(const TPageForms&) = delete;
    TPageForms& operator=(const TPageForms&) = delete;

    // The control of a field of the document's forms, null when it has none.
    IFormControl* ControlOf(int field) const;
    // Sends a form as `submitter` (a field index, -1 for none) would.
    void Submit(int form, int submitter);
    // Puts every control over its field's place now.
    void Place();
    // Whether a placing is queued (after a scroll, a new layout or a resize).
    bool PlacePending() const { return placePending_; }
    // The field that has the focus now; none (a null entry) when no field has.
    TFocus Focus() const;
    // Gives `focus` back to its field's control once it shows.
    void Refocus(TFocus focus);

private:
    struct TEntry {
        int Field = -1;
        std::shared_ptr<TFormEntry> Entry;
        std::unique_ptr<IFormControl> Control;
    };

    void Make(IFormControlFactory& factory);
    // Keeps what the user made of the field's control.
    void Record(int field);
    void FocusNow();
    int SubmitterFor(int field) const;
    void OrderTabs();
    void PlaceLater();
    void Show(IFormControl& control, int field, int x, int y);

    TWebBrowser& browser_;
    TWebView& view_;
    THtmlDocument& document_;
    TSubmit submit_;
    std::vector<TEntry> entries_;
    std::vector<QMetaObject::Connection> connections_;
    std::unique_ptr<QObject> resizeWatch_;
    bool placePending_ = false;
    TFocus refocus_;
    std::shared_ptr<bool> alive_;
};

}  // namespace corvane
