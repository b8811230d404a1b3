#pragma once

// The evaluation of one item on the start places of a multi-day grid: contexts,
// constraints generated for the item, the evaluation that asks them place by place and the
// evaluator that builds it. It knows nothing of councils; the council units give it its
// meaning. Its classes live in their own namespace because the calculation core has a
// generic constraint of the same name (calc/noyau/Contrainte.h).
//
// Ownership: the evaluation owns its context, the context its master context, the
// evaluation its constraints and domain evaluators. Diagnostics and values made by an
// evaluation belong to the caller.

#include "calc/analyse/DiagnosticPlace.h"
#include "calc/conteneurs/MappingsCalcul.h"

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleDe.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/socle/Exceptions.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace EvaluationConseils {

// An operation that no evaluation of this system implements.
TAV_EXCEPTION(ENotImplemented, Exception)

// --- grid helpers ---

// The rectangle from ADebut to AFin, both included; empty when AFin is before ADebut on
// either axis.
TypeGrille GrilleDeCoins(const TypeCoordGrille &ADebut, const TypeCoordGrille &AFin);
// The start places of AGrille at which an item of ADureeItem slots overlaps an occupation
// at ACoord lasting ADureeOccupation slots: part of ACoord's day, empty when none.
TypeGrille FenetreSuperposition(const TypeGrille &AGrille, const TypeCoordGrille &ACoord,
                                int32_t ADureeOccupation, int32_t ADureeItem);
// The next cell of a forward walk (slot after slot, then the first slot of the next day);
// false past the last cell.
bool CoordSuivante(const TypeGrille &AGrille, TypeCoordGrille &ACoord);

// --- contexts ---

// The context shared by the evaluations of one grid.
class TContexteMaster {
public:
    TContexteMaster(const TypeGrille &AGrille, TypeDomaine ADomaine);
    virtual ~TContexteMaster() = default;
    TContexteMaster(const TContexteMaster &) = delete;
    TContexteMaster &operator=(const TContexteMaster &) = delete;

    TypeGrille Grille;
    // Given by the caller, read by no operation of the framework.
    uint8_t Options = 0;
    TypeDomaine Domaine;
    TypeGrille GrillePlaces;

    // A place at or beyond the last day answers the empty coordinate.
    TypeCoordGrille PlaceEnCoord(uint32_t APlace) const;
    // The empty coordinate answers the grid's number of places: there is no place.
    uint32_t CoordEnPlace(const TypeCoordGrille &ACoord) const;
    void SetGrillePlaceUnique(uint32_t APlace);
    void SetGrillePlaceUnique(const TypeCoordGrille &ACoord);
    // Raises "Evaluation pour cette durée impossible, grille trop courte" when the
    // duration leaves fewer than no start slot a day.
    TypeGrille GrilleEvaluationPourDuree(uint32_t ADuree) const;
};

// The context of one evaluation.
class TContexteEval {
public:
    TContexteEval(std::unique_ptr<TContexteMaster> AMaster, uint32_t ANumero, uint32_t ADuree);
    virtual ~TContexteEval();
    TContexteEval(const TContexteEval &) = delete;
    TContexteEval &operator=(const TContexteEval &) = delete;

    uint32_t Numero;
    // The start places for Duree.
    TypeGrille Grille;
    TypeDomaine Domaine;
    uint32_t Duree;

    TContexteMaster &ContexteMaster() const { return *FMaster; }
    const TypeGrille &GrilleMaster() const { return FMaster->Grille; }
    // Weeks of one number at one place are united.
    void AjouterGenantDirect(const TypeCoordGrille &ACoord, uint32_t ANumero, TypeDomaine ADomaine);
    // Nil until something was recorded.
    const TDomaineParIdParPlace *GenantsDirects() const { return FGenantsDirects.get(); }
    // The master, forgotten: freeing the context no longer frees it.
    std::unique_ptr<TContexteMaster> _DetacherContexteMaster() { return std::move(FMaster); }

    // Raises ENotImplemented.
    virtual void Rebrancher();
    virtual std::vector<TRessourceEvaluee *> RessourcesEvaluees() const = 0;

private:
    std::unique_ptr<TContexteMaster> FMaster;
    std::unique_ptr<TDomaineParIdParPlace> FGenantsDirects;
};

// Prepares a master context before evaluations are built.
class TInitialiseurContexte {
public:
    virtual ~TInitialiseurContexte() = default;
    virtual void Initialiser(TContexteMaster &AMaster) = 0;
};
using TInitialiseurContexteClass = std::unique_ptr<TInitialiseurContexte> (*)();

// --- constraints ---

enum TypeCategorieContraintes : uint8_t { cCategorieContrainteInterSemaine };
using TypeCategoriesContraintes =
    TEnsembleDe<TypeCategorieContraintes, cCategorieContrainteInterSemaine,
                cCategorieContrainteInterSemaine>;

class TContrainte {
public:
    explicit TContrainte(TContexteEval &AContexte) : Contexte(&AContexte) {}
    virtual ~TContrainte() { Contexte = nullptr; }
    TContrainte(const TContrainte &) = delete;
    TContrainte &operator=(const TContrainte &) = delete;

    TContexteEval *Contexte;

    // Digests the context; false drops the constraint from the evaluation.
    virtual bool Appliquer() = 0;
    virtual void CalculerValeur(const TypeCoordGrille &, TValeurPlace &) {}
    virtual void CalculerDiagnostic(const TypeCoordGrille &ACoord, TDiagnosticPlace &ADiag) = 0;
    virtual TEvaluateurDomaine *GetEvaluateurDomaine() { return nullptr; }
    virtual TypeCategoriesContraintes GetCategories() const { return {}; }
};
using TListeContraintes = std::vector<std::unique_ptr<TContrainte>>;

// Appends zero or more constraints for the context.
using TMetaContrainteClass = void (*)(TListeContraintes &AContraintes, TContexteEval &AContexte);

class TContrainteRessource : public TContrainte {
public:
    // ARessource nil: the constraint concerns the item itself.
    TContrainteRessource(TContexteEval &AContexte, TRessourceEvaluee *ARessource)
        : TContrainte(AContexte), Ressource(ARessource) {}
    TRessourceEvaluee *Ressource;
};

// A constraint built from the cousinages of its resource, one list of references per place
// of the master grid.
class TContrainteCousins : public TContrainteRessource {
public:
    // Call Declarer once constructed: the resource learns the kinds of cousinage that the
    // most derived class handles (a constructor cannot ask its own overrides).
    TContrainteCousins(TContexteEval &AContexte, TRessourceEvaluee *ARessource, bool AControleJour)
        : TContrainteRessource(AContexte, ARessource), ControleJour(AControleJour) {}
    void Declarer();

    bool SansSoustractionGenants = false;
    bool ControleJour;
    std::unique_ptr<TInfosParPlace> Infos;

    bool Appliquer() override;

    virtual TypeDependancesCousinages DependancesGerees() const { return {cFixe, cSynchrone}; }
    virtual bool SansSoustractionGenantsDirects() const { return false; }
    virtual void PreparerCousinages() {}
    virtual bool AccepterCousinage(const TCousinage &ACousinage, TypeDependanceCousinage AGenre);
    virtual void ContribuerCousinageFixe(const TCousinage &ACousinage) = 0;
    virtual void ContribuerCousinageSynchrone(const TCousinage &) {}
    virtual void ContribuerCousinageNonPlace(const TCousinage &) {}
    virtual void ContribuerCousinageHorsDomaine(const TCousinage &, bool) {}
    virtual bool TerminerCousinages() { return true; }

protected:
    // The cousinage's weeks of the place's day, less those already recorded as directly in
    // the way there for its number (unless SansSoustractionGenants). AReference is the
    // reference's number, which a constraint may use to find what it computed once.
    void ReferencerCousinage(const TypeCoordGrille &ACoord, const TCousinage &ACousinage,
                             uint32_t AReference = 0);
    void ReferencerCousinageSurDomaine(const TypeCoordGrille &ACoord, const TCousinage &ACousinage,
                                       TypeDomaine ADomaine);
};

// --- evaluation ---

class TEvaluation;

// Chooses the weeks of a place by the category of their symptoms: every week taken must
// share the first one's category, and no week of a non-forcable category is taken.
class TEvaluateurDomainePossibilite : public TEvaluateurDomaine {
public:
    explicit TEvaluateurDomainePossibilite(TEvaluation &AEvaluation);

    void Initialiser(const TypeCoordGrille &ACoord, TypeDomaine ADomaine) override;
    void Finaliser() override;
    void ContribuerCycle(uint32_t ACycle, TypeValeurCycle &AValeur) override;
    TypeAcceptationCycle AccepterCycle(uint32_t ACycle, bool AAvecResidu,
                                       TypeDomaine &ADomaineEnPlus) override;

    uint8_t Categorie() const { return FCategorie; }

private:
    static constexpr uint8_t KAucune = 255;
    uint8_t CategorieDuCycle(uint32_t ACycle);

    TEvaluation &FEvaluation;
    std::unique_ptr<TDiagnosticPlace> FDiagnostic;
    uint8_t FCategorie = KAucune;
    std::array<uint8_t, 63> FCategoriesParCycle;
};

class TEvaluation : public TObjetInterfacable {
public:
    explicit TEvaluation(std::unique_ptr<TContexteEval> AContexte);

    TContexteEval &Contexte() const { return *FContexte; }
    const TListeContraintes &Contraintes() const { return FContraintes; }
    TypeCategoriesContraintes Categories() const { return FCategories; }

    // Whether the coordinate lies in the evaluation grid; the diagnostic says then whether
    // the place is possible.
    bool EvaluerPlace(const TypeCoordGrille &ACoord, TDiagnosticPlace &ADiag, bool AContinuation);
    void EvaluerValeurPlace(const TypeCoordGrille &ACoord, TValeurPlace &AValeur,
                            bool AContinuation);
    // Empty when nothing was recorded there.
    TypeNumerosEtDomainesCycle GenantsDirectsALaPlace(const TypeCoordGrille &ACoord) const;
    void CompterPlacesPossiblesParJour(MappingIntegerInteger &ANombres, TDiagnosticPlace &ADiag);

    // Owned by the evaluation.
    virtual TypeEvaluateursDomaines GetEvaluateursDomaines();
    virtual void Vider();
    virtual std::unique_ptr<TValeurPlace> CreerValeurPlace() = 0;
    virtual std::unique_ptr<TDiagnosticPlace> CreerDiagnostic() = 0;
    virtual void AjouterContrainte(std::unique_ptr<TContrainte> AContrainte);

    void Destroy() override;

private:
    friend class TEvaluateur;

    std::unique_ptr<TContexteEval> FContexte;
    TListeContraintes FContraintes;
    TypeCategoriesContraintes FCategories;
    std::vector<std::unique_ptr<TEvaluateurDomaine>> FEvaluateursDomaines;
};

// Makes evaluations: the initialisers, then the context, the constraints of each
// meta-constraint in order, the context completed, each constraint applied and kept or
// dropped. Constraints are asked in the order of generation.
class TEvaluateur {
public:
    TEvaluateur(std::vector<TInitialiseurContexteClass> AInitialiseurs,
                std::vector<TMetaContrainteClass> AMetasContraintes);
    virtual ~TEvaluateur() = default;

    TPtr<TEvaluation> CreerEvaluation(uint32_t ANumero, std::unique_ptr<TContexteMaster> AMaster,
                                      uint32_t ADuree);

    const std::vector<TMetaContrainteClass> &MetasContraintes() const { return FMetasContraintes; }

protected:
    virtual std::unique_ptr<TContexteEval>
    CreerContexte(uint32_t ANumero, std::unique_ptr<TContexteMaster> AMaster, uint32_t ADuree) = 0;
    virtual TPtr<TEvaluation> CreerEvaluationContexte(std::unique_ptr<TContexteEval> AContexte) = 0;
    virtual void CompleterContexte(TContexteEval &AContexte) = 0;

private:
    std::vector<TInitialiseurContexteClass> FInitialiseurs;
    std::vector<TMetaContrainteClass> FMetasContraintes;
};

} // namespace EvaluationConseils
