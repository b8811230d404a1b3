/*
 * Builds the hour lines of a grid, holds the resources and weeks it shows, and finds the courses
 * that concern it. The parts share one root, FRacine, which gives them the bands and carries their
 * notices. Setting a source stores it and then notifies the root's subscribers. The course part
 * keeps no weeks itself: it asks the root for them through IInfoGrilleDomaine, then passes them to
 * DeterminerCours and DeterminerPosition, which concrete grids supply.
 */
#include "calc/grilles/InfoGrilleStd.h"

#include <typeinfo>

// --- Hour lines ---

TInfosLignesHoraires TInfoGrille_ImplLignesStd::GetLignesHoraires() {
    TInfosLignesHoraires r;
    const TypeCodesLignesHoraires deplacables = GetCodesLignesDeplacables();
    const QList<int32_t> tranchesRacine = FRacine->GetTranches();
    auto ajouter = [&](TypeCodeLigneHoraire ACode, int32_t ATranche, TypePlage APlage,
                       TypeHoraire AHoraire, int32_t ATag) {
        // Grows by 10 entries at a time.
        if (r.size() == r.capacity()) r.reserve(r.size() + 10);
        r.append(TypeLigneHoraire{
            ACode, TypeCelluleMaster::Create(ATranche, APlage, AHoraire, cCouloirIndefini), ATag,
            deplacables.Contient(ACode)});
    };
    for (const TypePlage plage : FRacine->GetPlages()) {
        int32_t tag = 0;
        for (const int32_t h : GetRecreations()) ajouter(cLigneRecreation, -1, plage, h, tag++);

        TypeEnsembleInteger tranchesDJ, horairesDJ, tranchesDP, horairesDP;
        GetLignesDJ(tranchesDJ, horairesDJ, tranchesDP, horairesDP);
        // Half-day and half-board lines can merge only when the half-board is not limited to
        // certain bands. With half-day hours {4, 6} and half-board hours {6, 7} for the whole
        // grid, hour 6 becomes one mixed line, 4 stays half-day and 7 half-board, each with tag 0
        // in its own kind.
        const bool dpPartout = tranchesDP.IsEmpty() || tranchesDP[0] == -1;
        const TypeEnsembleInteger mixtes =
            dpPartout ? horairesDJ * horairesDP : TypeEnsembleInteger();
        tag = 0;
        for (const int32_t h : mixtes) ajouter(cLigneDemiMixte, -1, plage, h, tag++);

        const bool djPartout =
            tranchesDP.IsEmpty() || (tranchesDP.Count() == 1 && tranchesDP[0] == -1);
        tag = 0;
        for (const int32_t h : horairesDJ) {
            if (mixtes.Contains(h)) continue;
            if (djPartout)
                ajouter(cLigneDemiJournee, -1, plage, h, tag);
            else
                for (const int32_t t : tranchesRacine)
                    if (!tranchesDP.Contains(t)) ajouter(cLigneDemiJournee, t, plage, h, tag);
            ++tag;
        }

        tag = 0;
        for (const int32_t h : horairesDP) {
            if (mixtes.Contains(h)) continue;
            if (tranchesDP.Contains(-1))
                ajouter(cLigneDemiPension, -1, plage, h, tag);
            else
                for (const int32_t t : tranchesRacine)
                    if (tranchesDP.Contains(t)) ajouter(cLigneDemiPension, t, plage, h, tag);
            ++tag;
        }
    }
    // Gives back the spare capacity left by growing in steps of ten.
    r.squeeze();
    return r;
}

// --- Resources of a simple grid ---

bool TInfoGrille_ImplRessourceSimple::GetRessourceUnique(TypeRessourceEx &ARessource) {
    if (FRessourcesEx.Count() == 1) {
        ARessource = FRessourcesEx[0];
        return true;
    }
    ARessource.InitInvalide();
    return false;
}

TypeRessourceEx TInfoGrille_ImplRessourceSimple::GetRessourceTranche(int32_t) {
    TypeRessourceEx r;
    // The result can be ignored: on failure the output has already been made invalid, so a grid
    // showing several resources gives the invalid one for every band.
    GetRessourceUnique(r);
    return r;
}

TypeRessourceExDynArray TInfoGrille_ImplRessourceSimple::GetRessources() {
    return FRessourcesEx.Items();
}

bool TInfoGrille_ImplRessourceSimple::SetRessourceGrille(
    std::span<const TypeRessourceEx> ARessources) {
    // The copy must be taken before Assign overwrites the set, or no change could be detected.
    const TypeEnsembleRessourceEx ancien = FRessourcesEx;
    FRessourcesEx.Assign(ARessources);
    const bool change = !(ancien == FRessourcesEx);
    if (change)
        if (const TPtr<IInfoGrilleBloc> blocs = Interroger<IInfoGrilleBloc>(FRacine))
            blocs->ViderBlocs();
    // Comes after the blocks are emptied, so that a subscriber reading the grid during the notice
    // does not meet the blocks of the former source.
    FRacine->Notifier(cNotifGrilleSource);
    return change;
}

// --- Resource holders ---

TypeRessourceEx TRessourceGrilleAucuneStd::PourTranche(int32_t) const {
    TypeRessourceEx r;
    r.InitInvalide();
    return r;
}

bool TRessourceGrilleAucuneStd::EstCloneDe(const TRessourceGrilleStd &AAutre) const {
    return typeid(AAutre) == typeid(*this) && AAutre.FDomaine == FDomaine;
}

bool TRessourceGrilleUnique::EstCloneDe(const TRessourceGrilleStd &AAutre) const {
    const auto *a = dynamic_cast<const TRessourceGrilleUnique *>(&AAutre);
    // The cast gives access to the fields but also accepts derived classes; the typeid test limits
    // clones to exactly the same class.
    return a && typeid(AAutre) == typeid(*this) && a->FRessource == FRessource &&
           a->FDomaine == FDomaine;
}

TypeRessourceEx TRessourcesGrilleMulti::PourTranche(int32_t) const {
    TypeRessourceEx r;
    r.InitInvalide();
    if (FRessources.size() == 1) return FRessources.first();
    // Must precede the call to first(), which requires a non-empty list.
    if (FRessources.isEmpty()) return r;
    const TypeGenreRessourceEx genre = FRessources.first().Genre;
    for (const TypeRessourceEx &x : FRessources)
        if (x.Genre != genre) return r;
    return TypeRessourceEx(genre, 0);
}

bool TRessourcesGrilleMulti::EstCloneDe(const TRessourceGrilleStd &AAutre) const {
    const auto *a = dynamic_cast<const TRessourcesGrilleMulti *>(&AAutre);
    if (!a || typeid(AAutre) != typeid(*this) || a->FDomaine != FDomaine ||
        a->FRessources.size() != FRessources.size())
        return false;
    // Order does not count: with equal sizes and weeks, {A, B} and {B, A} are clones.
    for (const TypeRessourceEx &x : a->FRessources)
        if (!FRessources.contains(x)) return false;
    return true;
}

// --- Resources of a standard grid ---

TypeRessourceEx TInfoGrille_ImplRessourceStd::GetRessourceTranche(int32_t ATranche) {
    if (FRessourceGrille) return FRessourceGrille->PourTranche(ATranche);
    TypeRessourceEx r;
    r.InitInvalide();
    return r;
}

TypeRessourceExDynArray TInfoGrille_ImplRessourceStd::GetRessources() {
    if (!FRessourceGrille) return {};
    TypeRessourceExDynArray r = FRessourceGrille->Toutes();
    if (!r.isEmpty()) return r;
    // An empty holder list does not mean an empty grid: a derived class may give resources band by
    // band through GetRessourceTranche. EstSourceVide relies on this, whereas GetRessourceUnique
    // does not look at the bands.
    for (const int32_t t : FRacine->GetTranches()) {
        const TypeRessourceEx x = GetRessourceTranche(t);
        if (!x.EstInvalide()) r.append(x);
    }
    return r;
}

bool TInfoGrille_ImplRessourceStd::GetRessourceUnique(TypeRessourceEx &ARessource) {
    const TypeRessourceExDynArray toutes =
        FRessourceGrille ? FRessourceGrille->Toutes() : TypeRessourceExDynArray();
    if (toutes.size() == 1) {
        ARessource = toutes.first();
        return true;
    }
    ARessource.InitInvalide();
    return false;
}

bool TInfoGrille_ImplRessourceStd::SetRessourceGrille(std::span<const TypeRessourceEx> ARessources,
                                                      TypeDomaine ADomaine) {
    std::unique_ptr<TRessourceGrilleStd> n = CreerRessourceGrille(ARessources, ADomaine);
    // A first source is never a clone, so it is always stored and announced. If
    // CreerRessourceGrille returns null, that null replaces the current holder and the method
    // still returns true.
    if (FRessourceGrille && n && typeid(*n) == typeid(*FRessourceGrille) &&
        n->EstCloneDe(*FRessourceGrille))
        return false;
    FRessourceGrille = std::move(n);
    FRacine->Notifier(cNotifGrilleSource);
    return true;
}

TypeDomaine TInfoGrille_ImplRessourceStd::GetDomaineGrille() {
    return FRessourceGrille ? FRessourceGrille->FDomaine : TypeDomaine();
}

TypeDomaine TInfoGrille_ImplRessourceStd::GetDomaineConcerne(const TypePosition &APosition) {
    TypeDomaine r;
    // A position without bands gives the empty domain.
    for (const int32_t t : APosition.Tranches) r.AjouterDomaine(GetDomaineTranche(t));
    return r;
}

// --- Courses ---

TypeDomaine TInfoGrille_ImplCoursStd::DomaineGrille() {
    const TPtr<IInfoGrilleDomaine> d = Interroger<IInfoGrilleDomaine>(FRacine);
    return d ? d->GetDomaineGrille() : TypeDomaine();
}

TypeDomaine TInfoGrille_ImplCoursStd::DomaineTranche(int32_t ATranche) {
    const TPtr<IInfoGrilleDomaine> d = Interroger<IInfoGrilleDomaine>(FRacine);
    return d ? d->GetDomaineTranche(ATranche) : TypeDomaine();
}

QList<TypeRefEtPosition>
TInfoGrille_ImplCoursStd::DeclarerCoursConcernant(TInfoCours *ACoursEnDiag) {
    QList<TypeRefEtPosition> r;
    if (EstGrilleVide(*FRacine)) return r;
    const TypeDomaine dg = DomaineGrille();
    for (const TypeGenreNumeroDomaine &e : DeterminerCours(dg, ACoursEnDiag)) {
        // Starts afresh for each course, so that nothing from the previous one carries over; the
        // position is sought only in the weeks the course shares with the grid.
        TypePosition p = TypePosition::PositionVide();
        if (DeterminerPosition(e.Genre, e.Numero, e.Domaine * dg, p))
            r.append(TypeRefEtPosition::Create(e.Genre, e.Numero, p));
    }
    return r;
}

bool TInfoGrille_ImplCoursStd::ConcerneePar(TypeGenreRef AGenreRef, uint32_t ANumeroRef) {
    // Asks which courses concern the grid, whether or not a block shows them; ContientCours
    // instead looks only at the blocks present.
    for (const TypeGenreNumeroDomaine &e : DeterminerCours(DomaineGrille(), InfoCoursDeplace()))
        if (e.Genre == AGenreRef && e.Numero == ANumeroRef && !e.Domaine.EstVide()) return true;
    return false;
}

bool TInfoGrille_ImplCoursStd::ContientCours(TypeGenreRef AGenreRef, uint32_t ANumeroRef) {
    const TypeDomaine dg = DomaineGrille();
    if (dg.EstVide()) return false;
    const TypeIntegerCardinal ref(AGenreRef, ANumeroRef);
    for (TInfoBloc *b : FBlocs) {
        if (b->FInfoCours->GetRefOrigine() != ref) continue;
        const TypeDomaine dt = DomaineTranche(b->FTranche);
        // A band without weeks of its own is accepted. For a grid on weeks 1 to 10, a band on
        // weeks 5 to 12 counts and one on 11 to 12 does not.
        if (dt.EstVide() || !dt.EstDisjoint(dg)) return true;
    }
    return false;
}

TypePosition TInfoGrille_ImplCoursStd::GetPositionParDefaut(TypeGenreRef AGenreRef,
                                                            uint32_t ANumeroRef) {
    TypePosition p = TInfoGrille_ImplDiag::GetPositionParDefaut(AGenreRef, ANumeroRef);
    TypeCouloirs couloirs;
    for (const TypeCouloir c : FRacine->GetCouloirs()) couloirs.Inclure(c);
    p.Couloirs = couloirs;
    const QList<int32_t> tranches = FRacine->GetTranches();
    p.Tranches = tranches.isEmpty() ? TypeEnsembleInteger() : TypeEnsembleInteger{tranches.first()};
    // The defaults, all corridors and the first band, are set beforehand because the result is
    // ignored: when the course has no position in these weeks, p is returned as it then stands.
    DeterminerPosition(AGenreRef, ANumeroRef, DomaineGrille(), p);
    return p;
}

bool EstGrilleVide(TInfoGrilleDim &AGrille) {
    if (AGrille.GetNbTranches() == 0) return true;
    const TPtr<IInfoGrilleAvecSource> source = Interroger<IInfoGrilleAvecSource>(&AGrille);
    // A grid that has bands but no IInfoGrilleAvecSource needs no source, so it is not empty.
    return source && !source->EstSourcePrete();
}
