#pragma once
// Drawing shared by the later form's tool views.

class QPainter;
class QWidget;

namespace _gui {
/// The one-pixel frame of a view's contents rectangle: bottom and right edges in the darker line colour,
/// top and left edges in the line colour. Nothing for an empty contents rectangle.
void DrawLabelFrame(const QWidget* label, QPainter& painter);
} // namespace _gui
