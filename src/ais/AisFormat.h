#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>

// Display texts for the scaled integers of AIS messages. The ...Text functions always write numbers
// with a full stop, whatever the locale (files, JSON, the command-line tools); the ...Shown
// functions write the same for the window, with the decimal point of the default QLocale and the
// units in the window's language. Values that are not available read "-" (or "n.a." for
// positions).

/// Value in tenths with one decimal: 123 -> "12.3", 5 -> "0.5", -5 -> "-0.5".
QString AIS_TenthsText(int tenths);

/// Latitude given in decimal degrees as text ("48.5", "-0.083333") -> "48° 30.0000' N"; "n.a."
/// when the text is not a decimal number. Every part is truncated, computed on the decimal digits.
QString AIS_LatText(QStringView degrees);
/// Longitude in decimal degrees as text -> "008° 12.0000' W"; "n.a." when not a number.
QString AIS_LonText(QStringView degrees);

/// Latitude in 1/10000 minute: the degrees rounded to six decimals, then AIS_LatText; "n.a."
/// outside -90..90 degrees.
QString AIS_LatIntText(int lat);
/// Longitude in 1/10000 minute: as AIS_LatIntText, range -180..180 degrees.
QString AIS_LonIntText(int lon);

/// An integer in decimal, as QString::number writes it, with less work.
QString AIS_DecimalText(std::int64_t value);

/// Course in 1/10 degree: "359.9°", or "-" from 3600 on.
QString AIS_COGText(int cog);
/// Speed in 1/10 knot: "102.2 knots", or "-" from 1023 on.
QString AIS_SOGText(int sog);
/// True heading in degrees: "510°", or "-" from 511 on.
QString AIS_THText(int th);
/// Draught in 1/10 metre: "4.5 m", or "-" for 0.
QString AIS_DraughtText(int draught);
/// ETA from the four fields of message 5: "5. Mar. 7:05 UTC"; each field out of range reads as
/// its own not-available marker ("-. - -:- UTC" when nothing is known).
QString AIS_ETAText(int month, int day, int hour, int minute);

/// The text with each full stop between two digits turned into the decimal point of the default
/// QLocale; the text itself when that is a full stop.
QString AIS_LocalDecimals(QString text);

QString AIS_TenthsShown(int tenths);
QString AIS_LatShown(QStringView degrees);
QString AIS_LonShown(QStringView degrees);
QString AIS_LatIntShown(int lat);
QString AIS_LonIntShown(int lon);
QString AIS_COGShown(int cog);
/// "102.2 knots" in the window's language and number format; "-" from 1023 on.
QString AIS_SOGShown(int sog);
QString AIS_THShown(int th);
QString AIS_DraughtShown(int draught);
/// An ETA as AIS_ETAText writes it, with the month in the window's language.
QString AIS_ETAShown(const QString& eta);
