/*
 * Once an older base is read, moves the competence items of user-made pillars from their cycle 2
 * to 4 levels to personalised copies of those levels. The post-read step walks each such pillar's
 * level relations, gets the copy from the helper, then hands pillar, old level and new level to
 * the conversion extension. One set of created level numbers spans the whole pass, so pillars that
 * share a level also share its copy.
 */
#include "stored/cours/ConvertisseurCompetencesAvant2017.h"

#include "stored/contrats/ConversionCompetences.h"

#include "school/base/BaseViVur.h"
#include "school/cours/PilierDeCompetence.h"
#include "school/notation/Palier.h"
#include "school/notation/RelationPalierPilierDeCompetence.h"

#include "data/verification/ErreursVerification.h"

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

TAV_RESSOURCE(ConvertisseurCompetencesAvant2017, RS_ServiceAbsent,
              "Service de conversion des compétences absent")
TAV_RESSOURCE(ConvertisseurCompetencesAvant2017, RS_Personnalise, " personnalisé")

namespace {

const QString KNomAvant2017 = QString::fromUtf16(KNomConvertisseurCompetencesAvant2017_0_1_0);

// The personalised copy of the cycle level APalier: the one this conversion made for it, or
// a new one whose label no other level holds.
uint32_t PalierPersonnalise(TXiPalier &APaliers, uint32_t APalier, TypeEnsembleCardinal &ACrees) {
    // Copied by value, so the source level keeps its label, order and origin. The level must
    // exist, which the caller checks first.
    TypePalier copie = *APaliers.GetArticleExistant(APalier);
    copie.Libelle +=
        ChargerChaineRessourceTraduite(ConvertisseurCompetencesAvant2017_RS_Personnalise);
    copie.Ordre = APaliers.OrdreMaximum() + 1;
    copie.OrigineCreation = OCPA_Utilisateur;
    uint32_t trouve = APaliers.NumeroPalierDeLibelle(copie.Libelle);
    // Each attempt extends the previous label: "L personnalisé1", then "L personnalisé12".
    for (int32_t compteur = 1; trouve && !ACrees.Contains(trouve); ++compteur) {
        // A label held by a level outside ACrees is passed over. If "L personnalisé" is such a
        // level, the first call creates "L personnalisé1"; a later call for L finds that number in
        // ACrees, stops there and returns it.
        copie.Libelle = Format(QStringLiteral("%s%d"), copie.Libelle, compteur);
        trouve = APaliers.NumeroPalierDeLibelle(copie.Libelle);
    }
    if (trouve) return trouve;
    // Made straight in the level table: the level service has no such creation.
    const uint32_t n = APaliers.Creer(copie);
    ACrees.Add(n);
    return n;
}

} // namespace

void TConvertisseurCompetencesAvant2017_0_1_0::TraiterPostLecture(TPtr<IErreur> &AErreurs) {
    if (!FBase || !FBase->XiPilierDeCompetence || !FBase->XiPalier ||
        !FBase->XiRelationPalierPilierDeCompetence)
        return;
    TPtr<IConversionCompetences> conversion;
    if (!FBase->TryGetExtension(conversion)) {
        AjouterErreurFille(NouvelleErreur(ChargerChaineRessourceTraduite(
                               ConvertisseurCompetencesAvant2017_RS_ServiceAbsent)),
                           AErreurs, KNomAvant2017);
        return;
    }
    TXiPilierDeCompetence &piliers = *FBase->XiPilierDeCompetence;
    TXiPalier &paliers = *FBase->XiPalier;
    TXiRelationPalierPilierDeCompetence &relations = *FBase->XiRelationPalierPilierDeCompetence;
    auto convertir = [&] {
        // Declared inside the lambda so that each run starts empty: only levels made in this pass
        // are reused.
        TypeEnsembleCardinal crees;
        for (const uint32_t pilier : piliers.TousLesNumeros()) {
            if (piliers.OrigineCreation(pilier) != OCPIL_Utilisateur) continue;
            for (const uint32_t relation :
                 relations.RelationsDeReferentiel(pilier, GR_PilierDeCompetence)) {
                const uint32_t palier = relations.PalierDeRelation(relation);
                // Existence is tested first, so a relation to a missing level is skipped before
                // its cycle is asked for.
                if (!paliers.Existe(palier) || !paliers.EstPalierCycle2A4(palier)) continue;
                const uint32_t nouveau = PalierPersonnalise(paliers, palier, crees);
                conversion->ModifierPalierPourLesEltsCompetenceDeGrille(pilier, palier, nouveau);
            }
        }
    };
    if (FBase->Stockage())
        FBase->FaireEnTransaction(convertir);
    else
        convertir();
}
