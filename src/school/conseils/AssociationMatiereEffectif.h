#pragma once

#include <QHash>
#include <cstdint>

// Headcounts per subject number, with a running total of its own.
class TAssociationMatiereEffectif : public QHash<uint32_t, int32_t> {
public:
    int32_t EffectifTotal = 0;

    void IncrementerEffectifTotal(uint32_t ANombre) { EffectifTotal += int32_t(ANombre); }
};
