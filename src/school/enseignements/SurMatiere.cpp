/*
 * Keeps the super-subjects, which come either from the user or from a system origin. Labels are
 * unique with case, and a second, caseless index serves tolerant searches. The origin index covers
 * system rows only, which lets a system row be found by its origin.
 */
#include "school/enseignements/SurMatiere.h"

#include "data/tables/index/UtilRechercheArticle.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiSurMatiere_Base::TXiSurMatiere_Base() : TXiClientServeur(u"TXiSurMatiere"_s) {
    DefinirComparateurChamp(*this, u"Libelle"_s, &ComparerTexteAvecCasse);
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
    // The mode is asked for row by row through the lambda. It calls a function that is pure
    // virtual in this class, so it must not run before the derived object is built.
    FIndexOrigine =
        CreerIndexAvecMode(AdapterModeIndex<TypeSurMatiere>([this](const TypeSurMatiere &A) {
                               return ModeIndexOrigineCreation(A);
                           }),
                           {u"OrigineCreation"_s});
    FIndexLibelleSansCasse = CreerIndex(false, {u"Libelle^"_s});
}

TypeModeIndexation TXiSurMatiere::ModeIndexOrigineCreation(const TypeSurMatiere &ARecord) const {
    // Any number of user rows can coexist, while a second row with the same system origin is
    // refused.
    return ARecord.OrigineCreation == OCSMA_Utilisateur ? TypeModeIndexation::modeNonIndexe
                                                        : TypeModeIndexation::modeUnique;
}

bool TXiSurMatiere::EstModifiable(uint32_t ANumero) const {
    return TXiSurMatiere_Base::EstModifiable(ANumero) &&
           ChampOu(Get(ANumero), &TypeSurMatiere::OrigineCreation) == OCSMA_Utilisateur;
}

uint32_t TXiSurMatiere::NumeroSurMatiereDOrigine(TypeOrigineCreationSurMatiere AOrigine) const {
    // User rows are not in the origin index, so there is no single row to find.
    if (AOrigine == OCSMA_Utilisateur) return 0;
    return NumeroDeChamp(*FIndexOrigine, &TypeSurMatiere::OrigineCreation, AOrigine);
}

uint32_t TXiSurMatiere::TrouverSurMatiere(const QString &ALibelle, bool AIgnorerCasse) const {
    TypeSurMatiere cle{};
    cle.Libelle = ALibelle;
    return TUtilRechercheArticle<TypeSurMatiere>::TrouverNumeroDIndex(
        cle, *FIndexLibelle, *FIndexLibelleSansCasse, AIgnorerCasse);
}
