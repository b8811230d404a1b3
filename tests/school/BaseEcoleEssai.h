#pragma once

// The shared test base of the school tests: a TBaseViVur, made by the base itself (its
// blocks, tables, genre association, references, query and display-query objects, from its
// lists) with the test services
// of ServicesBaseEssai.h, on a memory store attached with TSetupBaseXi. The fixture adds only
// what the stored forms' initial-rows step would: the reserved rows and protected sets, made
// on the store and handed to their tables through the setters, and a few helpers.
//
// How a new table, block or query object joins: its entry turns REEL in the base's lists
// (src/school/base/ListeTables.h, ListeParametres.h, ListeRequetes.h, ListeRequetesVisu.h,
// with its genre lines in ListeGenres.h), as docs/ARCHITECTURE.md "School base" says; tests
// then reach it through the base's field named after its class (Base->XiSalle,
// Base->ParametresGrille, Base->RequetesPlaces). Do not add a field or a creation line here:
// the fixture keeps only the reserved rows (in Initialiser) and helpers.

#include "core/dates/Times.h"
#include "school/ServicesBaseEssai.h"
#include "school/base/BaseViVur.h"
#include "school/eleves/GenreAuthentifiant.h"
#include "school/professeurs/Professeur.h"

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
    // The reserved rows and protected sets.
    void Initialiser() override;

    // The half-board block on a grid of two working days of four one-hour places: the
    // window is places 1 and 2, service 0 place 1, service 1 place 2, the other two
    // inactive.
    void GrilleDemiPensionEssai();
    // Time labels of the ten one-hour places of the day from 08:00 ("08h00" to "18h00").
    void LibellesHorairesEssai();

    // When set, Initialiser makes the reserved rows of the tables whose initial-rows step
    // stands in the stored layer (the unnamed room, the default header, the standard
    // grade-report template, the predefined levels, the empty subject, the two reserved
    // teachers, the empty class and group) through it, called with the table's class where it
    // would make them by hand: the stored test base runs its managers there.
    std::function<void(TClass)> LignesReservees;

    // The application information the base was made with: a test changes its country here.
    TPtr<TInformationApplicationTest> Information;

    // A contact-details row of the table's defaults with that first address line.
    uint32_t CreerCoordonnees(const QString &AAdresse1);
    // A class-constraints row of the table's defaults.
    uint32_t CreerContraintesClasse();
    // A class of the table's defaults with that name, over a constraints row of its own.
    uint32_t CreerClasse(const QString &ANom);
    // A login row of that kind with that login and an empty password.
    uint32_t CreerAuthentifiant(const QString &ALogin, TypeGenreAuthentifiant AGenre = GAut_ENT);
    // A pupil of the table's defaults with that name and birth date, over one login shared by
    // the pupils this helper makes.
    // The login every pupil of CreerEleve shares, made at the first call: what a base read into
    // makes for the pupils it reads.
    uint32_t LoginEleves();
    uint32_t CreerEleve(const QString &ANom, const QString &APrenom = QStringLiteral("Léa"),
                        TDateTime ANaissance = 40000);
    // A teacher of the table's defaults with that name, new logins and a new constraints row,
    // as the services make one.
    TypeProfesseur NouveauProfesseur(const QString &ANom, const QString &APrenom);

    // The weighting protected at start (50/60), besides the reserved unit one (60/60).
    uint32_t PonderationParDefaut = 0;
    // The establishment of the main establishment base.
    uint32_t EtablissementPrincipal = 0;

private:
    uint32_t FLoginEleves = 0;
};

// A new base under APays on its own memory store, Initialiser run and the forbidden values
// declared. AAvantInitialiser runs on the set-up base just before Initialiser.
TPtr<TBaseEcoleEssai>
CreerBaseEcoleEssai(TypePaysDistribution APays = FRANCE,
                    const std::function<void(TBaseEcoleEssai &)> &AAvantInitialiser = {});

// Runs AChanger inside a transaction of ABase, then rolls it back.
void FaireEtAnnuler(TBaseXi &ABase, const std::function<void()> &AChanger);
