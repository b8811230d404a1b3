/*
 * Stores the motives for a resource's absence and works out how each one applies to a resource
 * genre. Predefined motives are told from the user's by OrigineCreation, which decides both their
 * indexing and whether they can be deleted. Their numbers are also cached in FPredefinis, one cell
 * for each origin, so a lookup by origin needs no search. Creating a row here does not fill that
 * cache: the creator must call SetNumeroMotifPredefini.
 */
#include "school/cours/MotifAbsenceRessource.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

#include <map>

using namespace Qt::StringLiterals;

TXiMotifAbsenceRessource_Base::TXiMotifAbsenceRessource_Base(TXiEtiquetteCours &AEtiquettes)
    : TXiClientServeur(u"TXiMotifAbsenceRessource"_s), FEtiquettes(AEtiquettes) {
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
    // The mode is decided record by record through a virtual method. That method is still pure
    // while this constructor runs, so the lambda must not be called before the derived object is
    // built.
    FIndexOrigine = CreerIndexAvecMode(
        AdapterModeIndex<TypeMotifAbsenceRessource>(
            [this](const TypeMotifAbsenceRessource &A) { return ModeIndexOrigineCreation(A); }),
        {u"OrigineCreation"_s});
    FIndexLibelleSansCasse = CreerIndex(false, {u"Libelle^"_s});
    FIndexEtiquette = CreerIndex(false, {u"NumeroEtiquette"_s});
    Referencements().ProposerIndex(*FIndexEtiquette);
}

void TXiMotifAbsenceRessource_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroEtiquette"_s}, &FEtiquettes, true);
}

TXiMotifAbsenceRessource::TXiMotifAbsenceRessource(TXiEtiquetteCours &AEtiquettes)
    : TXiMotifAbsenceRessource_Base(AEtiquettes),
      FPredefinis(CellulesTransactionnelles<NombreOriginesMotifAbsenceRessource>(*this)) {}

// Many user motives share OCMAR_Utilisateur, so a unique key on it would refuse the second one;
// leaving them out of the index keeps uniqueness for the predefined origins alone.
TypeModeIndexation
TXiMotifAbsenceRessource::ModeIndexOrigineCreation(const TypeMotifAbsenceRessource &ARecord) const {
    return ARecord.OrigineCreation == OCMAR_Utilisateur ? TypeModeIndexation::modeNonIndexe
                                                        : TypeModeIndexation::modeUnique;
}

// A missing number is not predefined, so the base's answer decides for it.
bool TXiMotifAbsenceRessource::EstSupprimable(uint32_t ANumero) const {
    return !EstPredefini(ANumero) && TXiMotifAbsenceRessource_Base::EstSupprimable(ANumero);
}

void TXiMotifAbsenceRessource::Vider() {
    TXiMotifAbsenceRessource_Base::Vider();
    // Without this the cells would keep the numbers of rows that are gone.
    for (TCelluleTransactionnelle &c : FPredefinis) c = 0;
}

// Rows may get other numbers here than in ASource, so the map carries old to new: if source row 12
// is created as 3, a cell holding 12 there receives 3 here. ASource must be another table, because
// this one is emptied before the source is read.
void TXiMotifAbsenceRessource::CopierDepuis(const TXiMotifAbsenceRessource &ASource) {
    Vider();
    std::map<uint32_t, uint32_t> numeros;
    for (const uint32_t n : ASource) numeros[n] = CreerArticle(ASource.Get(n));
    for (size_t o = 0; o < FPredefinis.size(); ++o) {
        const auto trouve = numeros.find(ASource.FPredefinis[o].Valeur());
        // A cell whose number matches no copied row becomes 0, which stands for no motive.
        FPredefinis[o] = trouve == numeros.end() ? 0 : trouve->second;
    }
}

// Reads the row and not the cache, so the answer holds even before the creator has filled
// FPredefinis.
bool TXiMotifAbsenceRessource::EstPredefini(uint32_t ANumero) const {
    const TypeMotifAbsenceRessource *r = Get(ANumero);
    return r && r->OrigineCreation != OCMAR_Utilisateur;
}

uint32_t TXiMotifAbsenceRessource::GetNumeroMotifPredefini(
    TypeOrigineCreationMotifAbsenceRessource AOrigine) const {
    // An origin outside the array reads as 0, and the setter ignores it.
    return size_t(AOrigine) < FPredefinis.size() ? FPredefinis[AOrigine].Valeur() : 0;
}

void TXiMotifAbsenceRessource::SetNumeroMotifPredefini(
    TypeOrigineCreationMotifAbsenceRessource AOrigine, uint32_t ANumero) {
    if (size_t(AOrigine) < FPredefinis.size()) FPredefinis[AOrigine] = ANumero;
}

TypeStatutMotif TXiMotifAbsenceRessource::StatutMotifPourGenre(uint32_t ANumero,
                                                               TypeGenreRessource AGenre) const {
    const TypeMotifAbsenceRessource *r = Get(ANumero);
    if (!r || int(AGenre) >= NombreGenresRessource) return smAucun;
    // The teachers' entry of the array is read in place of the staff's, so a value stored under
    // Personnel has no effect here.
    if (AGenre == TypeGenreRessource::Personnel) AGenre = TypeGenreRessource::Professeur;
    return r->StatutMotif[int(AGenre)];
}

TypeGenresRessource TXiMotifAbsenceRessource::GenresConcernes(uint32_t ANumero) const {
    TypeGenresRessource genres;
    const TypeMotifAbsenceRessource *r = Get(ANumero);
    if (!r) return genres;
    for (int g = 0; g < NombreGenresRessource; ++g)
        if (r->StatutMotif[g] != smAucun) genres.Inclure(TypeGenreRessource(g));
    // Matches the substitution in StatutMotifPourGenre: a motive set for Professeur alone gives
    // both Professeur and Personnel.
    if (genres.Contient(TypeGenreRessource::Professeur))
        genres.Inclure(TypeGenreRessource::Personnel);
    return genres;
}

QString TXiMotifAbsenceRessource::LibelleStatutMotif(uint32_t ANumero,
                                                     TypeGenreRessource AGenre) const {
    // The leading :: is needed, since the member of the same name hides the free function.
    return ::LibelleStatutMotif(StatutMotifPourGenre(ANumero, AGenre));
}

TColor TXiMotifAbsenceRessource::CouleurDeMotif(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeMotifAbsenceRessource::CouleurMotif, CouleurAbsente);
}

TColor TXiMotifAbsenceRessource::GetCouleurMotif(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeMotifAbsenceRessource::CouleurMotif);
}

QString TXiMotifAbsenceRessource::LibelleDeMotif(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeMotifAbsenceRessource::Libelle);
}

TypeStatutDEP TXiMotifAbsenceRessource::GetStatutDEP(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeMotifAbsenceRessource::StatutDEP, depAucun);
}

uint32_t TXiMotifAbsenceRessource::GetNumeroEtiquette(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeMotifAbsenceRessource::NumeroEtiquette);
}

TCardinalDynArray TXiMotifAbsenceRessource::MotifsDeEtiquette(uint32_t AEtiquette) const {
    return NumerosDeChamp(*FIndexEtiquette, &TypeMotifAbsenceRessource::NumeroEtiquette,
                          AEtiquette);
}
