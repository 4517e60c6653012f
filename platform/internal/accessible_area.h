#pragma once
/// Drawing areas get their own accessible interface (platform/accessible.h).
class QWidget;

namespace CP::internal {
/// Marks a drawing area for its accessible interface (called once per area, before it is shown).
void makeAccessibleArea(QWidget* area);
}  // namespace CP::internal
