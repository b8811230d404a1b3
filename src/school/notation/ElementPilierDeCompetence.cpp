/*
 * Stores the elements of competence referentials and finds them by order, label or level. Most
 * lookups fill a blank record with the key fields through Cle, then search an index on all of its
 * columns or only on the leading ones. The constructor sets the label comparison and builds the
 * indexes that these searches rely on. The label searches build on one another, from exact match
 * to match ignoring case, and the single-field readers accept a missing element.
 */
#include "school/notation/ElementPilierDeCompetence.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeElement = TypeElementPilierDeCompetence;

TXiElementPilierDeCompetence_Base::TXiElementPilierDeCompetence_Base(
    TXiMetaMatiere &AMetaMatieres, TXiPalier &APaliers, TXiPilierDeCompetence &APiliers)
    : TXiClientServeur(u"TXiElementPilierDeCompetence"_s), FMetaMatieres(AMetaMatieres),
      FPaliers(APaliers), FPiliers(APiliers) {
    const QString genre = u"GenreReferentiel"_s, ref = u"NumeroReferentiel"_s,
                  palier = u"NumeroPalier"_s;
    // Labels differing by case only are two labels; the "^" key still finds either.
    DefinirComparateurChamp(*this, u"Libelle"_s, &ComparerTexteAvecCasse);
    // The three leading columns are shared with the label indexes; the last one decides the sort
    // within a referential and level. Uniqueness here means that two elements of the same
    // referential and level cannot hold the same Ordre.
    FIndexOrdre = CreerIndex(true, {genre, ref, palier, u"Ordre"_s});
    FIndexLibelle = CreerIndex(false, {genre, ref, palier, u"Libelle"_s});
    FIndexLibelleSansCasse = CreerIndex(false, {genre, ref, palier, u"Libelle^"_s});
    FIndexPalier = CreerIndex(false, {palier});
}

void TXiElementPilierDeCompetence_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroPalier"_s}, &FPaliers, false);
    // NumeroReferentiel has no fixed target table: GenreReferentiel selects it, so the two fields
    // must be changed together.
    DeclarerReferencementParGenre(InfoType<TypeGenreReferentiel>(), false, {u"NumeroReferentiel"_s},
                                  u"GenreReferentiel"_s, false);
}

namespace {
// Builds a search key from the columns that lead the order and label indexes. Value initialisation
// zeroes the other fields; callers must fill in the last column or limit the number of columns
// compared.
TypeElement Cle(TypeGenreReferentiel AGenre, uint32_t AReferentiel, uint32_t APalier) {
    TypeElement r{};
    r.GenreReferentiel = AGenre;
    r.NumeroReferentiel = AReferentiel;
    r.NumeroPalier = APalier;
    return r;
}
} // namespace

uint32_t TXiElementPilierDeCompetence::NumeroElementDOrdre(TypeGenreReferentiel AGenre,
                                                           uint32_t ANumeroReferentiel,
                                                           uint32_t APalier, int32_t AOrdre) const {
    TypeElement cle = Cle(AGenre, ANumeroReferentiel, APalier);
    cle.Ordre = AOrdre;
    return FIndexOrdre->NumeroDeCle(&cle);
}

TCardinalDynArray
TXiElementPilierDeCompetence::ElementsDeReferentiel(uint32_t ANumeroReferentiel,
                                                    TypeGenreReferentiel AGenre) const {
    const TypeElement cle = Cle(AGenre, ANumeroReferentiel, 0);
    // Only genre and referential are compared, so the 0 passed as level is not a filter and
    // elements of all levels are returned.
    return FIndexLibelleSansCasse->NumerosDeCle(&cle, 2);
}

TCardinalDynArray TXiElementPilierDeCompetence::ElementsDePalier(uint32_t APalier) const {
    return NumerosDeChamp(*FIndexPalier, &TypeElement::NumeroPalier, APalier);
}

TCardinalDynArray TXiElementPilierDeCompetence::ElementsDeReferentielEtPalier(
    TypeGenreReferentiel AGenre, uint32_t ANumeroReferentiel, uint32_t APalier) const {
    const TypeElement cle = Cle(AGenre, ANumeroReferentiel, APalier);
    // Three of the four columns are compared; the remaining one, Ordre, gives the result its sort.
    return FIndexOrdre->NumerosDeCle(&cle, 3);
}

int32_t TXiElementPilierDeCompetence::DernierOrdre(TypeGenreReferentiel AGenre,
                                                   uint32_t ANumeroReferentiel,
                                                   uint32_t APalier) const {
    // Relies on the list being sorted by Ordre: the last element holds the highest value. With
    // orders 1, 2 and 5 the result is 5, not the count 3.
    const TCardinalDynArray n = ElementsDeReferentielEtPalier(AGenre, ANumeroReferentiel, APalier);
    return n.isEmpty() ? 0 : OrdreElement(n.last());
}

TCardinalDynArray TXiElementPilierDeCompetence::ElementsDeLibelle(TypeGenreReferentiel AGenre,
                                                                  uint32_t ANumeroReferentiel,
                                                                  uint32_t APalier,
                                                                  const QString &ALibelle,
                                                                  bool AIgnorerCasse) const {
    TypeElement cle = Cle(AGenre, ANumeroReferentiel, APalier);
    cle.Libelle = ALibelle;
    // All four columns are compared this time, so the level must match as well as the label. The
    // flag only selects which label comparison is used.
    return (AIgnorerCasse ? FIndexLibelleSansCasse : FIndexLibelle)->NumerosDeCle(&cle);
}

uint32_t TXiElementPilierDeCompetence::NumeroElementDeLibelle(TypeGenreReferentiel AGenre,
                                                              uint32_t ANumeroReferentiel,
                                                              uint32_t APalier,
                                                              const QString &ALibelle,
                                                              bool &AApproche) const {
    // Reset first, so that an exact match or a failed search leaves it false.
    AApproche = false;
    const TCardinalDynArray exacts =
        ElementsDeLibelle(AGenre, ANumeroReferentiel, APalier, ALibelle, false);
    if (!exacts.isEmpty()) return exacts.first();
    const TCardinalDynArray proches =
        ElementsDeLibelle(AGenre, ANumeroReferentiel, APalier, ALibelle, true);
    if (proches.isEmpty()) return 0;
    // If "Lire" and "LIRE" exist and "lire" is asked for, both are close matches: the first is
    // returned and AApproche stays false. A nonzero result with AApproche false can therefore be
    // either an exact match or an ambiguous one.
    AApproche = proches.size() == 1;
    return proches.first();
}

uint32_t TXiElementPilierDeCompetence::NumeroElementBODeLibelle(TypeGenreReferentiel AGenre,
                                                                uint32_t ANumeroReferentiel,
                                                                uint32_t APalier,
                                                                const QString &ALibelle) const {
    if (ANumeroReferentiel == 0 || APalier == 0 || ALibelle.isEmpty()) return 0;
    // Labels are not unique, so several elements may share this one; the loop passes over those of
    // another origin instead of stopping at the first match.
    for (const uint32_t n : ElementsDeLibelle(AGenre, ANumeroReferentiel, APalier, ALibelle, false))
        if (Get(n)->OrigineCreation == OCCOM_BO) return n;
    return 0;
}

QString TXiElementPilierDeCompetence::LibelleBulletinElement(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeElement::LibelleBulletin);
}

int32_t TXiElementPilierDeCompetence::OrdreElement(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeElement::Ordre);
}

uint32_t TXiElementPilierDeCompetence::PalierDElement(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeElement::NumeroPalier);
}

TypeReferentiel TXiElementPilierDeCompetence::ReferentielDElement(uint32_t ANumero) const {
    const TypeElement *e = Get(ANumero);
    // The genre and number are read from the same record, so the pair always belongs together.
    return e ? TypeReferentiel::Create(e->GenreReferentiel, e->NumeroReferentiel)
             : TypeReferentiel{};
}

TypeReferentielEtendu
TXiElementPilierDeCompetence::ReferentielEtenduDElement(uint32_t ANumero) const {
    const TypeElement *e = Get(ANumero);
    return e ? TypeReferentielEtendu::Create(e->NumeroPalier, e->GenreReferentiel,
                                             e->NumeroReferentiel)
             : TypeReferentielEtendu{};
}
