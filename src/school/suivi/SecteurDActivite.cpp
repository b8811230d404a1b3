/*
 * Keeps activity sectors with unique labels, and lets each predefined origin occur once while the
 * user's own sectors may be many.
 */
#include "school/suivi/SecteurDActivite.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiSecteurDActivite_Base::TXiSecteurDActivite_Base() : TXiClientServeur(u"TXiSecteurDActivite"_s) {
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
    // The lambda calls a method that is pure virtual in this class, so it must not run before the
    // derived object is built.
    FIndexOrigine = CreerIndexAvecMode(
        AdapterModeIndex<TypeSecteurDActivite>(
            [this](const TypeSecteurDActivite &A) { return ModeIndexOrigineCreation(A); }),
        {u"OrigineCreation"_s});
}

TypeModeIndexation
TXiSecteurDActivite::ModeIndexOrigineCreation(const TypeSecteurDActivite &ARecord) const {
    // Left unindexed, any number of user sectors can share this origin; a predefined one would
    // clash with its duplicate.
    return ARecord.OrigineCreation == OCSDA_Utilisateur ? TypeModeIndexation::modeNonIndexe
                                                        : TypeModeIndexation::modeUnique;
}

void TXiSecteurDActivite::ValeursParDefautDe(TypeSecteurDActivite &ARecord) const {
    // Clearing comes first, as it would wipe the origin set below.
    ViderArticle(&ARecord);
    ARecord.OrigineCreation = OCSDA_Utilisateur;
}

QString TXiSecteurDActivite::GetLibelle(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeSecteurDActivite::Libelle);
}
