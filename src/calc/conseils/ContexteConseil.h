#pragma once

// The evaluation framework given its council meaning: the grid of one council session,
// the session's weeks, the council's course as the evaluated item, the people, classes and
// rooms it brings together as evaluated resources, and for each of them its other
// occupations (its ordinary courses and the session's other councils) as cousinages.

#include "calc/conseils/Evaluation.h"

#include "school/conseils/SessionConseil.h"
#include "school/cours/Cours.h"
#include "school/cours/ListePlaceEtDuree.h"
#include "school/types/Conseil.h"
#include "school/types/RessourceEx.h"

#include "core/objets/AllocateurParBloc.h"

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

class TBaseViVur;

namespace EvaluationConseils {

// The caller's options of a council evaluation, carried by the master context.
enum TypeOptionContrainteConseil : uint8_t { oeAvecValeursPlaces };
using TypeOptionsContrainteConseil =
    TEnsembleDe<TypeOptionContrainteConseil, oeAvecValeursPlaces, oeAvecValeursPlaces>;

// The context shared by the evaluations of one council session: JoursDansSession days of
// DureeParJour slots. A missing session raises EExceptionArticleInexistant and a session
// without slots EArgumentException: the conversions divide by DureeParJour.
class TContexteMasterConseil : public TContexteMaster {
public:
    TContexteMasterConseil(TBaseViVur &ABase, uint32_t ASession,
                           TypeOptionsContrainteConseil AOptions = {});

    TBaseViVur &BaseXi() const { return FBase; }
    uint32_t Session() const { return FSession; }
    const TypeSessionConseil &EnregistrementSession() const { return FEnregistrement; }

    // The session's own conversion, with no check of the day: a place beyond the last day
    // gives a coordinate outside the grid. The framework's checked one stays reachable as
    // TContexteMaster::PlaceEnCoord.
    TypeCoordGrille PlaceEnCoord(uint32_t APlace) const;
    // True with the course's place when it is Impose or Pose and its place lies in the
    // session; false with 4294967295 otherwise. A damaged row or a shortened session can
    // leave a council placed beyond the session's places: it counts as not placed.
    bool GetPlace(const TypeCours &ACours, uint32_t &APlace) const;
    // The one week of the session day holding the place; empty beyond the session, where
    // the session queries would raise.
    TypeDomaine DomaineDeLaPlace(uint32_t APlace) const;
    bool EstPlaceDeSession(uint32_t APlace) const;

private:
    TBaseViVur &FBase;
    uint32_t FSession;
    TypeSessionConseil FEnregistrement;
    // The week of each session day, asked of the session queries once; empty until then.
    mutable std::vector<TypeDomaine> FSemainesParJour;
};

class TContexteEvalConseil : public TContexteEval {
public:
    // ADuree in slots (the evaluator turns 0 into the course's own). A missing course raises
    // EExceptionArticleInexistant.
    TContexteEvalConseil(std::unique_ptr<TContexteMasterConseil> AMaster, uint32_t ACours,
                         uint32_t ADuree);
    ~TContexteEvalConseil() override;

    TContexteMasterConseil &MasterConseil() const {
        return static_cast<TContexteMasterConseil &>(ContexteMaster());
    }
    TBaseViVur &BaseXi() const { return MasterConseil().BaseXi(); }
    uint32_t Session() const { return MasterConseil().Session(); }
    const TypeCours &Cours() const { return FCours; }

    std::vector<TRessourceEvaluee *> RessourcesEvaluees() const override;
    const std::vector<TRessourceEvalueeConseil *> &RessourcesEvalueesConseil() const {
        return FRessourcesEvaluees;
    }
    // One shared object per (genre, number).
    TRessourceConseil *GetRessource(TypeGenreRessourceEx AGenre, uint32_t ANumero);
    // Nil when the evaluated resource does not take that kind (or the weeks are empty for
    // a kind other than out of domain): the cousinage then goes back to the allocator.
    TCousinageConseil *CreerCousinage(TRessourceEvalueeConseil *ARessource,
                                      TRessourceConseil *ACousine, uint32_t ANumeroCousin,
                                      uint32_t APlace, uint32_t ADuree, bool AObligatoire,
                                      bool AEstCours, TypeDependanceCousinage AGenre);

    // Every evaluated resource's cousinages, built anew: those of an earlier call go back to
    // the allocator first.
    void CompleterCousinages();
    void AjouterCousinageConseil(uint32_t ACours, TRessourceEvalueeConseil *ARessource,
                                 TRessourceConseil *ACousine, bool AObligatoire,
                                 TypeDependancesCousinages ADependances, TypeDomaine ADomaine);
    int32_t NombreCousinages() const { return int32_t(FCousinages.size()); }

private:
    void ConstruireRessourcesEvaluees();
    TRessourceEvalueeConseil *AjouterRessourceEvaluee(TypeGenreRessourceEx AGenre, uint32_t ANumero,
                                                      bool AObligatoire);
    void CousinagesParRelations(TRessourceEvalueeConseil *ARessource,
                                TypeDependancesCousinages ADependances, bool AAvecConseils);
    void CousinagesParConvocations(TRessourceEvalueeConseil *ARessource,
                                   TypeDependancesCousinages ADependances,
                                   TypeGenreConvocationConseil AGenre);
    void LibererCousinages();

    // The occurrences in the session of a place, duration, period and weeks, asked once per
    // build: many courses share a slot of the timetable, and the dates are the costly part.
    const TypeListePlaceEtDuree &OccurrencesDansSession(const TypePlaceEtDuree &APlacement);

    TypeCours FCours;
    std::map<std::tuple<uint32_t, uint32_t, uint8_t, uint64_t>, TypeListePlaceEtDuree> FOccurrences;
    std::map<std::pair<TypeGenreRessourceEx, uint32_t>, TRessourceConseil *> FRessources;
    TRessourceConseil *FDerniereRessource = nullptr;
    TAllocateurParBloc FAllocateurRessources;
    TAllocateurParBloc FAllocateurCousinages;
    TAllocateurParBloc FAllocateurRessourcesEvaluees;
    std::vector<TRessourceEvalueeConseil *> FRessourcesEvaluees;
    std::vector<TCousinageConseil *> FCousinages;
};

// The council context of a constraint: council constraints live only in council evaluations.
inline const TContexteEvalConseil &ContexteConseilDe(const TContexteEval &AContexte) {
    return static_cast<const TContexteEvalConseil &>(AContexte);
}

} // namespace EvaluationConseils
