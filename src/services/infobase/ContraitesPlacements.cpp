/*
 * Carries the places of courses between a base, a document and the correspondence that numbers
 * them. Reading fills FPlacements, from the base's courses or from the document's elements;
 * writing replays that list through the placement service or turns it back into elements. A
 * top-level course is held as a day and a place within the day, while a negative day marks a place
 * relative to the father. Courses are held by container id, so the correspondence must have its
 * courses before the placements are read.
 */
#include "services/infobase/ContraitesPlacements.h"

#include "services/contrats/ServicePlacementCoursDirect.h"
#include "services/infobase/AttributsInfoBase.h"
#include "services/infobase/ErreursInfoBase.h"
#include "services/infobase/WinInfoAbstraite.h"

#include "calc/contrats/ServiceCours.h"
#include "calc/noyau/DomainesPourCalcul.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/parametres/ParametresGrille.h"

#include "data/base/ServicesBase.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"
#include "core/xml/XMLUtils.h"

#include <algorithm>
#include <typeinfo>

using namespace Qt::StringLiterals;

TAV_RESSOURCE(ContraitesPlacements, RS_AucunCours, "= %d : aucun cours du document")
TAV_RESSOURCE(ContraitesPlacements, RS_HorsGrille,
              "élément %s ligne %d : %s %d hors de la grille (%d)")

namespace {

// The type under which the correspondence files courses; every lookup below goes through this
// name.
const QString NomCours = u"Cours"_s;

// The element name is rebuilt from the sign of the day, the mark LireXML left, and the value is
// signed so that a day of -1 prints as such.
[[noreturn]] void LeverHorsGrille(const TypePlacementAbstrait &P, const QString &AAttribut,
                                  int64_t AValeur, int64_t ALimite) {
    LeverDocumentInvalide(Format(ChargerChaineRessourceTraduite(ContraitesPlacements_RS_HorsGrille),
                                 P.Jour < 0 ? u"PlaceCoursFils"_s : u"PlaceCours"_s, P.Ligne,
                                 AAttribut, AValeur, ALimite));
}

} // namespace

// A place of the cycle is split by the places per day p: with p = 10, place 37 becomes day 3,
// place 7. EcrireBase does the reverse.
void TContraitesPlacements::LireBase(TCorrespondanceBaseXML &ACorrespondance, TBaseXi &ABase) {
    TBaseViVur &b = BaseEcoleConteneur(ABase);
    FPlacements.clear();
    const uint32_t p = b.ParametresGrille->GetPlacesParJour();
    // A grid without places would divide by zero below; the list stays empty.
    if (p == 0) return;
    QList<uint32_t> cours = ACorrespondance.GetKeys(NomCours);
    std::sort(cours.begin(), cours.end());
    for (const uint32_t c : cours) {
        const TypeCours *k = b.XiCours->Get(c);
        if (!k || (k->Etat != Pose && k->Etat != Impose) || k->Parente == CoursFils) continue;
        const uint32_t place = b.XiCours->GetPlace(c);
        // An imposed course becomes a locked one; Ligne stays 0, there being no document element
        // behind it.
        FPlacements.append(
            TypePlacementAbstrait{place % p, int32_t(place / p),
                                  ACorrespondance.NumeroEquivalentBaseRessource(NomCours, c, 0),
                                  k->DomaineCours, k->Periode, k->Etat == Impose, 0});
    }
}

void TContraitesPlacements::EcrireXML(TCorrespondanceBaseXML &ACorrespondance,
                                      const TPtr<IElementXml> &ARacine, bool AMelanger) {
    std::mt19937 generateur(FSemence);
    const QList<uint32_t> ordre =
        OrdreDesConteneurs(uint32_t(FPlacements.size()), !AMelanger, generateur);
    TPtr<IDocumentXml> doc = ARacine->ownerDocument();
    for (const uint32_t i : ordre) {
        const TypePlacementAbstrait &q = FPlacements[i];
        // FPlacements may hold courses outside the selection, so each one is tested here.
        if (!ACorrespondance.IsSelected(NomCours, q.Cours)) continue;
        TPtr<IElementXml> e =
            doc->createElement(q.Jour < 0 ? u"PlaceCoursFils"_s : u"PlaceCours"_s);
        ARacine->appendChild(e);
        e->setAttribute(u"ref"_s, QString::number(q.Cours));
        // The sign of the day chooses both the element and its attributes, so that LireXML finds
        // the same form again.
        if (q.Jour < 0) {
            e->setAttribute(u"placerelative"_s, QString::number(q.Place));
        } else {
            e->setAttribute(u"jour"_s, QString::number(q.Jour));
            e->setAttribute(u"place"_s, QString::number(q.Place));
        }
        e->setAttribute(u"periode"_s, PeriodeVersTexte(int32_t(q.Periode)));
        e->setAttribute(u"domaine"_s, q.Domaine.ToString());
        // Written only when set: LireXML takes a missing attribute as unlocked.
        if (q.Verrou) e->setAttribute(u"verrouille"_s, u"true"_s);
    }
}

void TContraitesPlacements::LireXML(TCorrespondanceBaseXML &ACorrespondance,
                                    const TPtr<IElementXml> &ARacine) {
    // Read into a local list first: an element refused midway by an exception leaves FPlacements
    // as it was.
    QList<TypePlacementAbstrait> lus;
    for (const TPtr<IElementXml> &e : ElementsFils(ARacine)) {
        const QString nom = e->nodeName();
        const bool fils = nom == u"PlaceCoursFils";
        if (!fils && nom != u"PlaceCours") continue;
        TypePlacementAbstrait q;
        q.Ligne = LigneDuNoeud(e);
        if (fils) {
            q.Place = LireCardinalRequis(e, u"placerelative"_s);
            q.Jour = -1;
        } else {
            q.Place = LireCardinalRequis(e, u"place"_s);
            // A day is counted from 0: "-1" would read as a child's relative place.
            q.Jour = int32_t(LireCardinalBorne(e, u"jour"_s, 0, uint32_t(INT32_MAX),
                                               u"des jours (0..2147483647)"_s));
        }
        q.Verrou = e->hasAttribute(u"verrouille"_s) && e->getAttribute(u"verrouille"_s) == u"true";
        const uint32_t ref = LireCardinalRequis(e, u"ref"_s);
        q.Cours = ACorrespondance.NumeroEquivalentXMLRessource(NomCours, ref);
        // Container ids start at 1, so 0 means that no course was registered under this id.
        if (q.Cours == 0)
            LeverAttributInvalide(
                e, u"ref"_s,
                Format(ChargerChaineRessourceTraduite(ContraitesPlacements_RS_AucunCours),
                       int64_t(ref)));
        q.Periode = TypeGenrePeriode(TexteVersPeriode(
            e->hasAttribute(u"periode"_s) ? e->getAttribute(u"periode"_s) : QString()));
        LectureEcritureDomaine(false, u"domaine"_s, e, q.Domaine, TypeDomaine(), false);
        lus.append(q);
    }
    FPlacements = lus;
}

// Day and place are put back together as p * day + place: with p = 10, day 3 and place 7 give 37.
// They are checked separately, because place 12 of day 3 would otherwise pass for place 2 of day
// 4.
void TContraitesPlacements::EcrireBase(TCorrespondanceBaseXML &ACorrespondance, TBaseXi &ABase) {
    if (FPlacements.isEmpty()) return;
    TBaseViVur &b = BaseEcoleConteneur(ABase);
    const uint32_t p = b.ParametresGrille->GetPlacesParJour();
    // With p at 0 there are no days, so a top-level placement is refused by the check on the day.
    const uint32_t jours = p == 0 ? 0 : b.ParametresGrille->GetPlacesParCycle() / p;
    const TPtr<IServicePlacementCoursDirect> placement =
        DonnerService<IServicePlacementCoursDirect>(b);
    const TPtr<IServiceCours> service = AccesServiceCours(b);
    const TypeDateEffet date = TypeDateEffet::MakeAnnuelAction;
    for (const TypePlacementAbstrait &q : FPlacements) {
        const uint32_t c = ACorrespondance.NumeroEcritDansBaseRessource(NomCours, q.Cours, 0);
        // A copy taken before the placement: the alternation number passed on below is the one the
        // course had then.
        const TypeCours k = b.XiCours->GetExistant(c);
        TCardinalDynArray cousins;
        TypeRefus refus;
        // The course's parentage in the base picks the call, since a child is placed relative to
        // its father.
        if (k.Parente == CoursFils) {
            placement->PoserFils(date, c, q.Place, q.Periode, 0, q.Domaine, {}, cousins, refus);
            const uint32_t un[] = {c};
            service->ModifierAlternance(un, DomainePlein, k.NumeroAlternance, false);
        } else {
            // The sign is tested before the cast, which would turn -1 into a huge day.
            if (q.Jour < 0 || uint32_t(q.Jour) >= jours)
                LeverHorsGrille(q, u"jour"_s, q.Jour, jours);
            if (q.Place >= p) LeverHorsGrille(q, u"place"_s, q.Place, p);
            uint32_t fractionne = 0;
            placement->Placer(date, c, p * uint32_t(q.Jour) + q.Place, q.Periode, 0, q.Domaine,
                              TypeDomaine(), {}, cousins, fractionne, refus);
        }
        if (q.Verrou) {
            const uint32_t un[] = {c};
            service->ModifierVerrou(un, VerrouilleMemePlace);
        }
    }
    // Done once for the whole list, after the last placement.
    TDomainesPourCalcul::DeBase(b).MettreAJourDomaineCalculateur();
}

// Works one way: a placement here that the other lacks makes no difference. The other's course ids
// go through the comparison map, which must be built beforehand.
bool TContraitesPlacements::Comparer(TCorrespondanceBaseXML &ACorrespondance,
                                     TLienRessource &AAutre) {
    // Guards the static_cast below.
    if (typeid(AAutre) != typeid(*this)) return false;
    for (const TypePlacementAbstrait &o :
         static_cast<TContraitesPlacements &>(AAutre).FPlacements) {
        const uint32_t propre =
            ACorrespondance.NumeroEquivalentComparaisonRessource(NomCours, o.Cours);
        const auto s =
            std::find_if(FPlacements.begin(), FPlacements.end(),
                         [&](const TypePlacementAbstrait &P) { return P.Cours == propre; });
        if (s == FPlacements.end() || s->Jour != o.Jour || s->Periode != o.Periode ||
            s->Place != o.Place || s->Verrou != o.Verrou)
            return false;
    }
    return true;
}
