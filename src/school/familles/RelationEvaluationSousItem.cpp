/*
 * Answers which items an evaluation covers and, the other way round, which evaluations cover an
 * item. Most queries fill a search record with Cle and look it up in one of three indexes built by
 * the base constructor, giving the number of leading key fields that count. The row found then
 * supplies a kind and a number, and the kind decides which linked table is asked for the stage,
 * the referential, the service or the coefficient. The same number can exist in several of those
 * tables, so kind and number have to travel together.
 */
#include "school/familles/RelationEvaluationSousItem.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

namespace {

using TypeRelation = TypeRelationEvaluationSousItem;

// Builds the search record for the index lookups, with the fields not set here left at zero. The
// default element only fills the record for searches by evaluation, where the prefix length given
// to NumerosDeCle keeps it out of the comparison.
TypeRelation Cle(TypeGenreEvaluation AGenreEvaluation, uint32_t AEvaluation,
                 TypeGenreElementCompetence AGenreElement = tGEC_Palier, uint32_t AElement = 0) {
    TypeRelation r{};
    r.GenreEvaluation = AGenreEvaluation;
    r.NumeroEvaluation = AEvaluation;
    r.GenreElement = AGenreElement;
    r.NumeroElement = AElement;
    return r;
}

} // namespace

TXiRelationEvaluationSousItem_Base::TXiRelationEvaluationSousItem_Base(
    TXiCompetence &ACompetences, TXiElementPilierDeCompetence &AElements,
    TXiEvaluation &AEvaluations, TXiEvaluationHistorique &AEvaluationsHistoriques,
    TXiSousItem &ASousItems)
    : TXiClientServeur(u"TXiRelationEvaluationSousItem"_s), FCompetences(ACompetences),
      FElements(AElements), FEvaluations(AEvaluations),
      FEvaluationsHistoriques(AEvaluationsHistoriques), FSousItems(ASousItems) {
    const QString genreEvaluation = u"GenreEvaluation"_s, evaluation = u"NumeroEvaluation"_s,
                  genreElement = u"GenreElement"_s, element = u"NumeroElement"_s;
    // Unique on all four fields, so an evaluation can hold a given element only once.
    FIndexEvaluationElement =
        CreerIndex(true, {genreEvaluation, evaluation, genreElement, element});
    // Same fields with the element pair first, for searches that start from an element. The
    // evaluation kind comes third so that a prefix of three can select one kind.
    FIndexElementEvaluation =
        CreerIndex(false, {genreElement, element, genreEvaluation, evaluation});
    // Not unique, because two items of an evaluation may share the same Ordre.
    FIndexEvaluationOrdre = CreerIndex(false, {genreEvaluation, evaluation, u"Ordre"_s});
    // The two indexes offered begin with the two kind and number pairs that DeclarerReferencements
    // declares. The order index begins with the same evaluation pair as the first one.
    Referencements().ProposerIndex(*FIndexEvaluationElement);
    Referencements().ProposerIndex(*FIndexElementEvaluation);
}

void TXiRelationEvaluationSousItem_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // A number alone does not tell which table it belongs to, so both references are declared with
    // the field that holds the kind.
    DeclarerReferencementParGenre(InfoType<TypeGenreElementCompetence>(), false,
                                  {u"NumeroElement"_s}, u"GenreElement"_s, false);
    DeclarerReferencementParGenre(InfoType<TypeGenreEvaluation>(), false, {u"NumeroEvaluation"_s},
                                  u"GenreEvaluation"_s, false);
}

void TXiRelationEvaluationSousItem::ValeursParDefautDe(TypeRelation &ARecord) const {
    // The base defaults come first, so that the assignments below have the last word.
    TXiRelationEvaluationSousItem_Base::ValeursParDefautDe(ARecord);
    ARecord.GenreEvaluation = tGE_Evaluation;
    ARecord.Ordre = 0;
    ARecord.Coefficient = 1;
}

uint32_t TXiRelationEvaluationSousItem::NumeroRelation(TypeGenreEvaluation AGenreEvaluation,
                                                       uint32_t AEvaluation,
                                                       TypeGenreElementCompetence AGenreElement,
                                                       uint32_t AElement) const {
    const TypeRelation cle = Cle(AGenreEvaluation, AEvaluation, AGenreElement, AElement);
    // The search uses the whole key of the unique index, so at most one row can match.
    return FIndexEvaluationElement->NumeroDeCle(&cle);
}

// Finds the rows of the element for current and archived evaluations alike. The prefix of 2
// compares only GenreElement and NumeroElement; tGE_Evaluation and 0 merely fill the rest of the
// record. RelationsDElementDeGenre is the variant limited to one kind.
TCardinalDynArray TXiRelationEvaluationSousItem::RelationsDElement(
    const TypeGenreElementCompetenceEtNumero &AElement) const {
    const TypeRelation cle = Cle(tGE_Evaluation, 0, AElement.Genre, AElement.Numero);
    return FIndexElementEvaluation->NumerosDeCle(&cle, 2);
}

TCardinalDynArray
TXiRelationEvaluationSousItem::RelationsDEvaluation(uint32_t AEvaluation,
                                                    TypeGenreEvaluation AGenreEvaluation) const {
    const TypeRelation cle = Cle(AGenreEvaluation, AEvaluation);
    // The prefix of 2 fixes the evaluation and leaves Ordre free, so the index itself delivers the
    // rows sorted: items of order 5, 1 and 2 come out as 1, 2, 5.
    return FIndexEvaluationOrdre->NumerosDeCle(&cle, 2);
}

// Same list as RelationsDEvaluation, with the two arguments in the opposite order.
TCardinalDynArray
TXiRelationEvaluationSousItem::RelationsDEvaluationTriees(TypeGenreEvaluation AGenreEvaluation,
                                                          uint32_t AEvaluation) const {
    return RelationsDEvaluation(AEvaluation, AGenreEvaluation);
}

// Relies on the list being sorted by Ordre, so its last row holds the highest value: orders 1, 2
// and 5 give 5. A result of 0 does not prove that the evaluation is empty, since 0 is also the
// default Ordre of a new row.
int32_t TXiRelationEvaluationSousItem::DernierOrdre(TypeGenreEvaluation AGenreEvaluation,
                                                    uint32_t AEvaluation) const {
    const TCardinalDynArray relations = RelationsDEvaluationTriees(AGenreEvaluation, AEvaluation);
    return relations.isEmpty() ? 0 : OrdreDeRelation(relations.last());
}

// An absent row also gives false, so false does not mean that the evaluation is a current one.
bool TXiRelationEvaluationSousItem::EstRelationHistorique(uint32_t ARelation) const {
    const TypeRelation *r = Get(ARelation);
    return r && r->GenreEvaluation == tGE_EvaluationHistorique;
}

TypeGenreEvaluation
TXiRelationEvaluationSousItem::GenreEvaluationDeRelation(uint32_t ARelation) const {
    return ChampOu(Get(ARelation), &TypeRelation::GenreEvaluation);
}

uint32_t TXiRelationEvaluationSousItem::NumeroEvaluationDeRelation(uint32_t ARelation) const {
    return ChampOu(Get(ARelation), &TypeRelation::NumeroEvaluation);
}

int32_t TXiRelationEvaluationSousItem::OrdreDeRelation(uint32_t ARelation) const {
    return ChampOu(Get(ARelation), &TypeRelation::Ordre);
}

TypeGenreElementCompetence
TXiRelationEvaluationSousItem::GenreElementDeRelation(uint32_t ARelation) const {
    // The third argument is the fallback for an absent row, so this answer alone does not prove
    // that the row exists.
    return ChampOu(Get(ARelation), &TypeRelation::GenreElement, tGEC_ElementPilier);
}

TypeGenreElementCompetenceEtNumero
TXiRelationEvaluationSousItem::ElementDeRelation(uint32_t ARelation) const {
    const TypeRelation *r = Get(ARelation);
    return r ? TypeGenreElementCompetenceEtNumero::Create(r->GenreElement, r->NumeroElement)
             : TypeGenreElementCompetenceEtNumero{};
}

// Only a row that evaluates a competence directly gives a number. For a sub-item the result is 0,
// not the competence above it.
uint32_t TXiRelationEvaluationSousItem::CompetenceDeRelation(uint32_t ARelation) const {
    const TypeRelation *r = Get(ARelation);
    return r && r->GenreElement == tGEC_Competence ? r->NumeroElement : 0;
}

// Both output parameters are written even when the result is false. The evaluation number is
// required in a row, so 0 serves as the sign that there is nothing to return.
bool TXiRelationEvaluationSousItem::EvaluationDeRelation(uint32_t ARelation,
                                                         TypeGenreEvaluation &AGenre,
                                                         uint32_t &AEvaluation) const {
    AGenre = GenreEvaluationDeRelation(ARelation);
    AEvaluation = NumeroEvaluationDeRelation(ARelation);
    return AEvaluation != 0;
}

// NumeroElement only has meaning in the table of its GenreElement, so each kind asks its own
// table. Any kind without a case gives an empty referential.
TypeReferentiel TXiRelationEvaluationSousItem::ReferentielDeRelation(uint32_t ARelation) const {
    const TypeRelation *r = Get(ARelation);
    if (!r) return {};
    switch (r->GenreElement) {
    case tGEC_ElementPilier: return FElements.ReferentielDElement(r->NumeroElement);
    case tGEC_Competence: return FCompetences.ReferentielDeCompetence(r->NumeroElement);
    case tGEC_SousItem: return FSousItems.ReferentielDeSousItem(r->NumeroElement);
    default: return {};
    }
}

// Must handle the same kinds as ReferentielDeRelation, since ReferentielEtenduDeRelation joins the
// two results. A kind added to only one of the switches would give a half-filled pair, which
// ReferentielsEtendusDEvaluation leaves out.
uint32_t TXiRelationEvaluationSousItem::PalierDeRelation(uint32_t ARelation) const {
    const TypeRelation *r = Get(ARelation);
    if (!r) return 0;
    switch (r->GenreElement) {
    case tGEC_ElementPilier: return FElements.PalierDElement(r->NumeroElement);
    case tGEC_Competence: return FCompetences.PalierDeCompetence(r->NumeroElement);
    case tGEC_SousItem: return FSousItems.PalierDeSousItem(r->NumeroElement);
    default: return 0;
    }
}

// The two halves are looked up separately, so one can be empty while the other is filled; callers
// have to test both.
TypeReferentielEtendu
TXiRelationEvaluationSousItem::ReferentielEtenduDeRelation(uint32_t ARelation) const {
    return TypeReferentielEtendu::Create(PalierDeRelation(ARelation),
                                         ReferentielDeRelation(ARelation));
}

TypeEnsembleReferentiel
TXiRelationEvaluationSousItem::ReferentielsDEvaluation(TypeGenreEvaluation AGenreEvaluation,
                                                       uint32_t AEvaluation) const {
    // A set, so two items of the same referential and a third without any give a single entry.
    TypeEnsembleReferentiel r;
    for (const uint32_t relation : RelationsDEvaluation(AEvaluation, AGenreEvaluation)) {
        const TypeReferentiel referentiel = ReferentielDeRelation(relation);
        if (referentiel.Numero != 0) r.Add(referentiel);
    }
    return r;
}

TypeEnsembleReferentielEtendu
TXiRelationEvaluationSousItem::ReferentielsEtendusDEvaluation(TypeGenreEvaluation AGenreEvaluation,
                                                              uint32_t AEvaluation) const {
    TypeEnsembleReferentielEtendu r;
    for (const uint32_t relation : RelationsDEvaluation(AEvaluation, AGenreEvaluation)) {
        const TypeReferentielEtendu referentiel = ReferentielEtenduDeRelation(relation);
        // Both halves are required: a referential without a stage is dropped, as is a stage
        // without a referential.
        if (referentiel.Referentiel.Numero != 0 && referentiel.NumeroPalier != 0)
            r.Add(referentiel);
    }
    return r;
}

// The kind is tested before the lookup because an archived evaluation has its number in another
// table. Archived number 12 would otherwise return the service of the unrelated current evaluation
// 12.
uint32_t TXiRelationEvaluationSousItem::ServiceDeRelation(uint32_t ARelation) const {
    const TypeRelation *r = Get(ARelation);
    return r && r->GenreEvaluation == tGE_Evaluation
               ? FEvaluations.NumeroService(r->NumeroEvaluation)
               : 0;
}

// Gives the coefficient of the evaluation itself, not the Coefficient field of the row. Any kind
// other than tGE_Evaluation is looked up among the archived evaluations.
int32_t TXiRelationEvaluationSousItem::CoefficientEvaluationDeRelation(uint32_t ARelation) const {
    const TypeRelation *r = Get(ARelation);
    if (!r) return 0;
    return r->GenreEvaluation == tGE_Evaluation
               ? FEvaluations.Coefficient(r->NumeroEvaluation)
               : FEvaluationsHistoriques.Coefficient(r->NumeroEvaluation);
}

TCardinalDynArray
TXiRelationEvaluationSousItem::EvaluationsDesRelations(const TCardinalDynArray &ARelations,
                                                       TypeGenreEvaluation AGenreEvaluation) const {
    TCardinalDynArray r;
    // The set remembers what has been seen while the array keeps the order: rows of evaluations 7,
    // 3 and 7 give 7, 3.
    TypeEnsembleCardinal vues;
    for (const uint32_t relation : ARelations) {
        const TypeRelation *ligne = Get(relation);
        // The insertion has to stay last in the condition. Placed before the kind test, it would
        // mark the number of an evaluation of the other kind as seen and hide the wanted
        // evaluation that bears the same number.
        if (ligne && ligne->GenreEvaluation == AGenreEvaluation &&
            vues.Add(ligne->NumeroEvaluation))
            r.append(ligne->NumeroEvaluation);
    }
    return r;
}

TCardinalDynArray
TXiRelationEvaluationSousItem::RelationsDeRessource(TypeGenreRessource AGenre, uint32_t ARessource,
                                                    const TypeReferentiel &AReferentiel,
                                                    uint32_t APalier) const {
    // Only current evaluations are searched, which is why the inner loop asks for tGE_Evaluation.
    // Any resource kind other than Groupe is treated as a class number.
    const TypeEnsembleCardinal evaluations = AGenre == TypeGenreRessource::Groupe
                                                 ? FEvaluations.EvaluationsDuGroupe(ARessource)
                                                 : FEvaluations.EvaluationsDeLaClasse(ARessource);
    TCardinalDynArray r;
    // Rows come out evaluation by evaluation, then by Ordre within each. A row belongs to one
    // evaluation and each evaluation is visited once, so no row is repeated. Stage and referential
    // must both match.
    for (const uint32_t evaluation : evaluations)
        for (const uint32_t relation : RelationsDEvaluationTriees(tGE_Evaluation, evaluation))
            if (PalierDeRelation(relation) == APalier &&
                ReferentielDeRelation(relation) == AReferentiel)
                r.append(relation);
    return r;
}

TCardinalDynArray TXiRelationEvaluationSousItem::RelationsDeClasse(
    uint32_t AClasse, const TypeReferentiel &AReferentiel, uint32_t APalier) const {
    return RelationsDeRessource(TypeGenreRessource::Classe, AClasse, AReferentiel, APalier);
}

TCardinalDynArray TXiRelationEvaluationSousItem::RelationsDeGroupe(
    uint32_t AGroupe, const TypeReferentiel &AReferentiel, uint32_t APalier) const {
    return RelationsDeRessource(TypeGenreRessource::Groupe, AGroupe, AReferentiel, APalier);
}

// The prefix of 3 covers the element pair and the evaluation kind. The evaluation number is the
// fourth field and stays out of the comparison, so the 0 passed for it is not a filter.
TypeEnsembleCardinal TXiRelationEvaluationSousItem::RelationsDElementDeGenre(
    TypeGenreEvaluation AGenreEvaluation,
    const TypeGenreElementCompetenceEtNumero &AElement) const {
    const TypeRelation cle = Cle(AGenreEvaluation, 0, AElement.Genre, AElement.Numero);
    return TypeEnsembleCardinal(FIndexElementEvaluation->NumerosDeCle(&cle, 3));
}

TypeEnsembleCardinal
TXiRelationEvaluationSousItem::RelationsDElements(TypeGenreEvaluation AGenreEvaluation,
                                                  TypeGenreElementCompetence AGenreElement,
                                                  const TCardinalDynArray &AElements) const {
    // Union of the rows of each element; a number listed twice in AElements changes nothing.
    TypeEnsembleCardinal r;
    for (const uint32_t element : AElements)
        r.Add(RelationsDElementDeGenre(
            AGenreEvaluation, TypeGenreElementCompetenceEtNumero::Create(AGenreElement, element)));
    return r;
}

// Adds to AEvaluations without emptying it, so that a caller can gather several elements in one
// set.
void TXiRelationEvaluationSousItem::AjouterEvaluationsDe(TypeGenreEvaluation AGenreEvaluation,
                                                         TypeGenreElementCompetence AGenreElement,
                                                         uint32_t AElement,
                                                         TypeEnsembleCardinal &AEvaluations) const {
    for (const uint32_t relation : RelationsDElementDeGenre(
             AGenreEvaluation, TypeGenreElementCompetenceEtNumero::Create(AGenreElement, AElement)))
        AEvaluations.Add(Get(relation)->NumeroEvaluation);
}

// Walks down the tree from the given element: a pillar element leads to its competences, and each
// competence to its sub-items. An evaluation that covers both a competence and one of its
// sub-items is counted once, because everything goes into one set. The search never goes up, so
// asking for a sub-item ignores the evaluations of its competence.
TypeEnsembleCardinal TXiRelationEvaluationSousItem::EvaluationsDElementEtDescendants(
    TypeGenreEvaluation AGenreEvaluation, TypeGenreElementCompetence AGenreElement,
    uint32_t AElement) const {
    TypeEnsembleCardinal r;
    // Shared by the two upper cases, so that a competence is expanded in the same way whether it
    // is the starting point or was reached from its pillar element.
    const auto avecSousItems = [&](uint32_t ACompetence) {
        AjouterEvaluationsDe(AGenreEvaluation, tGEC_Competence, ACompetence, r);
        for (const uint32_t sousItem : FSousItems.SousItemsDeCompetence(ACompetence))
            AjouterEvaluationsDe(AGenreEvaluation, tGEC_SousItem, sousItem, r);
    };
    switch (AGenreElement) {
    case tGEC_ElementPilier:
        // An element missing from its table gives an empty set, even if relation rows still carry
        // its number. The other two cases make the same test.
        if (!FElements.Get(AElement)) break;
        AjouterEvaluationsDe(AGenreEvaluation, tGEC_ElementPilier, AElement, r);
        for (const uint32_t competence : FCompetences.CompetencesDElement(AElement))
            avecSousItems(competence);
        break;
    case tGEC_Competence:
        if (FCompetences.Get(AElement)) avecSousItems(AElement);
        break;
    case tGEC_SousItem:
        if (FSousItems.Get(AElement))
            AjouterEvaluationsDe(AGenreEvaluation, tGEC_SousItem, AElement, r);
        break;
    // Kinds without a case, such as tGEC_Palier, give an empty set.
    default: break;
    }
    return r;
}

// Includes the evaluations found through the competences and sub-items below the element, not only
// those that name it directly. AElement must be a pillar element number.
TypeEnsembleCardinal
TXiRelationEvaluationSousItem::EvaluationsCourantesDElement(uint32_t AElement) const {
    return EvaluationsDElementEtDescendants(tGE_Evaluation, tGEC_ElementPilier, AElement);
}
