#pragma once

#include "core/socle/Exceptions.h"

#include <QStringList>

#include <array>
#include <cstdint>

class TBaseViVur;

// The lists of the school base whose entries may be made above the school layer.
enum class TypeListeRequetesDessus : uint8_t { Requetes, RequetesVisu };

// Makes the object of one DESSUS entry from the base's fields the entry names, registers it
// with AjouterRequetes and sets its field. Written where the class is complete: the school
// layer only declares it.
using TFabriqueDessus = void (*)(TBaseViVur &);

TAV_EXCEPTION(ERequetesDessusSansFabrique, Exception)

// The factories of the DESSUS entries, by list and position, filled by the start-up of the
// layer that holds their classes. A base made while an entry has none leaves its field nil
// (the school tests, which link no layer above); the program refuses to start so
// (VerifierCompletude), so that a nil field never reaches a window.
class TRegistreRequetesDessus {
public:
    // The process's registry; plain function pointers, nothing to release.
    static TRegistreRequetesDessus &Instance();

    // A position outside 1 to the list's length raises ERangeError; a later factory takes
    // the place of an earlier one.
    void Enregistrer(TypeListeRequetesDessus AListe, int32_t APosition, TFabriqueDessus AFabrique);
    void Retirer(TypeListeRequetesDessus AListe, int32_t APosition);
    // Nil when none, or for a position outside the list.
    TFabriqueDessus Fabrique(TypeListeRequetesDessus AListe, int32_t APosition) const;
    // The DESSUS entries without a factory, in list order, as "ListeRequetesVisu.h: 6
    // RequetesVisuCivilite".
    QStringList EntreesSansFabrique() const;
    // Raises ERequetesDessusSansFabrique naming the first entry without a factory.
    void VerifierCompletude() const;

private:
    static constexpr int32_t TailleMax = 256;
    std::array<TFabriqueDessus, TailleMax> FRequetes{};
    std::array<TFabriqueDessus, TailleMax> FRequetesVisu{};
    const std::array<TFabriqueDessus, TailleMax> &Liste(TypeListeRequetesDessus AListe) const {
        return AListe == TypeListeRequetesDessus::Requetes ? FRequetes : FRequetesVisu;
    }
};
