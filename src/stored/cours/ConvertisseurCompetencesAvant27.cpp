/*
 * Moves a base's competence data from its old pillars to the new framework, in one pass driven by
 * TraiterPostLecture. The old pillars and their level relations are noted first, because the
 * update that follows changes the tables they are read from. Meta-subjects are then relinked,
 * classes given their defaults, "CSCT" merged into "MATH", and the noted rows moved to later
 * ranks. Row-level failures are swallowed so that the rest goes on, while a failed update or merge
 * ends the sequence with a reported error. The free functions at the top change ranks one row at a
 * time without two rows sharing one.
 */
#include "stored/cours/ConvertisseurCompetencesAvant27.h"

#include "stored/contrats/ConversionCompetences.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Classe.h"
#include "school/cours/MetaMatiere.h"
#include "school/cours/PilierDeCompetence.h"
#include "school/notation/Palier.h"
#include "school/notation/RelationPalierPilierDeCompetence.h"

#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"

#include <vector>

TAV_RESSOURCE(ConvertisseurCompetencesAvant27, RS_ServiceAbsent,
              "Service de conversion des compétences absent")

namespace {

const QString KNomAvant27 = QString::fromUtf16(KNomConvertisseurCompetencesAvant27);

// Hangs the message under AErreurs as a child error that carries the converter's registered name.
void SignalerCompetencesAvant27(TPtr<IErreur> &AErreurs, const QString &AMessage) {
    AjouterErreurFille(NouvelleErreur(AMessage), AErreurs, KNomAvant27);
}

// A step whose failures the conversion goes on after.
template <class F> void AvalerEchecCompetences(F &&AEtape) {
    // Only exceptions derived from std::exception are held here. The text
    // MessageExceptionVerification returns is dropped, so a swallowed step leaves no entry in
    // AErreurs.
    try {
        AEtape();
    } catch (const std::exception &e) {
        MessageExceptionVerification(e); // raises a grave error again
    }
}

struct TSuccesseur {
    const char16_t *Code;
    TypeOrigineCreationPilier Origine;
};
// Several old codes may share an origin: "MATH" and "CSCT" both lead to OCPIL_NATTECH, so their
// meta-subjects end on the same pillar.
const TSuccesseur KSuccesseurs[] = {
    {u"LANGFRANC", OCPIL_LF}, {u"LVE-A2", OCPIL_LVE},      {u"MATH", OCPIL_NATTECH},
    {u"CSCT", OCPIL_NATTECH}, {u"INFCOM", OCPIL_MATHINFO}, {u"HUMAN", OCPIL_HUMAIN},
    {u"CIVIQ", OCPIL_CITOY},  {u"AUTOINI", OCPIL_METHOD},
};

} // namespace

void ModifierOrdrePilier(TBaseViVur &ABase, uint32_t APilier, int32_t AOrdre) {
    TXiPilierDeCompetence &piliers = *ABase.XiPilierDeCompetence;
    // Works on a copy of the row and hands it back through Modifier. The pillar must exist, since
    // the result is dereferenced at once.
    TypePilierDeCompetence p = *piliers.GetArticleExistant(APilier);
    p.Ordre = AOrdre;
    piliers.Modifier(APilier, p);
}

void EchangerOrdrePiliers(TBaseViVur &ABase, uint32_t APilierA, uint32_t APilierB) {
    TXiPilierDeCompetence &piliers = *ABase.XiPilierDeCompetence;
    // Both ranks are read before the first write, which would otherwise lose A's. With A at 2, B
    // at 5 and a maximum of 9, A goes to 10, B to 2, then A to 5.
    const int32_t a = piliers.GetOrdre(APilierA);
    const int32_t b = piliers.GetOrdre(APilierB);
    ModifierOrdrePilier(ABase, APilierA, piliers.OrdreMaximal() + 1);
    ModifierOrdrePilier(ABase, APilierB, a);
    ModifierOrdrePilier(ABase, APilierA, b);
}

void ModifierOrdreDansPalier(TBaseViVur &ABase, uint32_t ARelation, int32_t AOrdre) {
    TXiRelationPalierPilierDeCompetence &relations = *ABase.XiRelationPalierPilierDeCompetence;
    TypeRelationPalierPilierDeCompetence r = *relations.GetArticleExistant(ARelation);
    r.OrdreDansPalier = AOrdre;
    relations.Modifier(ARelation, r);
}

void EchangerOrdreDansPalier(TBaseViVur &ABase, uint32_t ARelationA, uint32_t ARelationB) {
    TXiRelationPalierPilierDeCompetence &relations = *ABase.XiRelationPalierPilierDeCompetence;
    // A copy, not a pointer: it must still give A's old rank after A has been moved out of the
    // way.
    const TypeRelationPalierPilierDeCompetence a = *relations.GetArticleExistant(ARelationA);
    const int32_t b = relations.OrdreDansPalierDeRelation(ARelationB);
    // The spare rank is asked for within A's own level and kind of reference, so both relations
    // are expected to belong to the same ones.
    ModifierOrdreDansPalier(ABase, ARelationA,
                            relations.ProchainOrdreDansPalier(a.NumeroPalier, a.GenreReferentiel));
    ModifierOrdreDansPalier(ABase, ARelationB, a.OrdreDansPalier);
    ModifierOrdreDansPalier(ABase, ARelationA, b);
}

uint32_t TConvertisseurCompetencesAvant27::NouveauPilier(uint32_t APilier) const {
    TXiPilierDeCompetence &piliers = *FBase->XiPilierDeCompetence;
    // Number 0 is never looked up; it falls into the same return as a missing pillar.
    const TypePilierDeCompetence *p = APilier ? piliers.GetArticleExistant(APilier) : nullptr;
    if (!p) return APilier;
    // The comparison is exact, case included, and stops at the first matching code.
    for (const TSuccesseur &s : KSuccesseurs)
        if (p->Code == QString::fromUtf16(s.Code))
            return piliers.NumeroDeOrigineCreation(s.Origine);
    return APilier;
}

// Must run before MAJCompetences, after which old and new rows could no longer be told apart. It
// replaces what an earlier run left in both fields.
void TConvertisseurCompetencesAvant27::NoterEtatAncien() {
    FAnciensPiliers = FBase->XiPilierDeCompetence->TousLesNumeros();
    FAnciennesRelations.clear();
    const TXiPalier &paliers = *FBase->XiPalier;
    for (const uint32_t palier : paliers.TousLesNumeros()) {
        // Relations are noted for the levels EstPalierCycle2A4 accepts; other levels keep their
        // order untouched later.
        if (!paliers.EstPalierCycle2A4(palier)) continue;
        TCardinalDynArray piliers;
        for (const uint32_t pilier :
             FBase->XiRelationPalierPilierDeCompetence->PiliersDePalier(palier))
            piliers.push_back(pilier);
        FAnciennesRelations.insert(palier, piliers);
    }
}

void TConvertisseurCompetencesAvant27::RelierMetaMatieres(TPtr<IErreur> &) {
    TXiMetaMatiere &metas = *FBase->XiMetaMatiere;
    for (const uint32_t m : metas.TousLesNumeros()) {
        const TypeMetaMatiere *meta = metas.GetArticleExistant(m);
        if (!meta->NumeroPilierDeCompetence) continue;
        // May be 0 when no pillar has the successor origin; the meta-subject is then left without
        // a pillar. An unchanged number skips the write.
        const uint32_t nouveau = NouveauPilier(meta->NumeroPilierDeCompetence);
        if (nouveau == meta->NumeroPilierDeCompetence) continue;
        // The row operation of IServiceMetaMatiere.ModifierPilierDeCompetence.
        AvalerEchecCompetences([&] {
            TypeMetaMatiere r = *meta;
            r.NumeroPilierDeCompetence = nouveau;
            metas.Modifier(m, r);
        });
    }
}

void TConvertisseurCompetencesAvant27::AffecterClasses(IConversionCompetences &AConversion,
                                                       TPtr<IErreur> &) {
    const TCardinalDynArray classes = FBase->XiClasse->TousLesNumeros();
    if (classes.empty()) return;
    // One call covers the whole list of classes, so a failure is swallowed for the call as a whole
    // and the merge still follows.
    AvalerEchecCompetences([&] { AConversion.AffecterCompetencesParDefaut(classes); });
}

void TConvertisseurCompetencesAvant27::OrdonnerAnciensPiliers(TPtr<IErreur> &) {
    TXiPilierDeCompetence &piliers = *FBase->XiPilierDeCompetence;
    const uint32_t infcom = piliers.NumeroDeOrigineCreation(OCPIL_INFCOM);
    // Ranks are handed out from just after the OCPIL_INFCOM pillar, or from 1 when there is none.
    // If it has rank 8 and two old pillars hold 1 and 2, they go to 9 and 10, and a row found at 9
    // takes rank 1 in exchange.
    int32_t n = infcom ? piliers.GetOrdre(infcom) : 0;
    for (const uint32_t pilier : FAnciensPiliers) {
        // A noted pillar that has since left the table uses up no rank, so it leaves no gap.
        if (!piliers.Existe(pilier)) continue;
        const int32_t cible = n + 1;
        if (piliers.GetOrdre(pilier) != cible)
            AvalerEchecCompetences([&] {
                const uint32_t autre = piliers.NumeroDeOrdre(cible);
                // An occupied target needs an exchange because ranks are unique; a free one is
                // simply taken.
                if (autre && autre != pilier)
                    EchangerOrdrePiliers(*FBase, pilier, autre);
                else
                    ModifierOrdrePilier(*FBase, pilier, cible);
            });
        // Advances even if the step above failed, so the next pillar does not compete for the same
        // rank.
        n = cible;
    }
}

void TConvertisseurCompetencesAvant27::OrdonnerAnciennesRelations(TPtr<IErreur> &) {
    TXiPilierDeCompetence &piliers = *FBase->XiPilierDeCompetence;
    TXiRelationPalierPilierDeCompetence &relations = *FBase->XiRelationPalierPilierDeCompetence;
    for (auto it = FAnciennesRelations.cbegin(); it != FAnciennesRelations.cend(); ++it) {
        const uint32_t palier = it.key();
        // Read again after the update, unlike it.value(), which holds the pillars noted before it.
        // The last one listed gives the rank to count from.
        const TypeListeCardinal actuels = relations.PiliersDePalier(palier);
        if (actuels.Count() == 0) continue;
        int32_t n = relations.OrdreDansPalierDeRelation(relations.RelationDePalierEtReferentiel(
            palier, GR_PilierDeCompetence, actuels[actuels.Count() - 1]));
        for (const uint32_t pilier : it.value()) {
            if (!piliers.Existe(pilier)) continue;
            const uint32_t relation =
                relations.RelationDePalierEtReferentiel(palier, GR_PilierDeCompetence, pilier);
            // The pillar may still exist while its relation to this level does not; it is then
            // passed over without using a rank.
            if (!relation) continue;
            const int32_t cible = n + 1;
            if (relations.OrdreDansPalierDeRelation(relation) != cible)
                AvalerEchecCompetences([&] {
                    const uint32_t autre =
                        relations.RelationDePalierEtOrdre(palier, GR_PilierDeCompetence, cible);
                    if (autre && autre != relation)
                        EchangerOrdreDansPalier(*FBase, relation, autre);
                    else
                        ModifierOrdreDansPalier(*FBase, relation, cible);
                });
            n = cible;
        }
    }
}

void TConvertisseurCompetencesAvant27::TraiterPostLecture(TPtr<IErreur> &AErreurs) {
    // A base lacking one of these tables is left alone without an error, whereas a missing
    // conversion service is reported.
    if (!FBase || !FBase->XiPilierDeCompetence || !FBase->XiPalier ||
        !FBase->XiRelationPalierPilierDeCompetence || !FBase->XiMetaMatiere || !FBase->XiClasse)
        return;
    TPtr<IConversionCompetences> conversion;
    if (!FBase->TryGetExtension(conversion)) {
        SignalerCompetencesAvant27(AErreurs, ChargerChaineRessourceTraduite(
                                                 ConvertisseurCompetencesAvant27_RS_ServiceAbsent));
        return;
    }
    NoterEtatAncien();
    // Without the new framework every old code would lead to no pillar: the conversion
    // stops at a failed update, as it does at a failed merge.
    try {
        conversion->MAJCompetences();
        RelierMetaMatieres(AErreurs);
        AffecterClasses(*conversion, AErreurs);
        TXiPilierDeCompetence &piliers = *FBase->XiPilierDeCompetence;
        const uint32_t csct = piliers.TrouverNumero(QStringLiteral("CSCT"), false);
        const uint32_t math = piliers.TrouverNumero(QStringLiteral("MATH"), false);
        // The merge needs both pillars. It comes after the relinking and before the ranking, so
        // the ranking loops can skip a pillar that no longer exists.
        if (csct && math)
            conversion->TransfererDonneesDuPilierAVersLePilierB(csct, math, true, true);
        OrdonnerAnciensPiliers(AErreurs);
        OrdonnerAnciennesRelations(AErreurs);
    } catch (const std::exception &e) {
        // Reached by failures of the update, the merge or the unprotected reads; the steps not yet
        // run are skipped. A grave error leaves from here again.
        SignalerCompetencesAvant27(AErreurs, MessageExceptionVerification(e));
    }
    FAnciensPiliers.clear();
    FAnciennesRelations.clear();
}
