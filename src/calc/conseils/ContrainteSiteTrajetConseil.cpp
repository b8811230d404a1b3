/*
 * Keeps a council far enough in time from a participant's occupations on other sites.
 * AccepterCousinage looks up the sites of an occupation and leaves them in SitesCousin, where
 * ContribuerCousinageFixe compares them with the council's and references the starts that are too
 * close. The two must therefore run in that order for the same cousinage, with no other accepted
 * in between. CalculerDiagnostic then chooses the symptom according to whether the occupation is a
 * council or an ordinary course.
 */
#include "calc/conseils/ContrainteSiteTrajetConseil.h"

#include "calc/conseils/ContexteConseil.h"

#include "school/base/BaseViVur.h"
#include "school/classes/TrajetSite.h"
#include "school/conseils/PrioriteCoursGenant.h"
#include "school/conseils/SessionConseil.h"
#include "school/parametres/ParametresSite.h"
#include "school/requetes/RequetesCoursGenantsConseil.h"
#include "school/requetes/RequetesSite.h"

#include <algorithm>

namespace EvaluationConseils {

int32_t TContrainteSiteTrajetConseil::DureeTrajet(uint32_t ASiteA, uint32_t ASiteB) const {
    const TContexteEvalConseil &c = ContexteConseilDe(*Contexte);
    TypeDuree d;
    // The journey is directed: A to B is asked separately from B to A, and the two may differ.
    if (!c.BaseXi().XiTrajetSite->DureeTrajet(ASiteA, ASiteB, d) || !(d.Valeur > 0)) return 0;
    return c.BaseXi().XiSessionConseil->DureeEnPlaces(d.Valeur, c.Session());
}

bool TContrainteSiteTrajetConseil::AccepterCousinage(const TCousinage &ACousinage,
                                                     TypeDependanceCousinage AGenre) {
    // Cleared before the base class decides, so that a refused cousinage does not leave the sites
    // of an earlier one behind. An occupation without a site is refused as well, having no journey
    // to compare.
    SitesCousin.clear();
    if (!TContrainteCousins::AccepterCousinage(ACousinage, AGenre)) return false;
    const TContexteEvalConseil &c = ContexteConseilDe(*Contexte);
    c.BaseXi().RequetesSite->SitesDeCours(ACousinage.NumeroCousin(Contexte->Numero),
                                          ACousinage.DomaineCousinageMemeJour, false, SitesCousin);
    return !SitesCousin.isEmpty();
}

void TContrainteSiteTrajetConseil::ContribuerCousinageFixe(const TCousinage &ACousinage) {
    int32_t avant = 0, apres = 0;
    TypeDomaine w;
    for (const TypeCardinalDomaine &s1 : SitesConseil)
        for (const TypeCardinalDomaine &s2 : SitesCousin) {
            // Only two different sites used in a common week call for a journey. The weeks of such
            // pairs add up in w, while avant and apres keep the longest journey, which then
            // applies to all the weeks of w.
            if (s1.Numero == s2.Numero || s1.Domaine.EstDisjoint(s2.Domaine)) continue;
            w.AjouterDomaine(s1.Domaine * s2.Domaine);
            avant = std::max(avant, DureeTrajet(s1.Numero, s2.Numero));
            apres = std::max(apres, DureeTrajet(s2.Numero, s1.Numero));
        }
    if (w.EstVide()) return;
    const TypeGrille &g = Contexte->Grille;
    // With an occupation over slots 10 and 11, a council of 2 slots, avant 3 and apres 1, h is 10
    // and fin is 12: starts 6 to 8 are referenced before it and start 12 after it. Start 5 ends at
    // 7 and leaves the 3 slots needed. Starts 9 to 11 overlap the occupation and are not
    // referenced here. A journey of 0 makes its loop empty.
    const int32_t l = int32_t(Contexte->Duree), jour = ACousinage.CoordCousin.Jour,
                  h = ACousinage.CoordCousin.Horaire, fin = h + ACousinage.DureeCousin;
    // The council ending fewer than avant slots before the occupation starts.
    for (int32_t x = std::max(h - l - avant + 1, g.CoordDebut.Horaire); x <= h - l; ++x)
        ReferencerCousinageSurDomaine({jour, x}, ACousinage, w);
    // The council starting fewer than apres slots after it ends.
    for (int32_t x = fin; x <= std::min(fin + apres - 1, g.CoordFin().Horaire); ++x)
        ReferencerCousinageSurDomaine({jour, x}, ACousinage, w);
}

void TContrainteSiteTrajetConseil::CalculerDiagnostic(const TypeCoordGrille &ACoord,
                                                      TDiagnosticPlace &ADiag) {
    if (!Infos || ADiag.Complet()) return;
    const TContexteEvalConseil &c = ContexteConseilDe(*Contexte);
    for (const TInfoPlace *i = Infos->GetInfo(ACoord); i; i = i->FInfoSuivante) {
        const TypeDomaine commun = i->Domaine * ADiag.DomaineDiag();
        // The symptom is given only for the weeks shared by the conflict and the diagnosis, not
        // for all those of the occupation.
        if (commun.EstVide()) continue;
        const auto &k = static_cast<const TCousinageConseil &>(*i->Cousinage);
        const uint32_t n = k.NumeroCousin(0);
        // Another council raises its symptom whatever its priority. An ordinary course does so
        // only when its priority for this session is pcgObligatoire; otherwise the place gets no
        // travel symptom from it.
        if (!k.EstCoursGenant)
            ADiag.AjouterCousinageSurDomaine(TypeSymptome::DiagConseilSitesIncompatiblesDureeTrajet,
                                             k, commun);
        else if (n && c.BaseXi().RequetesCoursGenantsConseil->PrioriteCoursGenant(n, c.Session()) ==
                          pcgObligatoire)
            ADiag.AjouterCousinageSurDomaine(TypeSymptome::DiagSitesIncompatiblesDureeTrajet, k,
                                             commun);
    }
}

void TMetaContrainteSiteTrajetConseil::GenererContraintes(TListeContraintes &AContraintes,
                                                          TContexteEval &AContexte) {
    const TContexteEvalConseil &c = ContexteConseilDe(AContexte);
    TBaseViVur &b = c.BaseXi();
    if (!b.ParametresSite->EstActif()) return;
    TypeCardinalDomaineDynArray sites;
    if (!b.RequetesSite->SitesDeCours(AContexte.Numero, AContexte.Domaine, false, sites)) return;
    for (TRessourceEvaluee *r : AContexte.RessourcesEvaluees()) {
        // Only people, groups and classes have journeys to make; the other kinds of resource get
        // no constraint.
        switch (static_cast<TRessourceEvalueeConseil *>(r)->GenreEx()) {
        case ProfesseurEx:
        case GroupeEx:
        case ClasseEx:
        case EleveEx:
        case ResponsableEx:
        case PersonnelEx: break;
        default: continue;
        }
        auto k = std::make_unique<TContrainteSiteTrajetConseil>(AContexte, r, sites);
        k->Declarer();
        AContraintes.push_back(std::move(k));
    }
}

} // namespace EvaluationConseils
