/*
 * Finds course labels by reason, by predefined origin or by number, and reads their texts. The
 * constructor builds the indexes; the finders turn a reason or an origin into a label number, and
 * the getters turn that number into a field. Most chains end in an empty text when no label is
 * found, but CodeDeOrigine raises for a predefined origin without a label. The last methods tie
 * origins to absence motives and to course statuses.
 */
#include "school/cours/EtiquetteCours.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiEtiquetteCours_Base::TXiEtiquetteCours_Base() : TXiClientServeur(u"TXiEtiquetteCours"_s) {
    FIndexRaison = CreerIndex(true, {u"Raison"_s});
    // The mode is asked through a lambda because ModeIndexOrigineCreation is still pure virtual
    // while this constructor runs: it may be called only once the derived object exists.
    FIndexOrigine = CreerIndexAvecMode(
        AdapterModeIndex<TypeEtiquetteCours>(
            [this](const TypeEtiquetteCours &A) { return ModeIndexOrigineCreation(A); }),
        {u"OrigineCreation"_s});
    FIndexRaisonSansCasse = CreerIndex(false, {u"Raison^"_s});
}

TypeModeIndexation
TXiEtiquetteCours::ModeIndexOrigineCreation(const TypeEtiquetteCours &ARecord) const {
    // The user's labels all share one origin, so a unique entry would clash from the second label
    // on.
    return ARecord.OrigineCreation == OCEC_Utilisateur ? TypeModeIndexation::modeNonIndexe
                                                       : TypeModeIndexation::modeUnique;
}

bool TXiEtiquetteCours::EstSupprimable(uint32_t ANumero) const {
    // Both conditions must hold: the mark can forbid a deletion, but its absence does not override
    // the base class's own refusal.
    return !FNonSupprimables.Contains(ANumero) && TXiEtiquetteCours_Base::EstSupprimable(ANumero);
}

uint32_t TXiEtiquetteCours::NumeroDeRaison(const QString &ARaison) const {
    return NumeroDeChamp(*FIndexRaison, &TypeEtiquetteCours::Raison, ARaison);
}

uint32_t TXiEtiquetteCours::NumeroDeOrigine(TypeOrigineCreationEtiquetteCours AOrigine) const {
    // The user's origin is answered before the search, since the index leaves those labels out and
    // the origin names no single label.
    return AOrigine == OCEC_Utilisateur ? 0 : GetNumeroEtiquettePredefinie(AOrigine);
}

uint32_t
TXiEtiquetteCours::GetNumeroEtiquettePredefinie(TypeOrigineCreationEtiquetteCours AOrigine) const {
    return NumeroDOrigine(*FIndexOrigine, AOrigine);
}

QString TXiEtiquetteCours::GetRaison(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeEtiquetteCours::Raison);
}

QString TXiEtiquetteCours::GetCode(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeEtiquetteCours::Code);
}

TypeOrigineCreationEtiquetteCours TXiEtiquetteCours::GetOrigineCreation(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeEtiquetteCours::OrigineCreation, OCEC_Utilisateur);
}

QString TXiEtiquetteCours::LibelleEtiquettePourGenre(uint32_t ANumero,
                                                     TypeGenreRessource AGenre) const {
    const TypeEtiquetteCours *r = Get(ANumero);
    // The genre is checked before it serves as an index into Libelles.
    if (!r || int(AGenre) >= NombreGenresRessource) return QString();
    // Two genres borrow another's slot, so whatever Libelles holds at Personnel and Materiel is
    // not read here.
    if (AGenre == TypeGenreRessource::Personnel)
        AGenre = TypeGenreRessource::Professeur;
    else if (AGenre == TypeGenreRessource::Materiel)
        AGenre = TypeGenreRessource::Salle;
    return r->Libelles[int(AGenre)];
}

QString TXiEtiquetteCours::LibelleEtiquetteDeOrigine(TypeOrigineCreationEtiquetteCours AOrigine,
                                                     TypeGenreRessource AGenre) const {
    return LibelleEtiquettePourGenre(NumeroDeOrigine(AOrigine), AGenre);
}

QString TXiEtiquetteCours::RaisonDeOrigine(TypeOrigineCreationEtiquetteCours AOrigine) const {
    return GetRaison(NumeroDeOrigine(AOrigine));
}

QString TXiEtiquetteCours::CodeDeOrigine(TypeOrigineCreationEtiquetteCours AOrigine) const {
    if (AOrigine == OCEC_Utilisateur) return QString();
    return GetExistant(GetNumeroEtiquettePredefinie(AOrigine)).Code;
}

TypeOrigineCreationEtiquetteCours
TXiEtiquetteCours::OrigineEtiquetteDeStatutMotif(TypeStatutMotif AStatut) {
    switch (AStatut) {
    case smAdministratif: return OCEC_Pre_AbsProfMotifAdmn;
    case smPersonnel: return OCEC_Pre_AbsProfMotifPerso;
    case smAccompagnateur: return OCEC_Pre_AbsProfMotifAcc;
    case smAbsEleve: return OCEC_Pre_AbsenceClasse;
    default: return OCEC_Pre_ATraiter;
    }
}

TypeOriginesCreationEtiquetteCours
TXiEtiquetteCours::OriginesInterditesPourStatut(TypeStatutCours AStatut) {
    return AStatut == EnseignementRemplacement ? OriginesCoursNonAssures : OriginesCoursAssures;
}

TCardinalDynArray TXiEtiquetteCours::EtiquettesInterditesPourStatut(TypeStatutCours AStatut) const {
    const TypeOriginesCreationEtiquetteCours interdites = OriginesInterditesPourStatut(AStatut);
    TCardinalDynArray r;
    // The numbers come from the walk of the table itself, so Get is dereferenced without a null
    // test.
    for (const uint32_t n : *this)
        if (interdites.Contient(Get(n)->OrigineCreation)) r.append(n);
    return r;
}
