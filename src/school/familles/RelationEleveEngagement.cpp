/*
 * Keeps the links between pupils and engagements and answers questions from either side. The
 * constructor builds one index per direction; the list queries read them, and the set, label and
 * delegate queries are built on those lists. Labels and the number of the class-delegate
 * engagement come from the engagement table. The comparison of several pupils works on the
 * engagement set of each one in turn.
 */
#include "school/familles/RelationEleveEngagement.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

#include <QStringList>

using namespace Qt::StringLiterals;

using TypeLien = TypeRelationEleveEngagement;

TXiRelationEleveEngagement_Base::TXiRelationEleveEngagement_Base(TXiEleve &AEleves,
                                                                 TXiEngagement &AEngagements)
    : TXiClientServeur(u"TXiRelationEleveEngagement"_s), FEleves(AEleves),
      FEngagements(AEngagements) {
    // Unique on the pair, so a pupil holds a given engagement once at most. Having the pupil first
    // lets the same index serve searches by pupil alone.
    FIndexEleveEngagement = CreerIndex(true, {u"NumeroEleve"_s, u"NumeroEngagement"_s});
    FIndexEngagement = CreerIndex(false, {u"NumeroEngagement"_s});
    Referencements().ProposerIndex(*FIndexEleveEngagement);
    Referencements().ProposerIndex(*FIndexEngagement);
}

void TXiRelationEleveEngagement_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // The last argument is false for numbers the record requires; both ends of this link are
    // required.
    DeclarerReferencement({u"NumeroEleve"_s}, &FEleves, false);
    DeclarerReferencement({u"NumeroEngagement"_s}, &FEngagements, false);
}

uint32_t TXiRelationEleveEngagement::NumeroDeRelation(uint32_t AEleve, uint32_t AEngagement) const {
    // Filled by position in the order of the record: Ident, pupil, engagement. Ident is not part
    // of the index key, so its 0 plays no role in the search.
    const TypeLien cle{0, AEleve, AEngagement};
    return FIndexEleveEngagement->NumeroDeCle(&cle);
}

TCardinalDynArray TXiRelationEleveEngagement::RelationsDEleve(uint32_t AEleve) const {
    // The final 1 limits the match to the first field of the key, the pupil; the engagement then
    // merely orders the result.
    return NumerosDeChamp(*FIndexEleveEngagement, &TypeLien::NumeroEleve, AEleve, 1);
}

TCardinalDynArray TXiRelationEleveEngagement::RelationsDEngagement(uint32_t AEngagement) const {
    return NumerosDeChamp(*FIndexEngagement, &TypeLien::NumeroEngagement, AEngagement);
}

uint32_t TXiRelationEleveEngagement::GetNumeroEngagement(uint32_t ARelation) const {
    return ChampOu(Get(ARelation), &TypeLien::NumeroEngagement);
}

TypeEnsembleCardinal TXiRelationEleveEngagement::EngagementsDEleve(uint32_t AEleve) const {
    TypeEnsembleCardinal r;
    // Get is dereferenced without a test because the numbers have just come from this table's own
    // index.
    for (const uint32_t n : RelationsDEleve(AEleve)) r.Add(Get(n)->NumeroEngagement);
    return r;
}

bool TXiRelationEleveEngagement::EstDelegueDeClasse(uint32_t AEleve) const {
    const uint32_t delegue = FEngagements.NumeroDelegueDeClasse();
    // Without the test on delegue, a base lacking that engagement would search for the pair
    // (pupil, 0).
    return delegue != 0 && NumeroDeRelation(AEleve, delegue) != 0;
}

TypeEnsembleCardinal TXiRelationEleveEngagement::ElevesDeleguesDeClasse() const {
    TypeEnsembleCardinal r;
    if (const uint32_t delegue = FEngagements.NumeroDelegueDeClasse())
        for (const uint32_t n : RelationsDEngagement(delegue)) r.Add(Get(n)->NumeroEleve);
    return r;
}

TypeEnsembleString TXiRelationEleveEngagement::LibellesEngagementsDeRelations(
    std::span<const uint32_t> ARelations) const {
    TypeEnsembleString r;
    for (const uint32_t n : ARelations)
        if (const TypeLien *lien = Get(n)) r.Add(FEngagements.GetLibelle(lien->NumeroEngagement));
    return r;
}

TypeEnsembleString TXiRelationEleveEngagement::LibellesEngagementsDEleve(uint32_t AEleve) const {
    // Held in a local variable because the span points into its buffer, which must live until the
    // call returns.
    const TCardinalDynArray relations = RelationsDEleve(AEleve);
    return LibellesEngagementsDeRelations(
        std::span<const uint32_t>(relations.constData(), size_t(relations.size())));
}

QString TXiRelationEleveEngagement::EngagementsDEleveEnTexte(uint32_t AEleve,
                                                             const QString &ASeparateur) const {
    return LibellesEngagementsDEleve(AEleve).Items().join(ASeparateur);
}

// ACommuns starts as the first pupil's set and can only shrink, while ADifferents collects
// whatever falls outside it. With {1,2}, {2,3} and {2}: after the second pupil ACommuns is {2} and
// ADifferents {1,3}; the third changes nothing, so the result is false. An empty list leaves both
// sets empty and also gives false.
bool TXiRelationEleveEngagement::ComparerEngagementsDEleves(
    std::span<const uint32_t> AEleves, TypeEnsembleCardinal &ACommuns,
    TypeEnsembleCardinal &ADifferents) const {
    ACommuns.Clear();
    ADifferents.Clear();
    for (size_t i = 0; i < AEleves.size(); ++i) {
        const TypeEnsembleCardinal engagements = EngagementsDEleve(AEleves[i]);
        if (i == 0) {
            ACommuns = engagements;
            continue;
        }
        // The copy is needed because ACommuns is overwritten before the engagements it has just
        // lost are computed.
        const TypeEnsembleCardinal avant = ACommuns;
        ACommuns = avant * engagements;
        ADifferents.Add(avant - ACommuns);
        ADifferents.Add(engagements - ACommuns);
    }
    return ACommuns.Count() > 0 && ADifferents.Count() == 0;
}
