/*
 * Builds the display texts for a simulation that spreads pupils over forecast classes: filling of
 * a class, respect of a couple, a group or all wishes, and the list of a pupil's links. The rates
 * come ready from FAffectation, a negative one standing for nothing to show, while the couple
 * check and the head counts are worked out here from the pupil-to-class relations. Nothing is
 * stored between calls.
 */
#include "queries/eleves/RequetesVisuAffectationEleveClassePrev.h"

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/socle/ChaineRessource.h"
#include "school/eleves/GenreAnnee.h"

TAV_RESSOURCE(RequetesVisu_AffectationEleveClassePrev, RS_AucuneSaisie, "Aucune saisie")
TAV_RESSOURCE(RequetesVisu_AffectationEleveClassePrev, RS_NonRepartis, "Élève(s) non réparti(s)")
TAV_RESSOURCE(RequetesVisu_AffectationEleveClassePrev, RS_Oui, "Oui")
TAV_RESSOURCE(RequetesVisu_AffectationEleveClassePrev, RS_Non, "Non")

void TRequetesVisuAffectationEleveClassePrev::StrEffectifsClassePrev(uint32_t ASimulation,
                                                                     uint32_t AClasse,
                                                                     QString &ATexte,
                                                                     QString &ADetail) const {
    // Cleared first because the loop appends to it; a class without relations thus gives an empty
    // detail.
    ADetail.clear();
    const TCardinalDynArray eleves =
        FClassesEleves.ElevesDeClassePrevDansSimulation(ASimulation, AClasse);
    uint64_t prevus = 0;
    for (uint32_t r : FMEFs.RelationsDeClassePrev(AClasse)) {
        const TypeRelationClassePrevMEF *rel = FMEFs.Get(r);
        // A relation that cannot be read counts neither in the detail nor in the planned total.
        if (!rel) continue;
        int32_t places = 0;
        for (uint32_t e : eleves)
            if (FEleves.GetNumeroMEF(e, IA_Previsionnelle) == rel->NumeroMEF) ++places;
        prevus += rel->Effectif;
        const QString ligne = QString::number(places) + u'/' + QString::number(rel->Effectif) +
                              u' ' + FVisuMEF.StrFormation(rel->NumeroMEF);
        ADetail = ADetail.isEmpty() ? ligne : ADetail + QStringLiteral(", ") + ligne;
    }
    // The first figure counts every pupil of the class, also those whose forecast MEF matches none
    // of its relations. With 30 pupils, 18 of them in a MEF planned for 20 and 10 in one planned
    // for 12, the text is "30/32" and the detail lines start with "18/20" and "10/12".
    ATexte = QString::number(eleves.size()) + u'/' + QString::number(prevus);
}

QString TRequetesVisuAffectationEleveClassePrev::StrRespectCouple(uint32_t ASimulation,
                                                                  uint32_t ACouple) const {
    const TypeCoupleCompatibiliteEleve *c = FCouples.Get(ACouple);
    if (!c)
        return ChargerChaineRessourceTraduite(
            RequetesVisu_AffectationEleveClassePrev_RS_AucuneSaisie);
    const uint32_t c1 = FClassesEleves.ClassePrevDEleve(ASimulation, c->NumeroEleve1);
    const uint32_t c2 = FClassesEleves.ClassePrevDEleve(ASimulation, c->NumeroEleve2);
    // Class 0 means not placed. One unplaced pupil is enough to leave the couple undecided, and
    // without this test two unplaced pupils would compare as being in the same class.
    if (c1 == 0 || c2 == 0)
        return ChargerChaineRessourceTraduite(
            RequetesVisu_AffectationEleveClassePrev_RS_NonRepartis);
    // A compatible couple wants the same class, an incompatible one two different classes: with
    // classes 4 and 7 the first gives "Non" and the second "Oui".
    const bool respecte = c->Compatibilite ? c1 == c2 : c1 != c2;
    return ChargerChaineRessourceTraduite(respecte
                                              ? RequetesVisu_AffectationEleveClassePrev_RS_Oui
                                              : RequetesVisu_AffectationEleveClassePrev_RS_Non);
}

QString TRequetesVisuAffectationEleveClassePrev::StrTauxRespectGroupe(uint32_t ASimulation,
                                                                      uint32_t AGroupe) const {
    // The rate raises for a missing group; a display text never does.
    const int32_t taux =
        FGroupes.Get(AGroupe) ? FAffectation.TauxRespectGroupe(ASimulation, AGroupe) : -1;
    // The -1 of a missing group and a negative rate share one text; a rate of 0 is a real result
    // and gives "0%".
    return taux < 0 ? ChargerChaineRessourceTraduite(
                          RequetesVisu_AffectationEleveClassePrev_RS_NonRepartis)
                    : QString::number(taux) + u'%';
}

QString TRequetesVisuAffectationEleveClassePrev::StrTauxRespectVoeux(uint32_t ASimulation,
                                                                     bool ACompatibilite) const {
    // A negative rate reads here as no wish entered, where StrTauxRespectGroupe reads it as pupils
    // not placed.
    const int32_t taux = FAffectation.TauxRespectCompatibilites(ASimulation, ACompatibilite);
    return taux < 0 ? ChargerChaineRessourceTraduite(
                          RequetesVisu_AffectationEleveClassePrev_RS_AucuneSaisie)
                    : QString::number(taux) + u'%';
}

QString TRequetesVisuAffectationEleveClassePrev::StrCouplesEtGroupesDeSimulationEtEleve(
    uint32_t, uint32_t AEleve, bool ACompatibilite, TypeModeNomEtPrenom AMode,
    const QString &ASeparateur, const QString &ATexteVide) const {
    // The simulation parameter is unnamed and unused: links and groups are read for the pupil
    // alone, so the text is the same in every simulation.
    const TCardinalDynArray groupes = FGroupesEleves.GroupesDEleve(AEleve);
    const QString textGroupes = TDynArray::ChaineDesLibellesArticles<uint32_t>(
        std::span<const uint32_t>(groupes.constData(), size_t(groupes.size())),
        [this, ACompatibilite](uint32_t g) {
            const TypeGroupeCompatibiliteEleve *groupe = FGroupes.Get(g);
            // A missing group, or one of the other compatibility, answers with an empty label.
            return groupe && groupe->Compatibilite == ACompatibilite ? groupe->Nom : QString();
        },
        ASeparateur, true);
    const TCardinalDynArray lies = FCouples.ElevesLiesA(AEleve, ACompatibilite);
    // Kept in a named list because the span below only points into it; a temporary would be gone
    // before the labels are built.
    const QList<uint32_t> autres =
        TypeEnsembleCardinal(std::span<const uint32_t>(lies.constData(), size_t(lies.size())))
            .GetItems();
    const QString textEleves = TDynArray::ChaineDesLibellesArticles<uint32_t>(
        std::span<const uint32_t>(autres.constData(), size_t(autres.size())),
        [this, AMode](uint32_t e) { return FVisuEleves.StrNom(e, AMode); }, ASeparateur, false);
    // The separator goes between the two parts only when both hold text, so it never opens or
    // closes the result.
    if (!textEleves.isEmpty() && !textGroupes.isEmpty())
        return textEleves + ASeparateur + textGroupes;
    if (!textEleves.isEmpty()) return textEleves;
    if (!textGroupes.isEmpty()) return textGroupes;
    return ATexteVide;
}
