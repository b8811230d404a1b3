#pragma once

// The shared test base of the school tests: a TBaseViVur, made by the base itself (its
// blocks, tables, genre association and references, from its lists) with the test services
// of ServicesBaseEssai.h, on a memory store attached with TSetupBaseXi. The fixture adds only
// what the stored forms' initial-rows step would: the reserved rows and protected sets, made
// on the store and handed to their tables through the setters, and a few helpers.
//
// How a new table (or block) joins: its entry turns REEL in the base's lists
// (src/school/base/ListeTables.h, ListeParametres.h, with its genre lines in ListeGenres.h),
// as docs/ARCHITECTURE.md "School base" says; tests then reach it through the base's field
// named after its class (Base->XiSalle, Base->ParametresGrille). Do not add a field or a
// creation line here: the fixture keeps only the reserved rows (in Initialiser) and helpers.

#include "school/ServicesBaseEssai.h"
#include "school/base/BaseViVur.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/requetes/RequetesPlaces.h"
#include "school/requetes/RequetesSalle.h"

#include <QString>
#include <cstdint>
#include <functional>

class TBaseEcoleEssai : public TBaseViVur {
    TAV_CLASSE(TBaseEcoleEssai, TBaseViVur)
public:
    // The base under the country of AServices' application information (French unless a
    // test says otherwise); the information stays reachable in Information.
    explicit TBaseEcoleEssai(const TServicesBaseEssai &AServices);

    // The base's blocks, then a grid of ten one-hour places a day, Monday to Friday (its
    // other values the country's), and the forecast block's new-base values; the other
    // blocks keep their constructed values.
    void CreerParametres() override;
    // The four query objects the school tests use.
    void CreerRequetes() override;
    // The reserved rows and protected sets.
    void Initialiser() override;

    // The application information the base was made with: a test changes its country here.
    TPtr<TInformationApplicationTest> Information;

    // Made by the fixture until the base has its own list of query objects; they move there
    // then, and these fields go.
    TRequetesSalle *RequetesSalle = nullptr;
    TRequetesDatesCycles *RequetesDatesCycles = nullptr;
    TRequetesDomaines *RequetesDomaines = nullptr;
    TRequetesPlaces *RequetesPlaces = nullptr;

    // A contact-details row of the table's defaults with that first address line.
    uint32_t CreerCoordonnees(const QString &AAdresse1);
    // A teacher of the table's defaults with that name, new logins and a new constraints row,
    // as the services make one.
    TypeProfesseur NouveauProfesseur(const QString &ANom, const QString &APrenom);

    // The weighting protected at start (50/60), besides the reserved unit one (60/60).
    uint32_t PonderationParDefaut = 0;
    // The establishment of the main establishment base.
    uint32_t EtablissementPrincipal = 0;
};

// A new base under APays on its own memory store, Initialiser run and the forbidden values
// declared.
TPtr<TBaseEcoleEssai> CreerBaseEcoleEssai(TypePaysDistribution APays = FRANCE);

// Runs AChanger inside a transaction of ABase, then rolls it back.
void FaireEtAnnuler(TBaseXi &ABase, const std::function<void()> &AChanger);
