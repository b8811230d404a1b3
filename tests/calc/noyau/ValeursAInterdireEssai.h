/*
 * Answers the counters through IValeursAInterdire and records the bans and blue ranges they send,
 * for the tests to inspect. The three forbidding methods append an entry to Interdictions, then go
 * through Marquer, which adds the weeks to two tables indexed by place. ViderPlacesJusteNotifiees
 * empties one of them, while the other only grows and serves Impossible and PlacesImpossibles.
 */
#pragma once

// A small stand-in for the values of an evaluated course: it keeps what the counters
// forbid, per place and cycle, and the places just forbidden since the last notification.

#include "calc/noyau/ValeursAInterdire.h"

#include <vector>

struct TInterdictionEssai {
    uint32_t Cycle; // 0 for a domain form
    TypeDomaine Domaine;
    int32_t Place;
    TypeDiagnostic Cause;
    uint32_t Genant; // the single course in the way, 0 when none or several
};

struct TPlageBleueEssai {
    TypeDomaine Domaine;
    uint32_t Debut, Fin, Duree;
    TypeDiagnostic Cause;
};

class TValeursAInterdireEssai : public IValeursAInterdire {
public:
    // APlacesParJour places a day over AJours days.
    TValeursAInterdireEssai(uint32_t APlacesParJour, uint32_t AJours) {
        // Both arguments must be at least 1, as the unsigned subtractions would wrap around at 0.
        // Ten places over 5 days give 50 places, the last being 49, and two tables of 50 empty
        // domains.
        FInfo.PlacesParJour = APlacesParJour;
        FInfo.PlacesParJourMoins1 = APlacesParJour - 1;
        FInfo.JoursOuvresParCycle = AJours;
        FInfo.JoursOuvresParCycleMoins1 = AJours - 1;
        FInfo.PlacesParCycle = APlacesParJour * AJours;
        FInfo.PlacesParCycleMoins1 = FInfo.PlacesParCycle - 1;
        FJuste.assign(FInfo.PlacesParCycle, TypeDomaine());
        FImpossibles.assign(FInfo.PlacesParCycle, TypeDomaine());
    }

    const TypeInfoGrilleCalcul &InfoGrille() const override { return FInfo; }
    int32_t NombrePlacesValeurs() const override { return int32_t(FInfo.PlacesParCycle); }
    bool AvecSurdiagnostic() const override { return Surdiagnostic; }
    // APlace must lie between 0 and PlacesParCycle - 1: the index is not checked, and the cast
    // turns a negative one into a huge one.
    TypeDomaine DomaineJusteImpossible(int32_t APlace) const override {
        return FJuste[size_t(APlace)];
    }
    void ViderPlacesJusteNotifiees() override {
        ++Vidages;
        // The size is kept so that places remain valid indexes. FImpossibles is left as it is, so
        // earlier bans still show in Impossible.
        FJuste.assign(FJuste.size(), TypeDomaine());
    }
    bool AvecDiagnostics() const override { return Diagnostics; }
    const TContexteContraintes *ContexteEvaluation() const override { return Contexte; }

    bool InterdirePlace(uint32_t ACycle, int32_t APlace, TypeDiagnostic ACause, TypeGenreDiagnostic,
                        bool, const TGenants &AGenants, uint32_t, uint32_t,
                        const TCardinalDynArray &) override {
        // GetUnique is called on a local copy, which leaves the caller's set alone.
        TGenants g = AGenants;
        Interdictions.push_back({ACycle, TypeDomaine(), APlace, ACause, g.GetUnique()});
        // One bit per cycle in a 64-bit mask, so ACycle must stay below 64: cycle 3 sets the value
        // 8. The method returns true even when the place was already forbidden.
        Marquer(TypeDomaine(uint64_t(1) << ACycle), APlace);
        return true;
    }
    TypeDomaine InterdirePlace(TypeDomaine ADomaine, int32_t APlace, TypeDiagnostic ACause,
                               TypeGenreDiagnostic, bool, const TGenants &AGenants, uint32_t,
                               uint32_t, const TCardinalDynArray &) override {
        TGenants g = AGenants;
        Interdictions.push_back({0, ADomaine, APlace, ACause, g.GetUnique()});
        Marquer(ADomaine, APlace);
        // Gives back the whole requested domain, weeks already forbidden included, not just the
        // new ones.
        return ADomaine;
    }
    // The duration and the course masks are ignored: only APlace itself is marked.
    bool InterdireSurPlace(uint32_t ACycle, int32_t APlace, uint32_t, const TMasqueCours *,
                           TypeDiagnostic ACause, TypeGenreDiagnostic,
                           const TGenants &AGenants) override {
        TGenants g = AGenants;
        Interdictions.push_back({ACycle, TypeDomaine(), APlace, ACause, g.GetUnique()});
        Marquer(TypeDomaine(uint64_t(1) << ACycle), APlace);
        return true;
    }
    // Records the range without marking its places, so Impossible does not see it.
    void NotifierPlageBleue(TypeDomaine ADomaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                            TypeDiagnostic ACause, TypeGenreDiagnostic) override {
        PlagesBleues.push_back({ADomaine, ADebut, AFin, ADuree, ACause});
    }
    void SetContrainteViolable(TViolable *AViolable) override { Violable = AViolable; }

    bool Impossible(uint32_t ACycle, int32_t APlace) const {
        return FImpossibles[size_t(APlace)].Contient(ACycle);
    }
    // The places forbidden on ACycle, increasing.
    std::vector<int32_t> PlacesImpossibles(uint32_t ACycle) const {
        std::vector<int32_t> r;
        for (size_t p = 0; p < FImpossibles.size(); ++p)
            if (FImpossibles[p].Contient(ACycle)) r.push_back(int32_t(p));
        return r;
    }

    bool Surdiagnostic = false;
    bool Diagnostics = true;
    // Borrowed, like Violable below: nothing here deletes either object, so each must live as long
    // as it is used through this pointer.
    const TContexteContraintes *Contexte = nullptr;
    TViolable *Violable = nullptr;
    int32_t Vidages = 0;
    // In call order, with repeated bans kept as separate entries.
    std::vector<TInterdictionEssai> Interdictions;
    std::vector<TPlageBleueEssai> PlagesBleues;

private:
    void Marquer(TypeDomaine ADomaine, int32_t APlace) {
        FJuste[size_t(APlace)].AjouterDomaine(ADomaine);
        FImpossibles[size_t(APlace)].AjouterDomaine(ADomaine);
    }

    TypeInfoGrilleCalcul FInfo;
    std::vector<TypeDomaine> FJuste;
    std::vector<TypeDomaine> FImpossibles;
};
