// The patches of rows that lost what they depend on, and of history rows that point to
// themselves.
#include "verify/patchs/ListePatcheursNetBaseDizudo.h"

#include "verify/contrats/ServiceHistoriqueVerifie.h"
#include "verify/contrats/ServicesPatchs.h"

#include "school/base/BaseViVur.h"
#include "school/familles/Historique.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/professeurs/ParcoursEducatif.h"
#include "school/professeurs/Professeur.h"
#include "school/professeurs/RelationCoordinateurPoleDisciplinaire.h"
#include "school/suivi/RelationSpecialiteOption.h"

#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"

#include <cmath>

using namespace Qt::StringLiterals;

// Each patch reads one table of the base, lists the faulty rows, and asks for a service only when
// that list is not empty, so the walk is over before any row changes. The first two patches hand
// over the number of faulty rows when they ask for their service, and close with a summary line.
// The last two ask for it by name, return when none comes and add no summary.
TAV_RESSOURCE(PatchsOrphelins, RS_SpecialiteOption, "RelationsSpecialiteOption incohérente")
TAV_RESSOURCE(PatchsOrphelins, RS_ParcoursDeClasse, "Parcours éducatifs de classe supprimés")
TAV_RESSOURCE(PatchsOrphelins, RS_ErreurParcoursDeClasse,
              "Une erreur est survenue lors de la suppressions des parcours de classe")

void TListePatcheursNetBaseDizudo::CorrigerRelationsSpecialiteOption() {
    const TXiRelationSpecialiteOption &relations = *BaseVuz()->XiRelationSpecialiteOption;
    TCardinalDynArray incompletes;
    for (const uint32_t n : relations.TousLesNumeros()) {
        const TypeRelationSpecialiteOption &r = relations.GetExistant(n);
        // One missing side is enough: specialty 4 with option 0 is listed just as 0 with 0 is.
        if (r.NumeroSpecialite == 0 || r.NumeroOption == 0) incompletes.append(n);
    }
    if (incompletes.isEmpty()) return;
    // The number of faulty rows goes along with the request for the service. The summary below
    // stands outside this condition, so it is added whether or not a service came.
    if (const TPtr<IServiceRelationSpecialiteOptionPatch> service =
            ServiceOuNonCorrigees<IServiceRelationSpecialiteOptionPatch>(
                uint32_t(incompletes.size())))
        for (const uint32_t n : incompletes) CorrigerEnComptant([&] { service->Supprimer(n); });
    AjouterBilan(ChargerChaineRessourceTraduite(PatchsOrphelins_RS_SpecialiteOption));
}

// A class's pathway event whose day lies outside the school year.
void TListePatcheursNetBaseDizudo::SupprimerParcoursEducatifsDeClasse() {
    TBaseViVur &base = *BaseVuz();
    const TXiParcoursEducatif &parcours = *base.XiParcoursEducatif;
    TCardinalDynArray horsAnnee;
    for (const uint32_t n : parcours.TousLesNumeros()) {
        const TypeParcoursEducatif &p = parcours.GetExistant(n);
        // The time of day is cut off so that only the day is tested: 45000.75 is looked up as
        // 45000. Events of other kinds of resource are left alone whatever their date.
        if (p.GenreRessourceParcours == TypeGenreRessource::Classe &&
            !base.ParametresAnnee->DateDansAnnee(std::trunc(p.Date)))
            horsAnnee.append(n);
    }
    if (horsAnnee.isEmpty()) return;
    const TPtr<IServiceParcoursEducatifPatch> service =
        ServiceOuNonCorrigees<IServiceParcoursEducatifPatch>(uint32_t(horsAnnee.size()));
    // All the rows go in one call under one guard. When the guard answers false, the error is
    // added and the summary is skipped; when there is no service, this condition is false and the
    // summary is still added.
    if (service && !SansEchec([&] {
            CompterResultatTableau(
                service->SupprimerTableau(horsAnnee, OOT_ContinuerSiErreurRetourSucces));
        })) {
        AjouterErreur(NouvelleErreur(
            ChargerChaineRessourceTraduite(PatchsOrphelins_RS_ErreurParcoursDeClasse)));
        return;
    }
    AjouterBilan(ChargerChaineRessourceTraduite(PatchsOrphelins_RS_ParcoursDeClasse));
}

// Coordinators who are no teacher. One guard around the walk: a failure ends it.
void TListePatcheursNetBaseDizudo::CorrigerCoordinateursPolesDisciplinaires() {
    const TBaseViVur &base = *BaseVuz();
    const uint32_t vide = base.XiProfesseur->NumeroProfesseurVide();
    const TXiRelationCoordinateurPoleDisciplinaire &relations =
        *base.XiRelationCoordinateurPoleDisciplinaire;
    TCardinalDynArray coordinateurs;
    for (const uint32_t n : relations.TousLesNumeros()) {
        const uint32_t c = relations.GetExistant(n).NumeroCoordinateur;
        // The list keeps the coordinator's number, not the row's, because the service removes a
        // coordinator from the poles by that number. Only 0 and the empty teacher's number can
        // enter it.
        if (c == 0 || c == vide) coordinateurs.append(c);
    }
    if (coordinateurs.isEmpty()) return;
    const TPtr<IServicePoleDisciplinairePatch> service =
        ServiceOuAbsent<IServicePoleDisciplinairePatch>(u"IServicePoleDisciplinaire"_s);
    if (!service) return;
    SansEchec([&] {
        for (const uint32_t c : coordinateurs) service->SupprimerCoordinateurDeTousPoles(c);
    });
}

// A child row that names itself as its father is a father. One guard per row.
void TListePatcheursNetBaseDizudo::CorrigerHistoriques() {
    const TXiHistorique &historiques = *BaseVuz()->XiHistorique;
    TCardinalDynArray bouclees;
    for (const uint32_t n : historiques.TousLesNumeros()) {
        const TypeHistorique &h = historiques.GetExistant(n);
        // A row with Ident 12, father 12 and EstPere false is caught. Once EstPere is true it no
        // longer matches, so a second run leaves it alone.
        if (!h.EstPere && h.IdentHistoriquePere == h.Ident) bouclees.append(n);
    }
    if (bouclees.isEmpty()) return;
    const TPtr<IServiceHistoriqueVerifie> service =
        ServiceOuAbsent<IServiceHistoriqueVerifie>(u"IServiceHistorique"_s);
    if (!service) return;
    for (const uint32_t n : bouclees) {
        // The change is made on a copy and reaches the table through the service; the father's
        // identifier stays as it was.
        TypeHistorique h = historiques.GetExistant(n);
        h.EstPere = true;
        SansEchec([&] { service->Modifier(n, h); });
    }
}
