/*
 * Keeps next year's classes, searchable by name, level and membership of the extracted subset.
 * Queries fill a cleared key record with the field sought and hand it to an index, except the
 * article-order ones, which walk the whole table. Changes to the extracted subset all pass through
 * ModifierExtractionClassePrev, which writes only real changes.
 */
#include "school/previsionnel/ClassePrev.h"

#include "data/tables/references/Referencement.h"
#include "school/classes/Niveau.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiClassePrev_Base::TXiClassePrev_Base(TXiNiveau &ANiveaux)
    : TXiClientServeur(u"TXiClassePrev"_s), FNiveaux(ANiveaux) {
    FIndexNom = CreerIndex(true, {u"Nom"_s});
    // The leading "!" reverses the order of the flag, which puts extracted classes first; the name
    // then orders each half.
    FIndexExtraites = CreerIndex(false, {u"!EstExtrait"_s, u"Nom"_s});
    FIndexNiveau = CreerIndex(false, {u"NumeroNiveau"_s});
    Referencements().ProposerIndex(*FIndexNiveau);
}

void TXiClassePrev_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroNiveau"_s}, &FNiveaux, true);
}

// The name is unique, so at most one class answers.
uint32_t TXiClassePrev::ClassePrevDeNom(const QString &ANom) const {
    TypeClassePrev cle{};
    cle.Nom = ANom;
    return FIndexNom->NumeroDeCle(&cle);
}

TCardinalDynArray TXiClassePrev::ClassesPrevDeNiveau(uint32_t ANiveau) const {
    TypeClassePrev cle{};
    cle.NumeroNiveau = ANiveau;
    return FIndexNiveau->NumerosDeCle(&cle);
}

TCardinalDynArray TXiClassePrev::ClassesPrevExtraites() const {
    TypeClassePrev cle{};
    cle.EstExtrait = true;
    // Only the first field of the index is compared. With both, the empty name of the key would
    // take part in the search.
    return FIndexExtraites->NumerosDeCle(&cle, 1);
}

void TXiClassePrev::TrierParNom(TCardinalDynArray &AClasses) const {
    FIndexNom->TrierNumeros(AClasses, AClasses, false);
}

int32_t TXiClassePrev::RangParNom(uint32_t AClasse) const {
    // The class is looked up first so that a missing one gives 0, which no real rank uses since
    // ranks start at 1.
    return Get(AClasse) ? FIndexNom->Rang(AClasse) : 0;
}

uint32_t TXiClassePrev::ClassePrevDeRangParNom(int32_t ARang) const {
    return FIndexNom->NumeroDeRang(ARang);
}

int32_t TXiClassePrev::NombreClassesPrevExtraites() const {
    TypeClassePrev cle{};
    cle.EstExtrait = true;
    return FIndexExtraites->NombreDeCle(&cle, 1);
}

QString TXiClassePrev::NomDeClassePrev(uint32_t AClasse) const {
    return ChampOu(Get(AClasse), &TypeClassePrev::Nom);
}

uint32_t TXiClassePrev::NiveauDeClassePrevExistante(uint32_t AClasse) const {
    // No null test is needed, as GetArticleExistant raises for an absent class. NiveauDeClassePrev
    // is the variant that tolerates one.
    return GetArticleExistant(AClasse)->NumeroNiveau;
}

uint32_t TXiClassePrev::NiveauDeClassePrev(uint32_t AClasse) const {
    return ChampOu(Get(AClasse), &TypeClassePrev::NumeroNiveau);
}

TCardinalDynArray TXiClassePrev::ClassesPrevDeNiveauEnOrdre(uint32_t ANiveau) const {
    TCardinalDynArray r;
    for (const uint32_t n : TousLesNumeros())
        if (ANiveau == 0 || Get(n)->NumeroNiveau == ANiveau) r.append(n);
    return r;
}

TCardinalDynArray TXiClassePrev::ClassesPrevDeNiveaux(const TCardinalDynArray &ANiveaux) const {
    TCardinalDynArray r;
    // Each level costs one walk of the table. A 0 in the list brings in every class, and the
    // repeats this makes with the other levels go in the sort below.
    for (const uint32_t niveau : ANiveaux) r += ClassesPrevDeNiveauEnOrdre(niveau);
    TrierSansDoublons(r);
    return r;
}

int32_t TXiClassePrev::NombreClassesPrevDeNiveau(uint32_t ANiveau) const {
    // Shares the wildcard, so level 0 counts the whole table.
    return int32_t(ClassesPrevDeNiveauEnOrdre(ANiveau).size());
}

bool TXiClassePrev::ModifierExtractionClassePrev(uint32_t AClasse, bool AExtraire) {
    TypeClassePrev *r = nullptr;
    if (!TrouverArticle(AClasse, r) || r->EstExtrait == AExtraire) return false;
    // The change is made on a copy and handed to Modifier. Writing the flag straight into the row
    // would bypass the table, although FIndexExtraites is ordered on that flag.
    TypeClassePrev modifiee = *r;
    modifiee.EstExtrait = AExtraire;
    Modifier(AClasse, modifiee);
    return true;
}

void TXiClassePrev::ModifierExtractionClassesPrev(const TCardinalDynArray &AClasses,
                                                  bool AExactement) {
    // With class 1 extracted and the list {2, 3}, the exact mode takes 1 out and puts 2 and 3 in;
    // the other mode leaves all three as they are, since it only removes. An empty list in exact
    // mode therefore clears the subset, and in the other mode does nothing.
    if (AExactement) {
        for (const uint32_t n : TousLesNumeros())
            ModifierExtractionClassePrev(n, AClasses.contains(n));
    } else {
        for (const uint32_t n : AClasses) ModifierExtractionClassePrev(n, false);
    }
}

void TXiClassePrev::ExtraireToutesClassesPrev() {
    for (const uint32_t n : TousLesNumeros()) ModifierExtractionClassePrev(n, true);
}
