/*
 * Sorts a part number into a generation and a LAN flag. Listed first-generation numbers win.
 * Otherwise the digits after the first character are compared with the first listed number. Only
 * second-generation numbers from the LAN list get hasLan.
 */
#include "SimModel.h"

#include <array>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 3> G1PartNumbers{"M51340", "M51341", "M51342"};
constexpr std::array<std::string_view, 2> LANPartNumbers{"M51344", "M51347"};

bool listed(const auto& list, const QByteArray& partNumber) {
    // The comparison is exact and byte for byte, with no trimming or case folding.
    const std::string_view p(partNumber.constData(), std::size_t(partNumber.size()));
    for (std::string_view entry : list)
        if (entry == p) return true;
    return false;
}

} // namespace

SimModel SimModel::fromPartNumber(const QByteArray& partNumber) {
    SimModel model;
    if (listed(G1PartNumbers, partNumber)) {
        model.generation = SimGeneration::FirstGen;
        return model;
    }
    bool ok = false;
    const int number = partNumber.mid(1).toInt(&ok);
    // The threshold is the first listed number without its letter, 51340. For example, "M51339"
    // reads 51339, which is below it, so the model is Base; "M51345" is neither listed nor below,
    // so it is SecondGen.
    const int threshold = QByteArray(G1PartNumbers[0].data() + 1).toInt();
    model.generation = ok && number < threshold ? SimGeneration::Base : SimGeneration::SecondGen;
    model.hasLan =
        model.generation == SimGeneration::SecondGen && listed(LANPartNumbers, partNumber);
    return model;
}
