/*
 * Turns ranges of unavailable session places into a per-place index of forbidden council starts,
 * then reads that index to diagnose a place. Appliquer rebuilds the index and calls
 * ChargerIndispos, which fetches the ranges of the council or of one participant and hands each to
 * AjouterIndispo. CalculerDiagnostic later finds the ranges of a place through their rank in
 * FIndispos, so Appliquer has to run first.
 */
#include "calc/conseils/ContrainteIndispoConseil.h"

#include "calc/conseils/ContexteConseil.h"

#include "school/base/BaseViVur.h"
#include "school/conseils/ConseilDeClasse.h"
#include "school/conseils/IndisponibiliteConseil.h"
#include "school/conseils/IndisponibiliteParticipantConseil.h"

#include <algorithm>

namespace EvaluationConseils {

bool TContrainteIndispo::Appliquer() {
    // The index and the list are renewed together because the index holds ranks into FIndispos:
    // keeping one without the other would leave references to the wrong ranges.
    FInfos = std::make_unique<TInfosParPlace>(Contexte->GrilleMaster());
    FIndispos.clear();
    ChargerIndispos();
    return !FIndispos.empty();
}

void TContrainteIndispo::AjouterIndispo(const TypeIndispo &AIndispo) {
    const TypeGrille &g = Contexte->Grille;
    if (g.EstVide() || AIndispo.CoordDebut.EstInvalide() || AIndispo.CoordFin.EstInvalide()) return;
    const TypeCoordGrille debutGrille = g.CoordDebut, finGrille = g.CoordFin();
    // A council starting before the range still meets it if it lasts long enough, so the first
    // blocked start is moved back by the duration less one. For a range over slots 10 to 12 and a
    // council of 3 slots, the blocked starts run from 8 to 12.
    TypeCoordGrille s{
        AIndispo.CoordDebut.Jour,
        std::max(AIndispo.CoordDebut.Horaire - int32_t(Contexte->Duree) + 1, debutGrille.Horaire)};
    // A range opening on a day before the grid's first one is picked up at the first cell of the
    // grid.
    if (s < debutGrille) s = debutGrille;
    const TypeCoordGrille e = std::min(AIndispo.CoordFin, finGrille);
    // The rank the range will have once pushed at the end. It is written in the index before the
    // push, so nothing else may be added to FIndispos in between; a range without any reference is
    // not pushed and its rank serves for the next one.
    const uint32_t rang = uint32_t(FIndispos.size());
    bool reference = false;
    // The walk may start past the grid's last slot of a day: it then goes on at the next
    // day's first slot, which a range over two days reaches.
    for (TypeCoordGrille p = s; p <= e;) {
        if (g.Contient(p)) {
            FInfos->AjouterReferenceSurDomaine(p, rang, nullptr, AIndispo.Diag.Domaine);
            reference = true;
        }
        if (!CoordSuivante(g, p)) break;
    }
    if (reference) FIndispos.push_back(AIndispo);
}

void TContrainteIndispo::CalculerDiagnostic(const TypeCoordGrille &ACoord,
                                            TDiagnosticPlace &ADiag) {
    if (ADiag.Complet()) return;
    if (!FDomainesParSymptome)
        FDomainesParSymptome = std::make_unique<TDomaineParSymptomeEtRessource>();
    // The table is kept from one call to the next and emptied here, so that elements of the place
    // diagnosed before do not leak into this one. It gathers the ranges meeting the weeks under
    // diagnosis before anything goes to ADiag.
    FDomainesParSymptome->clear();
    for (const TInfoPlace *i = FInfos->GetInfo(ACoord); i; i = i->FInfoSuivante)
        if (!i->Domaine.EstDisjoint(ADiag.DomaineDiag()))
            FDomainesParSymptome->AddEltDiag(FIndispos[i->Reference].Diag);
    for (const auto &entree : *FDomainesParSymptome) {
        TypeElementDiagnostic e;
        TDomaineParSymptomeEtRessource::CoupleToEltDiag(entree, e);
        ADiag.Ajouter(e);
    }
}

namespace {
TypeParticipantConseil ParticipantDeGenre(TypeGenreRessourceEx AGenre) {
    switch (AGenre) {
    case EleveEx: return PC_Eleve;
    case ResponsableEx: return PC_Responsable;
    case PersonnelEx: return PC_Personnel;
    // Reached for ProfesseurEx: GenererContraintes makes resource constraints for four kinds, and
    // the other three have their own case. A new kind added there needs one here too, or it would
    // be looked up as a teacher.
    default: return PC_Professeur;
    }
}
} // namespace

void TContrainteIndispoConseil::ChargerIndispos() {
    const auto &contexte = ContexteConseilDe(*Contexte);
    const TContexteMasterConseil &m = contexte.MasterConseil();
    TBaseViVur &b = contexte.BaseXi();
    auto ajouter = [&](uint32_t ADebut, uint32_t AFin) {
        TypeIndispo i;
        // The framework's conversion: a place beyond the last day is the empty coordinate.
        i.CoordDebut = m.TContexteMaster::PlaceEnCoord(ADebut);
        i.CoordFin = m.TContexteMaster::PlaceEnCoord(AFin);
        // The full domain makes the range hold in whichever weeks are diagnosed. Ressource is null
        // for the council's own ranges.
        i.Diag = TypeElementDiagnostic::CreatePourRessource(TypeSymptome::DiagConseilIndisponible,
                                                            Ressource, DomainePlein);
        AjouterIndispo(i);
    };
    if (Ressource) {
        const auto *r = static_cast<const TRessourceEvalueeConseil *>(Ressource);
        for (uint32_t n : b.XiIndisponibiliteParticipantConseil
                              ->IndisposDuParticipantDansLaSession(
                                  r->Numero(), ParticipantDeGenre(r->GenreEx()), contexte.Session())
                              .Items()) {
            const auto &x = b.XiIndisponibiliteParticipantConseil->GetExistant(n);
            ajouter(x.PlaceDebut, x.PlaceFin);
        }
        return;
    }
    const uint32_t conseil = b.XiConseilDeClasse->ConseilDuCours(Contexte->Numero);
    // A course with no council attached has no range of its own: the list stays empty and
    // Appliquer returns false.
    if (!conseil) return;
    for (uint32_t n : b.XiIndisponibiliteConseil->IndisponibilitesDeConseil(conseil)) {
        const auto &x = b.XiIndisponibiliteConseil->GetExistant(n);
        ajouter(x.PlaceDebut, x.PlaceFin);
    }
}

void TMetaContrainteIndispoConseil::GenererContraintes(TListeContraintes &AContraintes,
                                                       TContexteEval &AContexte) {
    // The null resource selects the council's own ranges in ChargerIndispos. Unlike the
    // constraints fed by cousinages, these are not declared: they fetch their data themselves in
    // Appliquer.
    AContraintes.push_back(std::make_unique<TContrainteIndispoConseil>(AContexte, nullptr));
    for (TRessourceEvaluee *r : AContexte.RessourcesEvaluees()) {
        const TypeGenreRessourceEx g = static_cast<TRessourceEvalueeConseil *>(r)->GenreEx();
        if (g == ProfesseurEx || g == EleveEx || g == ResponsableEx || g == PersonnelEx)
            AContraintes.push_back(std::make_unique<TContrainteIndispoConseil>(AContexte, r));
    }
}

} // namespace EvaluationConseils
