#pragma once

#include "calc/optimisation/StatistiquesRessource.h"
#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "school/types/GenreRessource.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>

class TMoteurStatistiques;

// A change of evaluation; negative is better.
struct TypeDelta {
    double DeltaCourant = 0; // against the current accepted timetable
    double DeltaOrigine = 0; // against the timetable at the start of the run
    double TotalOrigine = 0; // the evaluation at the start of the run

    void Init() { *this = TypeDelta{}; }
    void Add(const TypeDelta &ADelta) {
        DeltaCourant += ADelta.DeltaCourant;
        DeltaOrigine += ADelta.DeltaOrigine;
        TotalOrigine += ADelta.TotalOrigine;
    }
    void Divide(double ADiv) {
        DeltaCourant /= ADiv;
        DeltaOrigine /= ADiv;
        TotalOrigine /= ADiv;
    }
    friend bool operator==(const TypeDelta &, const TypeDelta &) = default;
};

// Per cumulated genre; only the teacher and class entries are filled.
using TypeDeltaArrayRessources = std::array<TypeEnsembleCardinal, NombreGenresCumules>;

// Whether a tentative move improves the timetable: only the teachers and classes (each with
// its parts) of the moved courses are evaluated again, on the base as it stands with the move
// in place, and compared with the current accepted statistics and those of the start of the
// run. The main genre must strictly improve, the single resource optimised too, the second
// genre may lose no more than its tolerated percentage, and no resource may cross its
// tolerated gaps. The statistics computed stay in GetAssocModifs, for the caller to fold in
// when it keeps the move. Owns no timetable data; one evaluator serves a whole run.
class TDeltaEval {
public:
    TDeltaEval(TMoteurStatistiques &AMoteurStats, uint32_t ANumeroRessource,
               TypeGenreRessource AGenre1, TypeGenreRessource AGenre2,
               const TAssociationRessourceStats *AEvalCourante,
               const TAssociationRessourceStats *AEvalInitiale);
    TDeltaEval(const TDeltaEval &) = delete;
    TDeltaEval &operator=(const TDeltaEval &) = delete;

    // Clears, then takes the arguments as they are (the genres are not paired).
    void Init(uint32_t ANumeroRessource, TypeGenreRessource AGenre1, TypeGenreRessource AGenre2,
              const TAssociationRessourceStats *AEvalCourante,
              const TAssociationRessourceStats *AEvalInitiale);
    void Clear();
    // Adds the teachers and classes of the courses (a class part stands for its class).
    void SetCoursDeplaces(std::span<const uint32_t> ACoursDeplaces);
    // The verdict; the deltas add to those since the last Init or Clear.
    bool CalculerAmelioration(TypeDomaine ADomaineAffichage);

    TypeDelta GetDelta(TypeGenreRessource AGenre) const { return FDelta[size_t(AGenre)]; }
    TAssociationRessourceStats &GetAssocModifs() { return *FAssociationModifs; }
    void SetMoteurStats(TMoteurStatistiques &AMoteurStats) { FMoteurStats = &AMoteurStats; }
    const TypeDeltaArrayRessources &RessourcesModifiees() const { return FRessourcesModifiees; }

    TypeGenreRessource Genre1() const { return FGenre1; }
    TypeGenreRessource Genre2() const { return FGenre2; }
    // Each setter pairs the other genre: teachers against classes.
    void SetGenre1(TypeGenreRessource AGenre);
    void SetGenre2(TypeGenreRessource AGenre);
    uint32_t NumeroRessource() const { return FNumeroRessource; }
    void SetNumeroRessource(uint32_t ANumero) { FNumeroRessource = ANumero; }
    const TAssociationRessourceStats *EvalCourante() const { return FEvaluationCourante; }
    void SetEvalCourante(const TAssociationRessourceStats *AEval) { FEvaluationCourante = AEval; }
    const TAssociationRessourceStats *EvalOrigine() const { return FEvaluationInitiale; }
    void SetEvalOrigine(const TAssociationRessourceStats *AEval) { FEvaluationInitiale = AEval; }

    // When set, crossing the tolerated gaps does not refuse a move.
    bool AutoriserDepassementSeuils = false;

private:
    TypeStatistique Calculer(TypeGenreRessource AGenre, uint32_t ARessource, TypeDomaine ADomaine);
    // ANouv: the resource's statistics on the base with the move in place.
    TypeDelta DeltaRessource(TypeGenreRessource AGenre, uint32_t ARessource,
                             const TypeStatistique &ANouv);
    bool SeuilTrousFranchi(TypeGenreRessource AGenre, uint32_t ARessource,
                           const TypeStatistique &ANouv) const;
    TypeStatistique Lire(const TAssociationRessourceStats *AStats, TypeGenreRessource AGenre,
                         uint32_t ARessource) const;

    TypeGenreRessource FGenre1 = TypeGenreRessource::Professeur;
    TypeGenreRessource FGenre2 = TypeGenreRessource::Classe;
    uint32_t FNumeroRessource = 0;
    TypeDeltaArrayRessources FRessourcesModifiees;
    const TAssociationRessourceStats *FEvaluationCourante = nullptr;
    const TAssociationRessourceStats *FEvaluationInitiale = nullptr;
    std::unique_ptr<TAssociationRessourceStats> FAssociationModifs;
    std::array<TypeDelta, NombreGenresCumules> FDelta{};
    TMoteurStatistiques *FMoteurStats;
};
