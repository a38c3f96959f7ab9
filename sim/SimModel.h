#pragma once

#include <QByteArray>

/// The three members of the family, told apart by part number.
enum class SimGeneration { Base, FirstGen, SecondGen };

struct SimModel {
    SimGeneration generation = SimGeneration::SecondGen;
    bool hasLan = false; ///< a second-generation unit that also carries a LAN module

    /// First-generation parts are listed; below the first of them is the base model; every other
    /// number is second generation. A number that does not read as digits after its first
    /// character counts as second generation.
    static SimModel fromPartNumber(const QByteArray& partNumber);
};
