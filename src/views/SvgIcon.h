#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

/// An icon of the resources (":/icons/name.svg"), drawn in `color` when the picture is one of
/// the monochrome line icons (they are drawn in the window's ink colour, which is replaced).
QIcon SvgIcon(const QString& name, const QColor& color = {});
/// A picture of the resources at a logical size, sharp on high-DPI screens.
QPixmap SvgPixmap(const QString& name, const QSize& size, qreal devicePixelRatio = 1.0);
