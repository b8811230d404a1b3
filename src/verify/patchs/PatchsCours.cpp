// The course patches. Those that write their rows directly, and those whose service call is
// unguarded, end the reading on a failure rather than leave a half-patched base open.
#include "verify/patchs/ListePatcheursNetBaseDizudo.h"

#include "verify/contrats/ServicesPatchs.h"

#include "calc/contrats/ServiceCours.h"
#include "calc/contrats/ServiceCoursBasNiveau.h"
#include "calc/contrats/ServiceSubstitut.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Salle.h"
#include "school/cours/Alternance.h"
#include "school/cours/Cours.h"
#include "school/cours/CoursPrevisionnel.h"
#include "school/cours/RelationCours.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/SaisiePrecision.h"
#include "school/types/DateEffet.h"

#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

using namespace Qt::StringLiterals;

TAV_RESSOURCE(PatchsCours, RS_DomaineNonVideAlternanceVide, "Domaine non vide dans AlternanceVide")
TAV_RESSOURCE(PatchsCours, RS_AlternanceVideInexistante, "AlternanceVide inexistante")
TAV_RESSOURCE(PatchsCours, RS_ModeRepartitionCoursSimple_D,
              "Mode répartition incorrect sur cours simple %d")
TAV_RESSOURCE(PatchsCours, RS_FantomeSupprime_U, "Cours fantôme %u détecté, supprimé")
TAV_RESSOURCE(PatchsCours, RS_FantomeEchec_U, "Cours fantôme %u détecté, échec suppression")
TAV_RESSOURCE(PatchsCours, RS_SubstitutSupprime_U,
              "Cours substitut sans ressource %u détecté, supprimé")
TAV_RESSOURCE(PatchsCours, RS_SubstitutEchec_U,
              "Cours substitut sans ressource %u détecté, echec suppression")
TAV_RESSOURCE(PatchsCours, RS_SallePrecisee_USUD,
              "!!! SALLE %u (%s) PRECISEE POUR GROUPE dans cours %u répartition %d")
TAV_RESSOURCE(PatchsCours, RS_NonRepare, "NON REPARE : ")
TAV_RESSOURCE(PatchsCours, RS_DoublonServicePrevisionnel_D,
              "Doublon service prévisionnel pour le CoursPrevisionnel %d")
TAV_RESSOURCE(PatchsCours, RS_SuppressionAnnulationsCoursPeres,
              "Suppression des annulations de cours pères")
TAV_RESSOURCE(PatchsCours, RS_ErreurAnnulationsCoursPeres,
              "Erreur à la suppression des annulations de cours pères")

namespace {

// Deleted alone, on closed domains too; refusals answered, not raised.
bool SupprimerCours(IServiceCours &AService, uint32_t ACours) {
    try {
        return AService
            .SupprimerUnique(TypeDateEffet::MakeAnnuelAction, ACours,
                             TypeOptionsSuppressionCours{cSupprimerAussiSurDomaineCloture})
            .EstVide();
    } catch (const std::exception &) {
        return false;
    }
}

// The course's family fields disagree with the course-relation table, or a child course has
// children of its own. The father field is 0 outside a child, as the course rows store it.
bool EstCoursFantome(const TBaseViVur &ABase, uint32_t ACours, const TypeCours &ALu) {
    const TXiRelationCours &relations = *ABase.XiRelationCours;
    const TypeParenteCours parente = relations.ParenteDuCours(ACours);
    const uint32_t pere = parente == CoursFils ? relations.CoursPereOuLuiMeme(ACours) : 0;
    const bool filsAvecFils = parente == CoursFils && relations.NombreFilsDuPere(ACours) > 0;
    return ALu.Parente != parente || ALu.NumeroCoursPere != pere || filsAvecFils;
}

} // namespace

void TListePatcheursNetBaseDizudo::ViderDomaineAlternanceVide() {
    TXiAlternance &alternances = *BaseVuz()->XiAlternance;
    const uint32_t vide = alternances.NumeroAlternancePredefinie(OCA_Vide);
    const TypeAlternance *a = vide ? alternances.Get(vide) : nullptr;
    if (!a) {
        AjouterErreur(NouvelleErreur(
            ChargerChaineRessourceTraduite(PatchsCours_RS_AlternanceVideInexistante)));
        return;
    }
    if (a->DomaineAlternance.EstVide()) return;
    TypeAlternance r = *a;
    r.DomaineAlternance = TypeDomaine();
    alternances.ModifierArticleXi(vide, r);
    AjouterErreur(NouvelleErreur(
        ChargerChaineRessourceTraduite(PatchsCours_RS_DomaineNonVideAlternanceVide)));
}

void TListePatcheursNetBaseDizudo::CorrigerModeRepartitionCoursSimples() {
    TXiCours &cours = *BaseVuz()->XiCours;
    for (const uint32_t c : cours.TousLesNumeros()) {
        const TypeCours &lu = cours.GetExistant(c);
        if (lu.Parente != CoursSimple || (lu.ModeRepartition == TypeModeRepartition::Aucun &&
                                          lu.ModeRepartitionReel == TypeModeRepartition::Aucun))
            continue;
        TypeCours r = lu;
        r.ModeRepartition = TypeModeRepartition::Aucun;
        r.ModeRepartitionReel = TypeModeRepartition::Aucun;
        cours.ModifierArticleXi(c, r);
        AjouterErreur(NouvelleErreur(Format(
            ChargerChaineRessourceTraduite(PatchsCours_RS_ModeRepartitionCoursSimple_D), c)));
    }
}

// Each course of ACours deleted through the course service, with one message per course.
void TListePatcheursNetBaseDizudo::SupprimerCoursSignales(const TCardinalDynArray &ACours,
                                                          const TChaineRessource &ASupprime,
                                                          const TChaineRessource &AEchec) {
    if (ACours.isEmpty()) return;
    const TPtr<IServiceCours> service = ServiceOuAbsent<IServiceCours>(u"IServiceCours"_s);
    if (!service) return;
    for (const uint32_t c : ACours)
        AjouterErreur(NouvelleErreur(Format(
            ChargerChaineRessourceTraduite(SupprimerCours(*service, c) ? ASupprime : AEchec), c)));
}

void TListePatcheursNetBaseDizudo::SupprimerCoursFantomes() {
    const TBaseViVur &base = *BaseVuz();
    TCardinalDynArray fantomes;
    for (const uint32_t c : base.XiCours->TousLesNumeros())
        if (EstCoursFantome(base, c, base.XiCours->GetExistant(c))) fantomes.append(c);
    SupprimerCoursSignales(fantomes, PatchsCours_RS_FantomeSupprime_U,
                           PatchsCours_RS_FantomeEchec_U);
}

void TListePatcheursNetBaseDizudo::SupprimerCoursSubstitutsSansRessource() {
    const TBaseViVur &base = *BaseVuz();
    TCardinalDynArray sansRessource;
    for (const uint32_t c : base.XiCours->CoursDesStatuts({EnseignementRemplacement}))
        if (base.XiRelationCoursRessource->RelationsDuCours(c).isEmpty()) sansRessource.append(c);
    SupprimerCoursSignales(sansRessource, PatchsCours_RS_SubstitutSupprime_U,
                           PatchsCours_RS_SubstitutEchec_U);
}

// Reported only: which group the room was meant for is not known.
void TListePatcheursNetBaseDizudo::CorrigerSallesPreciseesPourGroupe() {
    const TBaseViVur &base = *BaseVuz();
    for (const uint32_t n : base.XiSaisiePrecision->TousLesNumeros()) {
        const TypeSaisiePrecision &saisie = base.XiSaisiePrecision->GetExistant(n);
        if (saisie.FormePrecision != fpRessourceExclusive) continue;
        const TypeRelationCoursRessource *relation =
            base.XiRelationCoursRessource->Get(saisie.NumeroRelationCoursRessource);
        if (!relation || relation->GenreRessource != TypeGenreRessource::Salle) continue;
        const TypeSalle *salle = base.XiSalle->Get(relation->NumeroRessource);
        const TypeCours *cours = base.XiCours->Get(relation->NumeroCours);
        const int32_t repartition =
            int32_t(cours ? cours->ModeRepartitionReel : TypeModeRepartition::Aucun);
        AjouterErreur(
            NouvelleErreur(ChargerChaineRessourceTraduite(PatchsCours_RS_NonRepare) +
                           Format(ChargerChaineRessourceTraduite(PatchsCours_RS_SallePrecisee_USUD),
                                  relation->NumeroRessource, salle ? salle->Nom : QString(),
                                  relation->NumeroCours, repartition)));
    }
}

// A forecast course of an alignment already serves each of the alignment's services: a
// course of one of them outside any alignment is a duplicate. A refused deletion is skipped.
void TListePatcheursNetBaseDizudo::SupprimerDoublonsServicesPrevisionnels() {
    const TXiCoursPrevisionnel &cours = *BaseVuz()->XiCoursPrevisionnel;
    TCardinalDynArray doublons;
    for (const uint32_t c : cours.TousLesNumeros()) {
        if (cours.GetExistant(c).NumeroAlignementPrev == 0) continue;
        for (const uint32_t service : cours.ServicesDeCours(c)) {
            const uint32_t seul = cours.NumeroCoursPrev(service, 0);
            if (seul != 0 && !doublons.contains(seul)) doublons.append(seul);
        }
    }
    if (doublons.isEmpty()) return;
    const TPtr<IServiceCoursPrevisionnelPatch> service =
        ServiceOuAbsent<IServiceCoursPrevisionnelPatch>(u"IServiceCoursPrevisionnel"_s);
    if (!service) return;
    for (const uint32_t n : doublons)
        if (SansEchec([&] { service->Supprimer(n); }))
            AjouterErreur(NouvelleErreur(Format(
                ChargerChaineRessourceTraduite(PatchsCours_RS_DoublonServicePrevisionnel_D), n)));
}

// Unguarded: the substitute service reports nothing of its own.
void TListePatcheursNetBaseDizudo::MettreAJourAnnulationsPourFairePlace() {
    const TPtr<IServiceSubstitut> service =
        ServiceOuAbsent<IServiceSubstitut>(u"IServiceSubstitut"_s);
    if (service) service->MettreAJourAnnulationsPourFairePlace(DomainePlein);
}

// A parent course is never cancelled itself: its children carry the cancellations.
void TListePatcheursNetBaseDizudo::SupprimerAnnulationsCoursPeres() {
    const TBaseViVur &base = *BaseVuz();
    TCardinalDynArray annulations;
    for (const uint32_t a : base.XiAnnulationCours->TousLesNumeros())
        if (base.XiCours->EstCoursPere(base.XiAnnulationCours->GetExistant(a).NumeroCours))
            annulations.append(a);
    if (annulations.isEmpty()) return;
    const TPtr<IServiceAnnulationCoursDirectPatch> service =
        ServiceOuAbsent<IServiceAnnulationCoursDirectPatch>(u"IServiceAnnulationCoursDirect"_s);
    if (!service) return;
    try {
        const TPtr<IResultat> resultat =
            service->SupprimerTableau(annulations, OOT_ContinuerSiErreur);
        // With this option a run where every row went gives no result.
        if (!CompterResultatTableau(resultat)) FNbCorrigees += uint32_t(annulations.size());
    } catch (const std::exception &) {
        AjouterErreur(NouvelleErreur(
            ChargerChaineRessourceTraduite(PatchsCours_RS_ErreurAnnulationsCoursPeres)));
        return;
    }
    AjouterBilan(ChargerChaineRessourceTraduite(PatchsCours_RS_SuppressionAnnulationsCoursPeres));
}

// The children of a fortnightly parent follow it; unguarded, written through the low-level
// course service.
void TListePatcheursNetBaseDizudo::AlignerPeriodeQuinzaineDesCoursFils() {
    const TXiCours &cours = *BaseVuz()->XiCours;
    TCardinalDynArray peres;
    for (const uint32_t p : cours.CoursDesStatuts({EnseignementNormal})) {
        const TypeCours &pere = cours.GetExistant(p);
        if (pere.Parente == CoursPere && pere.Periode == TypeGenrePeriode::SemaineQ)
            peres.append(p);
    }
    if (peres.isEmpty()) return;
    const TPtr<IServiceCoursBasNiveau> service =
        ServiceOuAbsent<IServiceCoursBasNiveau>(u"IServiceCoursBasNiveau"_s);
    if (!service) return;
    for (const uint32_t p : peres)
        for (const uint32_t f : cours.CoursFilsDe(p)) {
            TypeCours fils = cours.GetExistant(f);
            fils.Periode = TypeGenrePeriode::SemaineQ;
            service->DoModifierCours(f, fils);
        }
}
