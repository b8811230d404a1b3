/*
 * Words the forecast classes: the level label comes from the class record, while headcount and
 * formations go through the relations between classes and MEFs. The single-class texts return ""
 * for a missing class.
 */
#include "queries/structure/RequetesVisuClassePrev.h"

QString TRequetesVisuClassePrev::StrNiveau(uint32_t AClasse) const {
    const TypeClassePrev *c = FClasses.Get(AClasse);
    return c ? FNiveaux.GetLibelle(c->NumeroNiveau) : QString();
}

QString TRequetesVisuClassePrev::StrEffectif(uint32_t AClasse) const {
    if (!FClasses.Get(AClasse)) return QString();
    uint64_t total = 0;
    // These are relation numbers, not MEF numbers, because the headcount belongs to the link.
    // Links of 20 and 15 give "35"; a link not found adds nothing.
    for (uint32_t r : FMEFs.RelationsDeClassePrev(AClasse))
        if (const TypeRelationClassePrevMEF *rel = FMEFs.Get(r)) total += rel->Effectif;
    return QString::number(total);
}

QString TRequetesVisuClassePrev::StrFormations(uint32_t AClasse) const {
    if (!FClasses.Get(AClasse)) return QString();
    const TCardinalDynArray mefs = FMEFs.MEFsDeClassePrev(AClasse);
    return FVisuMEF.StrFormations(std::span<const uint32_t>(mefs.constData(), size_t(mefs.size())));
}

QString TRequetesVisuClassePrev::StrNomsParRangNom(std::span<const uint32_t> AClasses,
                                                   const QString &ASeparateur) const {
    // The caller's span is read-only, so a copy is sorted.
    TCardinalDynArray tries(AClasses.begin(), AClasses.end());
    FClasses.TrierParNom(tries);
    return TDynArray::ChaineDesLibellesArticles<uint32_t>(
        std::span<const uint32_t>(tries.constData(), size_t(tries.size())),
        [this](uint32_t n) { return FClasses.NomDeClassePrev(n); }, ASeparateur, false);
}
