#pragma once

// The options of the three batch treatments, as their frames edit them and the batch
// configuration file stores them.

#include <QList>
#include <QString>

#include <cstdint>

struct TypeOptionsResolCours;

enum TypeOptionDepose : uint8_t { odAucun, odTous, odPartiel };
enum TypeOptionExtraire : uint8_t { oeTous, oeCoursComplexes, oeNbPlaces };

struct TOptionPreTraitement {
    bool Actif = false;
    TypeOptionDepose Depose = odAucun;
    // Unplace the placed courses that are not locked (Etat Pose).
    bool NonVerrouilles = false;
    // Unplace the locked courses (Etat Impose).
    bool VerrousRouges = false;
    bool SauveBases = false;
    bool SauveStats = false;
    QString RepertoireSortie;
    TypeOptionExtraire Extraction = oeTous;
    // Bound of oeNbPlaces.
    int32_t MaxNbPlaces = 0;
    friend bool operator==(const TOptionPreTraitement &, const TOptionPreTraitement &) = default;
};

struct TOptionResoluteur {
    bool Actif = false;
    bool DeplacerCoursFixes = false;
    bool HeuristiquePlaces = false;
    bool HeuristiqueIndirectsDuJour = false;
    bool UrgencesExactes = false;
    // The most courses removed per pass, one entry per depth from 1; the last serves deeper.
    QList<int32_t> MaxDeposes;
    uint32_t ProfondeurLimite = 0; // 0: no limit
    // The depth from which the search goes breadth-first.
    uint32_t LargeurDepuis = 0;
    bool AccumulerDeposes = false;
    bool ProfondeurIncrementale = false;
    uint32_t Timeout = 0; // minutes, 0: none
    bool SauveBases = false;
    bool SauveStats = false;
    bool SauveGraphes = false;
    QString RepertoireSortie;
    friend bool operator==(const TOptionResoluteur &, const TOptionResoluteur &) = default;
};

struct TOptionPlacementAuto {
    bool Actif = false;
    bool RegrouperCoursQuinzaine = false;
    bool LaisserTrousDemiHeure = false;
    bool RegrouperAutourDemiPension = false;
    bool RepartirCoursQuinzaineMemeMatiere = false;
    bool MaxHMat_Q = false;
    bool MaxHRess_Q = false;
    bool CompterTrousAutourDPClasse = false;
    bool CompterTrousAutourDPProf = false;
    bool IncompatibiliteMatiere2Jours = false;
    // The solver integrated into the placement.
    TOptionResoluteur OptionResoluteurIntegre;
    bool SauveBases = false;
    bool SauveStats = false;
    QString RepertoireSortie;
    friend bool operator==(const TOptionPlacementAuto &, const TOptionPlacementAuto &) = default;
};

// The solver's options of one course search at AProfondeur (from 1), ANbDeposes courses
// already removed on the branch. An empty MaxDeposes, or a depth below 1, allows one removal:
// the least that still lets the search move anything.
void AdapterOptionsResolution(const TOptionResoluteur &AOptions, int32_t AProfondeur,
                              int32_t ANbDeposes, TypeOptionsResolCours &AResolution);
