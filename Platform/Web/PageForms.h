#pragma once
// The controls of a shown page's forms (engine side only): one per shown
// field, made by the browser's factory, a child of the browser control kept
// over the field's place in the page's flow as the page scrolls and is laid
// out again, clipped to the view. Their tab order is the page's: fields with
// a "tabindex" above 0 first, in ascending order, then the rest in document
// order. Sending a form reads what the user made of each field.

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

private:
    struct TEntry {
        int Field = -1;
        std::unique_ptr<IFormControl> Control;
    };

    void Make(IFormControlFactory& factory);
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
    std::shared_ptr<bool> alive_;
};

}  // namespace corvane
