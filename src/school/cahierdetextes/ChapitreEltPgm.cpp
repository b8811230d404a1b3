/*
 * Keeps the programme chapters and finds them by meta-subject, stage, owner and label. The main
 * index holds these in five columns, and the searches use its first one, its first four or all
 * five; narrower indexes serve the stage, the owner kind and the owner, which are not at its head.
 * An owner is a kind and a number together, and the kind also decides whether a chapter may be
 * changed. Label searches come in two forms: one through the index, the other comparing label by
 * label to ignore accents as well.
 */
#include "school/cahierdetextes/ChapitreEltPgm.h"

#include "core/socle/Locale.h"
#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeChapitre = TypeChapitreEltPgm;

namespace {

// Fills the five columns of FIndexMetaMatiere and leaves the rest at zero. The label may be
// omitted when the search stops at the fourth column, since it is not compared then.
TypeChapitre Cle(uint32_t AMetaMatiere, uint32_t APalier,
                 TypeGenreProprietaireChapitreEltPgm AGenre, uint32_t AProprietaire,
                 const QString &ALibelle = QString()) {
    TypeChapitre c{};
    c.NumeroMetaMatiere = AMetaMatiere;
    c.NumeroPalier = APalier;
    c.GenreProprietaire = AGenre;
    c.NumeroProprietaire = AProprietaire;
    c.Libelle = ALibelle;
    return c;
}

} // namespace

TXiChapitreEltPgm_Base::TXiChapitreEltPgm_Base(TXiMetaMatiere &AMetaMatieres, TXiPalier &APaliers,
                                               TXiPersonnel &APersonnels,
                                               TXiProfesseur &AProfesseurs)
    : TXiClientServeur(u"TXiChapitreEltPgm"_s), FMetaMatieres(AMetaMatieres), FPaliers(APaliers),
      FPersonnels(APersonnels), FProfesseurs(AProfesseurs) {
    // The column order matters: searches pass the number of leading columns to compare, 1 for the
    // meta-subject and 4 up to the owner. Moving a column would make those counts select other
    // rows.
    FIndexMetaMatiere =
        CreerIndex(false, {u"NumeroMetaMatiere"_s, u"NumeroPalier"_s, u"GenreProprietaire"_s,
                           u"NumeroProprietaire"_s, u"Libelle"_s});
    FIndexGenre = CreerIndex(false, {u"GenreProprietaire"_s});
    FIndexLibelle = CreerIndex(false, {u"Libelle"_s});
    FIndexPalier = CreerIndex(false, {u"NumeroPalier"_s});
    // The kind comes first because an owner number means nothing without it: number 5 under one
    // kind and number 5 under another are different owners.
    FIndexProprietaire = CreerIndex(false, {u"GenreProprietaire"_s, u"NumeroProprietaire"_s});
    Referencements().ProposerIndex(*FIndexMetaMatiere);
    Referencements().ProposerIndex(*FIndexPalier);
    Referencements().ProposerIndex(*FIndexProprietaire);
}

void TXiChapitreEltPgm_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroMetaMatiere"_s}, &FMetaMatieres, false);
    DeclarerReferencement({u"NumeroPalier"_s}, &FPaliers, false);
    // The owner number has no fixed target table, so its reference is declared with the field that
    // holds the kind.
    DeclarerReferencementParGenre(InfoType<TypeGenreProprietaireChapitreEltPgm>(), false,
                                  {u"NumeroProprietaire"_s}, u"GenreProprietaire"_s, false);
}

bool TXiChapitreEltPgm::EstModifiable(uint32_t ANumero) const {
    const TypeChapitre *c = Get(ANumero);
    // An absent chapter gives false, and so cannot be deleted either, as EstSupprimable asks here.
    return c && c->GenreProprietaire != GPC_SuggestionsLSUNov2016;
}

bool TXiChapitreEltPgm::EstSupprimable(uint32_t ANumero) const { return EstModifiable(ANumero); }

TCardinalDynArray TXiChapitreEltPgm::NumerosDeMetaMatiere(uint32_t AMetaMatiere) const {
    return NumerosDeChamp(*FIndexMetaMatiere, &TypeChapitre::NumeroMetaMatiere, AMetaMatiere, 1);
}

TCardinalDynArray TXiChapitreEltPgm::NumerosDePalier(uint32_t APalier) const {
    return NumerosDeChamp(*FIndexPalier, &TypeChapitre::NumeroPalier, APalier);
}

TCardinalDynArray
TXiChapitreEltPgm::NumerosDeProprietaire(uint32_t AProprietaire,
                                         TypeGenreProprietaireChapitreEltPgm AGenre) const {
    TypeChapitre cle{};
    cle.GenreProprietaire = AGenre;
    cle.NumeroProprietaire = AProprietaire;
    // Both columns are compared, so the owner number 0 finds the rows of that kind without a
    // numbered owner.
    return FIndexProprietaire->NumerosDeCle(&cle);
}

TCardinalDynArray
TXiChapitreEltPgm::NumerosDeGenre(TypeGenreProprietaireChapitreEltPgm AGenre) const {
    return NumerosDeChamp(*FIndexGenre, &TypeChapitre::GenreProprietaire, AGenre);
}

TCardinalDynArray TXiChapitreEltPgm::NumerosDeMetaMatierePalierEtProprietaire(
    uint32_t AMetaMatiere, uint32_t APalier, TypeGenreProprietaireChapitreEltPgm AGenre,
    uint32_t AProprietaire) const {
    const TypeChapitre cle = Cle(AMetaMatiere, APalier, AGenre, AProprietaire);
    // Stops before the label, which still orders the rows that match the first four columns.
    return FIndexMetaMatiere->NumerosDeCle(&cle, 4);
}

TypeListeCardinal TXiChapitreEltPgm::NumerosDeMetaMatierePalierEtProprietaireDeLibelle(
    uint32_t AMetaMatiere, uint32_t APalier, TypeGenreProprietaireChapitreEltPgm AGenre,
    uint32_t AProprietaire, const QString &ALibelle) const {
    TypeListeCardinal r;
    for (const uint32_t n :
         NumerosDeMetaMatierePalierEtProprietaire(AMetaMatiere, APalier, AGenre, AProprietaire))
        if (ComparerTexteSansCasseNiAccents(GetExistant(n).Libelle, ALibelle) == 0) r.Add(n);
    return r;
}

TCardinalDynArray
TXiChapitreEltPgm::NumerosSansProprietaireDeLibelle(uint32_t AMetaMatiere, uint32_t APalier,
                                                    TypeGenreProprietaireChapitreEltPgm AGenre,
                                                    const QString &ALibelle) const {
    // Owner 0 is a value to match, not a wildcard: chapters with a numbered owner are left out
    // even when their label is the same.
    const TypeChapitre cle = Cle(AMetaMatiere, APalier, AGenre, 0, ALibelle);
    return FIndexMetaMatiere->NumerosDeCle(&cle);
}

TypeGenreProprietaireChapitreEltPgm
TXiChapitreEltPgm::GetGenreProprietaire(uint32_t AChapitre) const {
    // An absent chapter cannot be told from a real one of the ministry by this result; a caller
    // that needs the difference must check existence first.
    return ChampOu(Get(AChapitre), &TypeChapitre::GenreProprietaire, GPC_Ministere);
}

bool TXiChapitreEltPgm::EstProprietaire(uint32_t AChapitre, uint32_t AProprietaire,
                                        TypeGenreProprietaireChapitreEltPgm AGenre) const {
    const TypeChapitre *c = Get(AChapitre);
    // An absent chapter has no owner, even when asked about GPC_Ministere and 0, although
    // GetGenreProprietaire returns GPC_Ministere for it.
    return c && c->GenreProprietaire == AGenre && c->NumeroProprietaire == AProprietaire;
}

QString TXiChapitreEltPgm::GetLibelle(uint32_t AChapitre) const {
    return ChampOu(Get(AChapitre), &TypeChapitre::Libelle);
}
