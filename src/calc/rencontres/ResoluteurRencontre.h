#pragma once

// The meeting solver: failed parent-teacher meetings of a session placed by moving the
// meetings in the way, recursively, to a depth that grows from pass to pass. The search is a
// generic skeleton (TPlacement, TSolution, TResoluteur) with its meeting instance; each
// success is a batch of meeting poses that a run on a local copy replays on the real base.
// The grid changes only through IServiceRencontre.

#include "calc/contrats/ServicePlacementParBatch.h"
#include "calc/contrats/ServiceRencontre.h"
#include "calc/rencontres/AnalyseurEchec.h"

#include "school/cours/EtatCours.h"

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <vector>

class TBaseViVur;
class TBatchPosesRencontres;
class TEvaluateurRencontre;
class TRaisonEchec;
class TValeursPlaces;

// The caller's progress and interruption; every call site accepts nil.
class IProgressionResolution {
public:
    virtual ~IProgressionResolution() = default;
    virtual void Demarrer(int32_t ANombreEchecs, int32_t ASecond) = 0;
    // 0 placed, 1 declared impossible, 2 cut by the depth, tried again at the next pass.
    virtual void SignalerResultat(int32_t AGenre) = 0;
    virtual void NouvellePasse() = 0;
    virtual bool Interrompu() = 0;
    virtual void SignalerProfondeur(int32_t AProfondeur, int32_t AProfondeurRacine) = 0;
    virtual void Patienter() = 0;
};

using TBatchRencontres = std::unique_ptr<TBatchPosesRencontres>;

// One tentative placement of one meeting; Place is also the scan position of the candidate
// search, AucunePlace before a scan.
class TPlacement {
public:
    static constexpr uint32_t AucunePlace = 0xFFFFFFFF;
    virtual ~TPlacement() = default;

    virtual void InitialiserPourCours(uint32_t ACours) = 0;
    virtual void Poser() = 0;
    virtual void Deposer() = 0;
    virtual void DeposerCours(uint32_t ACours) = 0;
    virtual bool ChercherMeilleurPlacement(uint32_t APremiere, uint32_t ADerniere) = 0;
    virtual bool PlacementPossible(bool AReutiliser) = 0;
    // False when a locked meeting is in the way.
    virtual bool ChercherCoursADeposer(TypeEnsembleCardinal &AListe) = 0;
    virtual QString Str() const;
    TypePlacementRencontre ToPlacementBatch() const;

    uint32_t Cours = 0;
    uint32_t Place = AucunePlace;
    TypeEtatCours Etat = EnEchec;
    uint32_t Duree = 0;
};

class TPlacementRencontre : public TPlacement {
public:
    TPlacementRencontre(TBaseViVur &ABase, TEvaluateurRencontre &AEvaluateur);

    void InitialiserPourCours(uint32_t ACours) override;
    void Poser() override;
    void Deposer() override;
    void DeposerCours(uint32_t ACours) override;
    bool ChercherMeilleurPlacement(uint32_t APremiere, uint32_t ADerniere) override;
    bool PlacementPossible(bool AReutiliser) override;
    bool ChercherCoursADeposer(TypeEnsembleCardinal &AListe) override;

private:
    TBaseViVur &FBase;
    TEvaluateurRencontre &FEvaluateur;
    TPtr<IServiceRencontre> FService;
    // The evaluator's values of the last evaluation, for reuse within one scan.
    const TValeursPlaces *FEvaluation = nullptr;
};

// One node of the search: one meeting to place, with the meetings it displaced as children.
class TSolution {
public:
    virtual ~TSolution();
    TSolution(const TSolution &) = delete;
    TSolution &operator=(const TSolution &) = delete;

    // Between the given bounds narrowed to PlaceMin..PlaceMax (0 and AucunePlace: the whole
    // range). The batch of the arrangement found, whose arrangement the grid then holds; nil
    // with every meeting touched back at its initial place.
    TBatchRencontres ChercherSolution(bool AAvecAmenagement, IProgressionResolution *AProgression,
                                      uint32_t APremiere, uint32_t ADerniere);
    void RestaurerPlacementsInitiaux(bool AGarderDepose);

    bool NiveauMaxAtteint = false;
    uint32_t PlaceMin = 0;
    uint32_t PlaceMax = 0;
    int32_t Niveau = 0;
    int32_t NombreFilsMax = 0;
    std::unique_ptr<TPlacement> Placement;
    std::unique_ptr<TPlacement> PlacementInitial;
    std::vector<std::unique_ptr<TSolution>> Fils;
    TSolution *Pere = nullptr;

protected:
    explicit TSolution(TBaseViVur &ABase) : FBase(ABase) {}
    // A node of the same class for a child: its fields are set by the parent.
    virtual std::unique_ptr<TSolution> CreerNoeud() const = 0;
    virtual std::unique_ptr<TPlacement> CreerPlacement() const = 0;
    virtual bool PlaceDejaEssayee(const TPlacement &APlacement) const = 0;
    virtual void MarquerPlaceEssayee(const TPlacement &APlacement) = 0;
    virtual void OublierPlacesEssayees() = 0;
    // The two placements made, the initial one recording the meeting's current placement.
    void InitialiserPlacements(uint32_t ACours);

    TBaseViVur &FBase;

private:
    bool ChercherCandidatSuivant(uint32_t APremiere, uint32_t ADerniere,
                                 TypeEnsembleCardinal &AListe);
    std::unique_ptr<TSolution> CreerFils(uint32_t ACours);
    bool DeposeCoursDeLaBranche(const TypeEnsembleCardinal &AListe) const;
    void MarquerNiveauMaxAtteint();
    int32_t Profondeur() const;

    uint8_t FEtapeRecherche = 0;
};

class TSolutionRencontre : public TSolution {
public:
    // PlaceMin..PlaceMax: the meeting's session.
    TSolutionRencontre(TBaseViVur &ABase, TEvaluateurRencontre &AEvaluateur, uint32_t ARencontre,
                       int32_t ANiveau, int32_t ANombreFilsMax);

protected:
    std::unique_ptr<TSolution> CreerNoeud() const override;
    std::unique_ptr<TPlacement> CreerPlacement() const override;
    bool PlaceDejaEssayee(const TPlacement &APlacement) const override;
    void MarquerPlaceEssayee(const TPlacement &APlacement) override;
    void OublierPlacesEssayees() override;

private:
    TSolutionRencontre(TBaseViVur &ABase, TEvaluateurRencontre &AEvaluateur);

    TEvaluateurRencontre &FEvaluateur;
    std::set<uint32_t> FPlacesEssayees;
};

// Given each successful batch before it is freed.
using TReceveurBatch = std::function<void(const TBatchPosesRencontres &ABatch)>;

class TResoluteur {
public:
    // A search deeper than this is not started, whatever the session: each level is one more
    // recursion of the search.
    static constexpr int32_t NiveauMaxResolution = 64;

    virtual ~TResoluteur();

    void ResoudreEchecs(int32_t ANombreFilsMax, const TReceveurBatch &AReceveur,
                        IProgressionResolution *AProgression);
    // The meeting at exactly APlace, the meetings in the way moved; nil when no arrangement
    // exists or the search was interrupted.
    TBatchRencontres PlacerAmenager(uint32_t ACours, uint32_t APlace, int32_t ANombreFilsMax,
                                    IProgressionResolution *AProgression);
    void ChercherEchecsInitiaux(IProgressionResolution *AProgression);

    const TypeEnsembleCardinal &Echecs() const { return FEchecs; }

    virtual void RemettreEnEchec(uint32_t ACours, const TRaisonEchec *ARaison) = 0;
    virtual TCardinalDynArray ListeCousins(uint32_t ACours) = 0;
    virtual void ChercherEchecsAResoudre(TypeEnsembleCardinal &AEchecs) = 0;
    virtual std::unique_ptr<TRaisonEchec> CreerRaisonEchecToutEssaye() = 0;
    virtual int32_t NiveauInitial() const { return 2; }
    // The deepest search worth running: a branch never holds a meeting twice, so no search
    // goes deeper than the number of meetings that can take part in it.
    virtual int32_t NiveauMax() const = 0;

protected:
    virtual std::unique_ptr<TSolution> CreerSolution(uint32_t ACours, int32_t ANiveau,
                                                     int32_t ANombreFilsMax) = 0;

    TypeEnsembleCardinal FEchecs;
    std::unique_ptr<TAnalyseurEchec> FAnalyseur;
};

class TResoluteurRencontre : public TResoluteur {
public:
    TResoluteurRencontre(TBaseViVur &ABase, uint32_t ANumeroSession);
    ~TResoluteurRencontre() override;

    void RemettreEnEchec(uint32_t ACours, const TRaisonEchec *ARaison) override;
    TCardinalDynArray ListeCousins(uint32_t ACours) override;
    void ChercherEchecsAResoudre(TypeEnsembleCardinal &AEchecs) override;
    std::unique_ptr<TRaisonEchec> CreerRaisonEchecToutEssaye() override;
    int32_t NiveauMax() const override;

    TEvaluateurRencontre &Evaluateur() const { return *FEvaluateur; }

protected:
    std::unique_ptr<TSolution> CreerSolution(uint32_t ACours, int32_t ANiveau,
                                             int32_t ANombreFilsMax) override;

private:
    TBaseViVur &FBase;
    uint32_t FNumeroSession;
    std::unique_ptr<TEvaluateurRencontre> FEvaluateur;
};
