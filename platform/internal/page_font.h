#pragma once
/// The font of the texts the program puts on paper (printouts, lesson sheets): Arial (or its
/// metric twin), in points of the page. Internal to platform/.
#include <QFont>
#include <QString>

namespace CP::internal {
inline QFont pageFont(qreal points, bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("Arial")});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}
}  // namespace CP::internal
