#include "Skin/Frame/FormLayerWindow.h"

namespace corvane {

void TskFormLayerWindow::CreateParams(TCreateParams& params) {
    TskLayerWindow::CreateParams(params);
    params.ExStyle &= ~static_cast<std::uint32_t>(WS_EX_TRANSPARENT);
}

}  // namespace corvane
