/*
 * Maps each kind of availability row to a set of article numbers, on top of a sorted pair store
 * that can also be searched by value. Reads hand out copies, and writes go through the base's
 * Inserer and Changer.
 */
#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/MappingBase.h"
#include "core/conteneurs/MappingCardinal.h"
#include "school/occupation/TypesDisponibilite.h"

// Per kind of availability row, a set of article numbers; an absent key reads as the
// empty set.
class MappingGenreDisponibiliteEnsembleCardinal
    : public TMappingBase<TypeGenreDisponibilite, TypeEnsembleCardinal,
                          TOrdreParDefaut<TypeGenreDisponibilite>, TOrdreEnsembleCardinal> {
public:
    MappingGenreDisponibiliteEnsembleCardinal() = default;
    explicit MappingGenreDisponibiliteEnsembleCardinal(bool AAvecLookupInverse) {
        AvecLookupInverse = AAvecLookupInverse;
    }

    // Keeps AvecLookupInverse and the capacities.
    void Clear() { Vider(); }
    TypeEnsembleCardinal GetValue(TypeGenreDisponibilite ACle) const {
        int32_t pos;
        if (!ChercherCle(ACle, pos)) return {};
        return PaireParCle(pos).Valeur;
    }
    void SetValue(TypeGenreDisponibilite ACle, const TypeEnsembleCardinal &AValeur) {
        int32_t pos;
        // When the key is absent, the search leaves in pos the place where it must be inserted.
        if (ChercherCle(ACle, pos))
            Changer(pos, AValeur);
        else
            Inserer(pos, ACle, AValeur);
    }
    void AddTo(TypeGenreDisponibilite ACle, uint32_t ANumero) {
        int32_t pos;
        if (ChercherCle(ACle, pos)) {
            // The set is changed on a copy and put back through Changer, so the base learns of the
            // new value; editing the stored pair directly would bypass it. Nothing is written when
            // Add reports no change.
            TypeEnsembleCardinal e = PaireParCle(pos).Valeur;
            if (e.Add(ANumero)) Changer(pos, e);
        } else {
            Inserer(pos, ACle, TypeEnsembleCardinal{ANumero});
        }
    }
};
