/*
 * Holds the homework templates, whether predefined or made by a user, and indexes them by teacher
 * and wording, by origin, and by wording alone. The origin drives the rules: it decides which rows
 * enter the predefined index and which ones may be changed or deleted.
 */
#include "school/cahierdetextes/ModeleTravailAFaire.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiModeleTravailAFaire_Base::TXiModeleTravailAFaire_Base(TXiProfesseur &AProfesseurs)
    : TXiClientServeur(u"TXiModeleTravailAFaire"_s), FProfesseurs(AProfesseurs) {
    FIndexProfesseurLibelle = CreerIndex(true, {u"NumeroProfesseur"_s, u"Libelle"_s});
    // User templates are left out, so ModelesPredefinis can return the whole index unfiltered. The
    // mode is not unique, so several rows may share one predefined origin.
    FIndexPredefinis = CreerIndexAvecMode(
        AdapterModeIndex<TypeModeleTravailAFaire>([](const TypeModeleTravailAFaire &A) {
            return TXiModeleTravailAFaire::EstPredefini(A.OrigineCreation)
                       ? TypeModeIndexation::modeNonUnique
                       : TypeModeIndexation::modeNonIndexe;
        }),
        {u"OrigineCreation"_s});
    FIndexLibelle = CreerIndex(false, {u"Libelle"_s});
    Referencements().ProposerIndex(*FIndexProfesseurLibelle);
}

void TXiModeleTravailAFaire_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroProfesseur"_s}, &FProfesseurs, true);
}

bool TXiModeleTravailAFaire::EstModifiable(uint32_t ANumero) const {
    const TypeModeleTravailAFaire *r = Get(ANumero);
    // An unknown number gives false, and so does a predefined template.
    return r && r->OrigineCreation == OCMTAF_Utilisateur;
}

bool TXiModeleTravailAFaire::EstSupprimable(uint32_t ANumero) const {
    return EstModifiable(ANumero);
}

TCardinalDynArray TXiModeleTravailAFaire::ModelesDuProfesseur(uint32_t AProfesseur) const {
    return NumerosDeChamp(*FIndexProfesseurLibelle, &TypeModeleTravailAFaire::NumeroProfesseur,
                          AProfesseur, 1);
}
