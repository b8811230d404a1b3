/*
 * Keeps the actions indexed by label and, for the predefined ones, by origin. The origin also
 * decides whether an action may be changed or deleted.
 */
#include "school/viescolaire/ActionEnvisagee.h"

using namespace Qt::StringLiterals;

TXiActionEnvisagee_Base::TXiActionEnvisagee_Base() : TXiClientServeur(u"TXiActionEnvisagee"_s) {
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
    // The lambda calls a function that is pure virtual in this class, so it must not run before
    // the derived object is built.
    FIndexOrigine = CreerIndexAvecMode(
        AdapterModeIndex<TypeActionEnvisagee>(
            [this](const TypeActionEnvisagee &A) { return EstIndexeeParOrigine(A); }),
        {u"OrigineCreation"_s});
}

// Several user actions may share OCAE_Utilisateur, which a unique entry would not allow.
TypeModeIndexation
TXiActionEnvisagee::EstIndexeeParOrigine(const TypeActionEnvisagee &ARecord) const {
    return ARecord.OrigineCreation == OCAE_Utilisateur ? TypeModeIndexation::modeNonIndexe
                                                       : TypeModeIndexation::modeUnique;
}

bool TXiActionEnvisagee::EstModifiable(uint32_t ANumero) const {
    const TypeActionEnvisagee *r = Get(ANumero);
    return r && r->OrigineCreation == OCAE_Utilisateur;
}

bool TXiActionEnvisagee::EstSupprimable(uint32_t ANumero) const { return EstModifiable(ANumero); }
