#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

/// Which of the received sentences the sharing server passes on.
enum class TShareFilter {
    All,  ///< every standard sentence
    Ais,  ///< AIS only: VDM and VDO, whatever the talker
    Gnss, ///< GNSS only: RMC, GGA, GSA, GSV, VTG and ZDA, whatever the talker
};

/// "all", "ais", "gnss": the names of the command line and of the stored settings.
QString ShareFilterName(TShareFilter filter);
std::optional<TShareFilter> ShareFilterFromName(const QString& name);

/// Whether a received line (without its line end) is shared: it must be a sentence with a
/// correct checksum; proprietary sentences ("$P...", the unit's own answers and reports) pass
/// only with `withProprietary`, standard ones when `filter` takes their sentence type.
bool ShareLinePasses(QByteArrayView line, TShareFilter filter, bool withProprietary);
