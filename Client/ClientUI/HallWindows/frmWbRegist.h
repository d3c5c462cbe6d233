#pragma once
// The sign-up window: the community's sign-up page in a browser; when it
// closes, the account and password the page shows go to the login window.
// In visitor mode the page is loaded without showing the window, which closes
// once the whole page is there, or after a time-out when it never is. The
// window frees itself when it closes.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Platform/Gui/Form.h"

namespace corvane {
class TskSkinData;
class TskSkinFrame;
class TTimer;
class TWebBrowser;
}  // namespace corvane

class TSkinFormControls;

class TfrmWbRegist : public corvane::TForm {
public:
    using TCallback = std::function<void(const std::string& account, const std::string& password)>;
    static constexpr std::uint8_t SignUpMode = 0;
    static constexpr std::uint8_t VisitorMode = 2;
    // A visitor page that never completes closes the window after this.
    static constexpr std::uint32_t SilentTimeOutMs = 30000;

    struct TSettings {
        std::function<std::string(int index)> SiteUrl;  // GetSiteUrl
        corvane::TskSkinData* Skin = nullptr;           // the data module's first skin
    };

    explicit TfrmWbRegist(corvane::TComponent* owner);
    TfrmWbRegist(corvane::TComponent* owner, TSettings settings);
    ~TfrmWbRegist() override;

    void SetMode(std::uint8_t mode) { mode_ = mode; }
    void SetPromotionId(std::int32_t id) { promotionId_ = id; }
    void SetCallback(TCallback callback) { callback_ = std::move(callback); }
    // Visitor mode: loads the page unseen and closes once it is complete.
    void NavigateSilently();
    // The account and password the page shows now: the texts of "Label1" or
    // "Account" and of "Label2" or "LogonPassword", the latter of each pair
    // when both exist.
    std::pair<std::string, std::string> ReadCredentials() const;

    corvane::TskSkinFrame* SkinFrame;
    corvane::TWebBrowser* wbRgst;

protected:
    void DoShow() override;
    void DoClose(corvane::TCloseAction& action) override;

private:
    std::string PageAddress() const;
    void SilentPageComplete();

    TSettings settings_;
    // The page's form drawn with the window's skin.
    std::unique_ptr<TSkinFormControls> formControls_;
    std::uint8_t mode_ = SignUpMode;
    std::int32_t promotionId_ = 0;
    TCallback callback_;
    corvane::TTimer* silentTimer_;
    bool handedOver_ = false;
};
