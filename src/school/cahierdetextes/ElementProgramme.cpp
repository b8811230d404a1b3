/*
 * Indexes programme elements by code, label, owner and chapter, and decides which of them may be
 * changed or deleted. An owner is a pair, the kind in GenreProprietaire and the number in
 * NumeroProprietaire, and the number means nothing without the kind. Combined lookups start from
 * the chapter index and narrow its list step by step, first by owner, then by label. Tests on a
 * single element answer false for an absent row.
 */
#include "school/cahierdetextes/ElementProgramme.h"

#include "core/socle/Locale.h"
#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeElement = TypeElementProgramme;

TXiElementProgramme_Base::TXiElementProgramme_Base(TXiChapitreEltPgm &AChapitres,
                                                   TXiPersonnel &APersonnels,
                                                   TXiProfesseur &AProfesseurs)
    : TXiClientServeur(u"TXiElementProgramme"_s), FChapitres(AChapitres), FPersonnels(APersonnels),
      FProfesseurs(AProfesseurs) {
    // The mode is worked out row by row: elements with a code must have distinct ones, while those
    // with an empty code stay out of the index and so never clash. EstIndexeeParCode is pure
    // virtual in this class, so the function must not be called before the derived object is
    // constructed.
    FIndexCode = CreerIndexAvecMode(AdapterModeIndex<TypeElement>([this](const TypeElement &A) {
                                        return EstIndexeeParCode(A)
                                                   ? TypeModeIndexation::modeUnique
                                                   : TypeModeIndexation::modeNonIndexe;
                                    }),
                                    {u"Code"_s});
    FIndexLibelle = CreerIndex(false, {u"Libelle"_s});
    FIndexGenre = CreerIndex(false, {u"GenreProprietaire"_s});
    FIndexChapitre = CreerIndex(false, {u"NumeroChapitre"_s});
    FIndexProprietaire = CreerIndex(false, {u"GenreProprietaire"_s, u"NumeroProprietaire"_s});
    Referencements().ProposerIndex(*FIndexChapitre);
    Referencements().ProposerIndex(*FIndexProprietaire);
}

void TXiElementProgramme_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroChapitre"_s}, &FChapitres, false);
    // The target table depends on the row's GenreProprietaire, so the owner can't be declared
    // against one fixed table.
    DeclarerReferencementParGenre(InfoType<TypeGenreProprietaireChapitreEltPgm>(), false,
                                  {u"NumeroProprietaire"_s}, u"GenreProprietaire"_s, false);
}

bool TXiElementProgramme::EstIndexeeParCode(const TypeElement &ARecord) const {
    return !ARecord.Code.isEmpty();
}

bool TXiElementProgramme::EstModifiable(uint32_t ANumero) const {
    const TypeElement *e = Get(ANumero);
    // Excludes two kinds where EstSupprimable excludes one: a GPC_Ministere element gives false
    // here and true there.
    return e && e->GenreProprietaire != GPC_Ministere &&
           e->GenreProprietaire != GPC_SuggestionsLSUNov2016;
}

bool TXiElementProgramme::EstSupprimable(uint32_t ANumero) const {
    const TypeElement *e = Get(ANumero);
    return e && e->GenreProprietaire != GPC_SuggestionsLSUNov2016;
}

TCardinalDynArray TXiElementProgramme::NumerosDeChapitre(uint32_t AChapitre) const {
    return NumerosDeChamp(*FIndexChapitre, &TypeElement::NumeroChapitre, AChapitre);
}

TCardinalDynArray
TXiElementProgramme::NumerosDeProprietaire(uint32_t AProprietaire,
                                           TypeGenreProprietaireChapitreEltPgm AGenre) const {
    // Both key columns are filled, so the lookup compares the kind and the number together.
    TypeElement cle{};
    cle.GenreProprietaire = AGenre;
    cle.NumeroProprietaire = AProprietaire;
    return FIndexProprietaire->NumerosDeCle(&cle);
}

TCardinalDynArray
TXiElementProgramme::NumerosDeGenre(TypeGenreProprietaireChapitreEltPgm AGenre) const {
    return NumerosDeChamp(*FIndexGenre, &TypeElement::GenreProprietaire, AGenre);
}

TypeListeCardinal TXiElementProgramme::NumerosDeChapitreEtProprietaire(
    uint32_t AChapitre, uint32_t AProprietaire, TypeGenreProprietaireChapitreEltPgm AGenre) const {
    TypeListeCardinal r;
    // Kind and number are both compared: owner 7 of one kind is not owner 7 of another, even
    // within the same chapter.
    for (const uint32_t n : NumerosDeChapitre(AChapitre))
        if (const TypeElement &e = GetExistant(n);
            e.GenreProprietaire == AGenre && e.NumeroProprietaire == AProprietaire)
            r.Add(n);
    return r;
}

TypeListeCardinal TXiElementProgramme::NumerosDeChapitreEtProprietaireDeLibelle(
    const QString &ALibelle, uint32_t AChapitre, uint32_t AProprietaire,
    TypeGenreProprietaireChapitreEltPgm AGenre) const {
    TypeListeCardinal r;
    // Several elements may match, as labels have no unique key: "Écrire" and "ecrire" count as
    // equal.
    for (const uint32_t n : NumerosDeChapitreEtProprietaire(AChapitre, AProprietaire, AGenre))
        if (ComparerTexteSansCasseNiAccents(GetExistant(n).Libelle, ALibelle) == 0) r.Add(n);
    return r;
}

bool TXiElementProgramme::EstProprietaire(uint32_t AElement, uint32_t AProprietaire,
                                          TypeGenreProprietaireChapitreEltPgm AGenre) const {
    const TypeElement *e = Get(AElement);
    return e && e->GenreProprietaire == AGenre && e->NumeroProprietaire == AProprietaire;
}

QString TXiElementProgramme::GetLibelle(uint32_t AElement) const {
    return ChampOu(Get(AElement), &TypeElement::Libelle);
}

bool TXiElementProgramme::GetPartage(uint32_t AElement) const {
    return ChampOu(Get(AElement), &TypeElement::Partage);
}
