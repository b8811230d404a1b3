/*
 * Finds the rows that place course contents and works to do in progression folders. The base
 * constructor builds four indexes; the lookups fill a key record or name a single field, and an
 * index returns the matching row numbers. From a row number the getters give the folder, the
 * element and the rank, and from an element two hops lead through its row and folder to the
 * progression. An element is identified by genre and number together, so the two travel as a pair.
 */
#include "school/cahierdetextes/RelationDossierProgressionElement.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeRelation = TypeRelationDossierProgressionElement;

TXiRelationDossierProgressionElement_Base::TXiRelationDossierProgressionElement_Base(
    TXiContenuDeCours &AContenus, TXiDossierProgression &ADossiers, TXiProfesseur &AProfesseurs,
    TXiTravailAFaire &ATravaux)
    : TXiClientServeur(u"TXiRelationDossierProgressionElement"_s), FContenus(AContenus),
      FDossiers(ADossiers), FProfesseurs(AProfesseurs), FTravaux(ATravaux) {
    // Unique on the three columns together: content 12 can be in folder 3 and in folder 4, but not
    // twice in folder 3.
    FIndexDossierElement = CreerIndex(
        true, {u"NumeroDossierProgression"_s, u"GenreElementCDT"_s, u"NumeroElementCDT"_s});
    // Not unique, so two rows of a folder may share the same Ordre.
    FIndexDossierOrdre = CreerIndex(false, {u"NumeroDossierProgression"_s, u"Ordre"_s});
    FIndexElement = CreerIndex(false, {u"GenreElementCDT"_s, u"NumeroElementCDT"_s});
    FIndexProfesseur = CreerIndex(false, {u"NumeroProfesseur"_s});
    // The proposed indexes start with the columns referenced in DeclarerReferencements: folder,
    // genre with element, teacher.
    Referencements().ProposerIndex(*FIndexDossierElement);
    Referencements().ProposerIndex(*FIndexElement);
    Referencements().ProposerIndex(*FIndexProfesseur);
}

void TXiRelationDossierProgressionElement_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroDossierProgression"_s}, &FDossiers, false);
    DeclarerReferencement({u"NumeroProfesseur"_s}, &FProfesseurs, false);
    // The target table depends on the row's genre, so the element number is declared together with
    // GenreElementCDT instead of against FContenus or FTravaux.
    DeclarerReferencementParGenre(InfoType<TypeGenreElementCDT>(), false, {u"NumeroElementCDT"_s},
                                  u"GenreElementCDT"_s, false);
}

uint32_t TXiRelationDossierProgressionElement::NumeroDeRelation(uint32_t ADossier,
                                                                TypeGenreElementCDT AGenre,
                                                                uint32_t AElement) const {
    TypeRelation cle{};
    cle.NumeroDossierProgression = ADossier;
    cle.GenreElementCDT = AGenre;
    cle.NumeroElementCDT = AElement;
    return FIndexDossierElement->NumeroDeCle(&cle);
}

TCardinalDynArray TXiRelationDossierProgressionElement::NumerosDuDossier(uint32_t ADossier) const {
    // The 1 is passed where the index has more columns than the one matched; FIndexProfesseur,
    // with one column, is read without it.
    return NumerosDeChamp(*FIndexDossierOrdre, &TypeRelation::NumeroDossierProgression, ADossier,
                          1);
}

// Walks the folder's rows by Ordre and keeps the element numbers of one genre. For rows content
// 12, work 7, content 9, the contents are 12, 9 and the works 7.
TypeListeCardinal
TXiRelationDossierProgressionElement::ElementsDuDossier(uint32_t ADossier,
                                                        TypeGenreElementCDT AGenre) const {
    TypeListeCardinal r;
    for (const uint32_t n : NumerosDuDossier(ADossier))
        if (const TypeRelation &e = GetExistant(n); e.GenreElementCDT == AGenre)
            r.Add(e.NumeroElementCDT);
    return r;
}

TypeListeCardinal TXiRelationDossierProgressionElement::ContenusDuDossier(uint32_t ADossier) const {
    return ElementsDuDossier(ADossier, tGECDT_ContenuDeCours);
}

TypeListeCardinal TXiRelationDossierProgressionElement::TravauxDuDossier(uint32_t ADossier) const {
    return ElementsDuDossier(ADossier, tGECDT_TravailAFaire);
}

// Returns row numbers, not element numbers, and the bound is inclusive: with ranks 1, 2, 2, 4 and
// a minimum of 2, the last three rows come back.
TypeListeCardinal
TXiRelationDossierProgressionElement::NumerosDuDossierOrdreMin(uint32_t ADossier,
                                                               int32_t AOrdreMin) const {
    TypeListeCardinal r;
    for (const uint32_t n : NumerosDuDossier(ADossier))
        if (GetExistant(n).Ordre >= AOrdreMin) r.Add(n);
    return r;
}

// Gives a rank, not a count: ranks 1, 2, 5 give 5. It relies on NumerosDuDossier being sorted by
// Ordre. A 0 can also come from a last row whose Ordre is 0.
int32_t TXiRelationDossierProgressionElement::DernierOrdre(uint32_t ADossier) const {
    const TCardinalDynArray lignes = NumerosDuDossier(ADossier);
    return lignes.isEmpty() ? 0 : GetExistant(lignes.last()).Ordre;
}

TCardinalDynArray
TXiRelationDossierProgressionElement::NumerosDeElement(uint32_t AElement,
                                                       TypeGenreElementCDT AGenre) const {
    TypeRelation cle{};
    cle.GenreElementCDT = AGenre;
    cle.NumeroElementCDT = AElement;
    return FIndexElement->NumerosDeCle(&cle);
}

// An element can be in several folders, yet a single row is returned; NumerosDeElement gives them
// all. DossierDeElement and ProgressionDeElement build on this one row.
uint32_t
TXiRelationDossierProgressionElement::PremiereRelationDeElement(uint32_t AElement,
                                                                TypeGenreElementCDT AGenre) const {
    TypeRelation cle{};
    cle.GenreElementCDT = AGenre;
    cle.NumeroElementCDT = AElement;
    return FIndexElement->NumeroDeCle(&cle);
}

uint32_t TXiRelationDossierProgressionElement::DossierDeElement(uint32_t AElement,
                                                                TypeGenreElementCDT AGenre) const {
    return GetNumeroDossierProgression(PremiereRelationDeElement(AElement, AGenre));
}

uint32_t
TXiRelationDossierProgressionElement::ProgressionDeElement(uint32_t AElement,
                                                           TypeGenreElementCDT AGenre) const {
    return FDossiers.GetNumeroProgression(DossierDeElement(AElement, AGenre));
}

TCardinalDynArray
TXiRelationDossierProgressionElement::NumerosDeProfesseur(uint32_t AProfesseur) const {
    return NumerosDeChamp(*FIndexProfesseur, &TypeRelation::NumeroProfesseur, AProfesseur);
}

// A number without a row gives false here and in EstTravail, so false from one does not imply true
// from the other.
bool TXiRelationDossierProgressionElement::EstContenu(uint32_t ARelation) const {
    const TypeRelation *r = Get(ARelation);
    return r && r->GenreElementCDT == tGECDT_ContenuDeCours;
}

bool TXiRelationDossierProgressionElement::EstTravail(uint32_t ARelation) const {
    const TypeRelation *r = Get(ARelation);
    return r && r->GenreElementCDT == tGECDT_TravailAFaire;
}

// Get can return null for a number without a row, and the pointer goes to ChampOu unchecked; the
// getters below take the same path.
uint32_t
TXiRelationDossierProgressionElement::GetNumeroDossierProgression(uint32_t ARelation) const {
    return ChampOu(Get(ARelation), &TypeRelation::NumeroDossierProgression);
}

TypeGenreElementCDT
TXiRelationDossierProgressionElement::GetGenreElementCDT(uint32_t ARelation) const {
    return ChampOu(Get(ARelation), &TypeRelation::GenreElementCDT);
}

uint32_t TXiRelationDossierProgressionElement::GetNumeroElementCDT(uint32_t ARelation) const {
    return ChampOu(Get(ARelation), &TypeRelation::NumeroElementCDT);
}

int32_t TXiRelationDossierProgressionElement::GetOrdre(uint32_t ARelation) const {
    return ChampOu(Get(ARelation), &TypeRelation::Ordre);
}
