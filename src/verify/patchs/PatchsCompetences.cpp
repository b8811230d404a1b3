// The patches of competences, the homework book, brevet information and appreciations.
#include "verify/patchs/ListePatcheursNetBaseDizudo.h"
#include "verify/patchs/TextesPatchs.h"

#include "verify/contrats/ServiceNiveauDAcquisitionVerifie.h"
#include "verify/contrats/ServicesPatchs.h"

#include "school/base/BaseViVur.h"
#include "school/cahierdetextes/CahierDeTexte.h"
#include "school/classes/Eleve.h"
#include "school/cours/Matiere.h"
#include "school/cours/PilierDeCompetence.h"
#include "school/enseignements/Service.h"
#include "school/familles/RelationEleveCompetence.h"
#include "school/familles/RelationEleveSousItem.h"
#include "school/familles/RelationEvaluationEleve.h"
#include "school/notation/Appreciation.h"
#include "school/notation/NiveauDAcquisition.h"
#include "school/notation/Palier.h"
#include "school/notation/RelationEleveElementPilier.h"
#include "school/notation/RelationElevePilierDeCompetence.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/requetes/RequetesServiceNotation.h"
#include "school/suivi/InfosBrevetEleve.h"
#include "school/types/Note.h"

#include "data/tables/references/Referencement.h"
#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"

using namespace Qt::StringLiterals;

TAV_RESSOURCE(PatchsCompetences, RS_PiliersObsoletes, "NettoyageRelationsElevePilierObsoletes")
TAV_RESSOURCE(PatchsCompetences, RS_NonEvalueActive,
              "Activation du NiveauDAcquisition \"NonEvalue\" pour les évaluations et items")
TAV_RESSOURCE(PatchsCompetences, RS_CahiersSansCours,
              "cahiers de texte sans numero de cours ou numero de détachement")
TAV_RESSOURCE(PatchsCompetences, RS_InfosBrevetAffectes, "Infos brevet affectés")
TAV_RESSOURCE(PatchsCompetences, RS_AppreciationsVides, "Appréciations vides supprimées")
TAV_RESSOURCE(PatchsCompetences, RS_ErreurAppreciationsVides,
              "Une erreur est survenue lors de la suppression des appréciations vides")

// Unguarded. The genre of competences is never touched.
void TListePatcheursNetBaseDizudo::ActiverNiveauDAcquisitionNonEvalue() {
    const TBaseViVur &base = *BaseVuz();
    const uint32_t niveau = base.XiNiveauDAcquisition->NumeroNonEvalue();
    if (niveau == 0) return;
    TypeChoixValidationCompetence actif = base.XiNiveauDAcquisition->GetActifPour(niveau);
    if (actif.Contient(tGVC_EvaluationEtItem)) return;
    const bool utilise =
        !base.XiRelationEvaluationEleve->RelationsDeNiveauDAcquisition(niveau).isEmpty() ||
        base.XiNiveauDAcquisition->Referencements().EstReference(
            niveau, {base.XiRelationEleveSousItem, base.XiRelationEleveCompetence,
                     base.XiRelationEleveElementPilier});
    if (!utilise) return;
    const TPtr<IServiceNiveauDAcquisition> service =
        ServiceOuNonCorrigees<IServiceNiveauDAcquisition>(1);
    if (service) {
        actif.Inclure(tGVC_EvaluationEtItem);
        service->ModifierActifPour(niveau, actif);
        FNbCorrigees = 1;
    }
    AjouterBilan(ChargerChaineRessourceTraduite(PatchsCompetences_RS_NonEvalueActive));
}

// Entries of neither a course nor a detachment; unguarded, their outside files deleted too.
void TListePatcheursNetBaseDizudo::SupprimerCahiersDeTexteSansCours() {
    const TXiCahierDeTexte &cahiers = *BaseVuz()->XiCahierDeTexte;
    TCardinalDynArray orphelins;
    for (const uint32_t n : cahiers.TousLesNumeros()) {
        const TypeCahierDeTexte &c = cahiers.GetExistant(n);
        if (c.NumeroCours == 0 && c.NumeroDetachementCDT == 0) orphelins.append(n);
    }
    if (orphelins.isEmpty()) return;
    if (const TPtr<IServiceCahierDeTextePatch> service =
            ServiceOuNonCorrigees<IServiceCahierDeTextePatch>(uint32_t(orphelins.size())))
        if (!CompterResultatTableau(
                service->SupprimerTableau(orphelins, true, OOT_ContinuerSiErreur)))
            FNbCorrigees += uint32_t(orphelins.size());
    AjouterBilan(ChargerChaineRessourceTraduite(PatchsCompetences_RS_CahiersSansCours));
}

// Each pupil gets his row of the fourth cycle's brevet information.
void TListePatcheursNetBaseDizudo::AffecterInfosBrevet() {
    const TBaseViVur &base = *BaseVuz();
    const uint32_t palier = base.XiPalier->NumeroPalierDOrigine(OCPA_Cycle4);
    if (palier == 0) return;
    TCardinalDynArray sansInfos;
    for (const uint32_t e : base.XiEleve->TousLesNumeros())
        if (base.XiInfosBrevetEleve->InfosBrevetDEleveEtPalier(e, palier) == 0) sansInfos.append(e);
    if (sansInfos.isEmpty()) return;
    if (const TPtr<IServiceInfosBrevetElevePatch> service =
            ServiceOuNonCorrigees<IServiceInfosBrevetElevePatch>(uint32_t(sansInfos.size())))
        for (const uint32_t e : sansInfos)
            CorrigerEnComptant([&] {
                uint32_t cree = 0;
                service->Creer(e, palier, cree);
            });
    AjouterBilan(ChargerChaineRessourceTraduite(PatchsCompetences_RS_InfosBrevetAffectes));
}

// An appreciation of blanks only and no evolution. The grouped deletion is guarded: its
// failure, or a result without counts, is reported and the reading goes on.
void TListePatcheursNetBaseDizudo::SupprimerAppreciationsVides() {
    const TXiAppreciation &appreciations = *BaseVuz()->XiAppreciation;
    TCardinalDynArray vides;
    for (const uint32_t n : appreciations.TousLesNumeros()) {
        const TypeAppreciation &a = appreciations.GetExistant(n);
        if (a.Evolution == TypeEvolution::Vide && SansBlancs(a.Intitule).isEmpty()) vides.append(n);
    }
    if (!vides.isEmpty()) {
        const TPtr<IServiceAppreciationPatch> service =
            ServiceOuNonCorrigees<IServiceAppreciationPatch>(uint32_t(vides.size()));
        bool compte = !service;
        if (service)
            SansEchec([&] {
                compte = CompterResultatTableau(
                    service->SupprimerTableau(vides, true, OOT_ContinuerSiErreurRetourSucces));
            });
        if (!compte)
            AjouterErreur(NouvelleErreur(
                ChargerChaineRessourceTraduite(PatchsCompetences_RS_ErreurAppreciationsVides)));
    }
    AjouterBilan(ChargerChaineRessourceTraduite(PatchsCompetences_RS_AppreciationsVides));
}

// A mark of 0 in a final test is an empty one read from an older release. One guard per call.
void TListePatcheursNetBaseDizudo::ViderNotesNullesEpreuvesBrevet() {
    const TXiInfosBrevetEleve &infos = *BaseVuz()->XiInfosBrevetEleve;
    TPtr<IServiceInfosBrevetElevePatch> service;
    bool cherche = false;
    for (const uint32_t n : infos.TousLesNumeros())
        for (const TypeEpreuveBrevet epreuve :
             {tebMathSciencesTechno, tebFrancaisHistGeoMoralCivique, tebExpOraleMaitriseLangue}) {
            if (infos.GetExistant(n).TableauDeNotes[epreuve] != 0) continue;
            if (!cherche) {
                cherche = true;
                service =
                    ServiceOuAbsent<IServiceInfosBrevetElevePatch>(u"IServiceInfosBrevetEleve"_s);
            }
            if (!service) return;
            SansEchec([&] { service->ModifierNoteEpreuveBrevet(n, epreuve, NoteVide); });
        }
}

// The fourth cycle's attestation dates go back to a new row's; unguarded, the result unread.
void TListePatcheursNetBaseDizudo::CorrigerInfosBrevetEleves() {
    const TBaseViVur &base = *BaseVuz();
    const uint32_t palier = base.XiPalier->NumeroPalierDOrigine(OCPA_Cycle4);
    const TCardinalDynArray lignes =
        palier ? base.XiInfosBrevetEleve->InfosBrevetDePalier(palier) : TCardinalDynArray{};
    if (lignes.isEmpty()) return;
    TypeInfosBrevetEleve nouvelle;
    base.XiInfosBrevetEleve->ValeursParDefautDe(nouvelle);
    const TPtr<IServiceInfosBrevetElevePatch> service =
        ServiceOuAbsent<IServiceInfosBrevetElevePatch>(u"IServiceInfosBrevetEleve"_s);
    if (service)
        service->ModifierDateAttestationSocleTableau(lignes, nouvelle.DateAttestationSocle, false,
                                                     OOT_ContinuerSiErreur);
}

// A pupil's link with a pillar through a service stays only when the pillar is a language one
// and the service one of the pupil's language services over the year. A link without service
// is never touched.
void TListePatcheursNetBaseDizudo::NettoyageRelationsElevePilierObsoletes() {
    TBaseViVur &base = *BaseVuz();
    const TXiRelationElevePilierDeCompetence &relations = *base.XiRelationElevePilierDeCompetence;
    const double debut = base.ParametresAnnee->GetPremiereDate();
    const double fin = base.ParametresAnnee->GetDerniereDate();
    const auto serviceDeLangue = [&](uint32_t AService) {
        const TypeService *s = base.XiService->Get(AService);
        return s && s->GenreService == GS_Matiere && base.XiMatiere->EstLVE(s->NumeroMatiere);
    };
    TCardinalDynArray obsoletes;
    for (const uint32_t n : relations.TousLesNumeros()) {
        const TypeRelationElevePilierDeCompetence &r = relations.GetExistant(n);
        if (r.NumeroService == 0) continue;
        const TypePilierDeCompetence *pilier =
            r.NumeroPilierDeCompetence ? base.XiPilierDeCompetence->Get(r.NumeroPilierDeCompetence)
                                       : nullptr;
        const bool garde =
            pilier && pilier->Genre == TGPC_LVE && serviceDeLangue(r.NumeroService) &&
            base.RequetesServiceNotation->ServicesDEleve(r.NumeroEleve, debut, fin, false)
                .Contains(r.NumeroService);
        if (!garde) obsoletes.append(n);
    }
    if (obsoletes.isEmpty()) return;
    if (const TPtr<IServiceRelationElevePilierDeCompetencePatch> service =
            ServiceOuNonCorrigees<IServiceRelationElevePilierDeCompetencePatch>(
                uint32_t(obsoletes.size())))
        for (const uint32_t n : obsoletes) CorrigerEnComptant([&] { service->Supprimer(n, true); });
    AjouterBilan(ChargerChaineRessourceTraduite(PatchsCompetences_RS_PiliersObsoletes));
}
