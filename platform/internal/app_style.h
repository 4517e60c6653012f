#pragma once
/// The application's widget style (app_style.cpp). Internal to platform/ and its tests.
namespace CP::internal {
/// Sets the application's style: the platform's default style, whose menu bar overflow
/// icons are read from their image files only when first drawn. Call once, right after
/// the application object is made and before any widget.
void installApplicationStyle();
}  // namespace CP::internal
