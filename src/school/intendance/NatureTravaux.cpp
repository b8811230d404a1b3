/*
 * Sets up the table of work natures with a unique label index and an index on origin whose mode is
 * chosen row by row. The origin also decides whether a nature can be modified.
 */
#include "school/intendance/NatureTravaux.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiNatureTravaux_Base::TXiNatureTravaux_Base() : TXiClientServeur(u"TXiNatureTravaux"_s) {
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
    FIndexOrigine =
        CreerIndexAvecMode(AdapterModeIndex<TypeNatureTravaux>(
                               [this](const TypeNatureTravaux &A) { return ModeIndexOrigine(A); }),
                           {u"OrigineCreation"_s});
}

TypeModeIndexation TXiNatureTravaux::ModeIndexOrigine(const TypeNatureTravaux &ARecord) const {
    // Many natures may share the user origin, so they stay out of the index; any other origin can
    // occur only once.
    return ARecord.OrigineCreation == OCNT_Utilisateur ? TypeModeIndexation::modeNonIndexe
                                                       : TypeModeIndexation::modeUnique;
}

bool TXiNatureTravaux::EstModifiable(uint32_t ANumero) const {
    const TypeNatureTravaux *n = Get(ANumero);
    // The inherited rule is asked last and can only restrict further.
    return n && n->OrigineCreation == OCNT_Utilisateur &&
           TXiNatureTravaux_Base::EstModifiable(ANumero);
}
