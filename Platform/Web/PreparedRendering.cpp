/*
 * Defines the special members where TRichTextDocument is a complete type, which the unique_ptr
 * needs to destroy the document it owns.
 */
#include "Platform/Web/PreparedRendering.h"

#include "Platform/Web/RichTextDocument.h"

namespace corvane {

TPreparedRendering::TPreparedRendering() = default;
TPreparedRendering::~TPreparedRendering() = default;
TPreparedRendering::TPreparedRendering(TPreparedRendering&&) noexcept = default;
TPreparedRendering& TPreparedRendering::operator=(TPreparedRendering&&) noexcept = default;

}  // namespace corvane
