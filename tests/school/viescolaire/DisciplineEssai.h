/*
 * Builds the rows that discipline queries read, usually with one short call per row. SetUp sets
 * the year's bounds and the first afternoon place, then invalidates the calendar queries; Ferie
 * does the same after adding a holiday. The other helpers chain through row numbers: each returns
 * what Creer gave, and the next takes it, so a nature comes before its punishment, a punishment
 * before its programming, and a measure before its motive or its link to an incident.
 */
#pragma once

// The discipline query tests' fixture: the incident fixture over the school year from
// Wednesday 1 September 2021 to Friday 1 July 2022, ten one-hour places a day from 08:00,
// Monday to Friday, the afternoon from place 5; with helpers for the kinds, punishments,
// sanctions, their programmings and motives.

#include "school/viescolaire/IncidentEssai.h"

#include "school/calendrier/JourFerie.h"
#include "school/calendrier/LibelleHoraire.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/requetes/RequetesPlaces.h"
#include "school/types/DemiJournee.h"
#include "school/types/PositionPlage.h"
#include "school/viescolaire/GenreMesureDisciplinaire.h"
#include "school/viescolaire/GenrePunition.h"
#include "school/viescolaire/GenreRessourcePunitionSanction.h"
#include "school/viescolaire/GenreSanction.h"
#include "school/viescolaire/NaturePunition.h"
#include "school/viescolaire/NatureSanction.h"
#include "school/viescolaire/ObjetDossier.h"
#include "school/viescolaire/PlaceDuJour.h"
#include "school/viescolaire/ProgrammationPunition.h"
#include "school/viescolaire/ProgrammationSanction.h"
#include "school/viescolaire/Punition.h"
#include "school/viescolaire/RelationIncidentSanction.h"
#include "school/viescolaire/RelationMesureDisciplinaireObjetDossier.h"
#include "school/viescolaire/ReportPunition.h"
#include "school/viescolaire/Sanction.h"

#include <QString>
#include <cstdint>

struct TDisciplineEssai : TIncidentsEssai {
    // Monday 6 September 2021.
    const TDateTime Lundi = Jour(2021, 9, 6);
    // Places of the day count from 0, so with the first at 08:00 place 5 starts at 13:00.
    static constexpr uint32_t PlaceApresMidi = 5;

    void SetUp() override {
        // The bounds and the afternoon place are written before Invalider runs, so that later
        // queries are worked out from these settings and not from earlier ones.
        Base->ParametresAnnee->SetPremiereDate(Jour(2021, 9, 1));
        Base->ParametresAnnee->SetDerniereDate(Jour(2022, 7, 1));
        Base->ParametresGrille->SetPlaceDemiJourneeAbsence(PlaceApresMidi);
        Invalider();
    }
    // What the calendar services do after a change.
    void Invalider() {
        Base->RequetesDatesCycles->Invalider();
        Base->RequetesDomaines->InvaliderDomaineSemainesNonOuvreesAnnee();
    }
    // The same day is given as start and end, which makes a one-day holiday. Creating the row is
    // not enough: without the Invalider call, queries could go on answering as if the day were
    // worked.
    void Ferie(TDateTime AJour) {
        Base->XiJourFerie->Creer(TypeJourFerie{0, AJour, AJour, QStringLiteral("Congé")});
        Invalider();
    }
    // The places' labels: place k from 8 + k hours to 9 + k.
    void Horaires() {
        for (uint32_t k = 0; k < 10; ++k)
            for (const TypePositionPlage p : {H_Debut, H_Fin}) {
                // The end of a place has the same hour as the start of the next: place 0 runs from
                // 8 to 9, place 1 from 9 to 10, and place 9 ends at 18.
                const uint32_t heure = 8 + k + (p == H_Fin ? 1 : 0);
                // The time is stored as a fraction of a day, so 12 hours becomes 0.5. Dividing by
                // 24.0 matters, as an integer division would give 0 for every hour here.
                Base->XiLibelleHoraire->Creer(TypeLibelleHoraire{
                    0, k, p, heure / 24.0, QString::asprintf("%02uh00", heure), true, true});
            }
    }
    uint32_t PremierePlace(TDateTime AJour) {
        return uint32_t(Base->RequetesPlaces->PremierePlaceAnnuelleDeDate(AJour));
    }

    // --- sanctions ---
    uint32_t NatureSanction(TypeGenreSanction AGenre) {
        TypeNatureSanction n;
        Base->XiNatureSanction->ValeursParDefautDe(n);
        // The row count goes into the label, so natures made one after the other get different
        // labels as long as none is deleted in between.
        n.Libelle = QStringLiteral("Sanction %1").arg(Base->XiNatureSanction->NombreArticles());
        n.GenreSanction = AGenre;
        return Base->XiNatureSanction->Creer(n);
    }
    // Makes a new nature at each call, so two sanctions of the same kind do not share one. AJours
    // is a float, which lets a test ask for half days such as 1.5, counted from the half-day
    // ADebut.
    uint32_t Sanction(uint32_t AEleve, TypeGenreSanction AGenre, TDateTime ADemande,
                      float AJours = 1, TypeDemiJournee ADebut = TypeDemiJournee::Matin) {
        TypeSanction r;
        Base->XiSanction->ValeursParDefautDe(r);
        r.NumeroEleve = AEleve;
        r.NumeroNatureSanction = NatureSanction(AGenre);
        r.DateDemande = ADemande;
        r.NombreDeJours = AJours;
        r.DemiJourneeDebut = ADebut;
        return Base->XiSanction->Creer(r);
    }
    uint32_t Periode(uint32_t ASanction, TDateTime ADebut, TDateTime AFin) {
        return Base->XiProgrammationSanction->Creer(
            TypeProgrammationSanction{0, ASanction, ADebut, AFin});
    }

    // --- punishments ---
    uint32_t NaturePunition(TypeGenrePunition AGenre, bool AProgrammable = true) {
        // Unlike Sanction, Punition does not make its own nature. The test calls this first and
        // passes the number on, so several punishments can share a nature and AProgrammable can be
        // chosen.
        TypeNaturePunition n;
        Base->XiNaturePunition->ValeursParDefautDe(n);
        n.Libelle = QStringLiteral("Punition %1").arg(Base->XiNaturePunition->NombreArticles());
        n.GenrePunition = AGenre;
        n.Programmable = AProgrammable;
        return Base->XiNaturePunition->Creer(n);
    }
    uint32_t Punition(uint32_t AEleve, uint32_t ANature, TDateTime ADemande = 0,
                      uint32_t APlace = 0, uint32_t ADuree = 0) {
        // The braces give every field a defined value without asking the table for its defaults,
        // as Sanction does; fields not assigned below keep that value.
        TypePunition r{};
        r.NumeroEleve = AEleve;
        r.NumeroNaturePunition = ANature;
        r.DateDemande = ADemande;
        r.PlaceDemandee = APlace;
        r.DureePunition = ADuree;
        return Base->XiPunition->Creer(r);
    }
    // APlace is a place of the day (PlaceDuJourAucune: none); ADuree in minutes.
    uint32_t Programmation(uint32_t APunition, TDateTime AJour, uint32_t APlace = PlaceDuJourAucune,
                           int32_t ADuree = 0, uint32_t AReport = 0) {
        TypeProgrammationPunition r{};
        r.NumeroPunition = APunition;
        r.DateExecution = AJour;
        // The row keeps a place in a stored form of its own, so a place of the day,
        // PlaceDuJourAucune included, has to pass through PlaceDuJourStockee and must not be
        // assigned directly.
        r.PlaceExecution = PlaceDuJourStockee(APlace);
        // 1440 is the number of minutes in a day and matches the unit of ADuree: 60 minutes are
        // 60/1440 of a day.
        AffecterDureeEnUnites(r.DureeExecution, ADuree, 1440);
        r.NumeroReportPunition = AReport;
        return Base->XiProgrammationPunition->Creer(r);
    }
    // Has to be called before the programming that names it, since its number is the AReport
    // argument of Programmation.
    uint32_t Report(TDateTime AJour, uint32_t APlace = PlaceDuJourAucune, uint32_t ALieu = 0) {
        TypeReportPunition r{};
        r.DateReport = AJour;
        r.PlaceReport = PlaceDuJourStockee(APlace);
        r.NumeroLieuDossier = ALieu;
        return Base->XiReportPunition->Creer(r);
    }

    // --- motives and incidents ---
    uint32_t Objet(const QString &ALibelle, bool AHistorique = false, bool APublie = false,
                   bool AObligatoire = false) {
        TypeObjetDossier r;
        // The defaults come first because the four assignments below overwrite them: a flag left
        // out of the call is stored as false whatever the table's default is.
        Base->XiObjetDossier->ValeursParDefautDe(r);
        r.Libelle = ALibelle;
        r.Historique = AHistorique;
        r.PublicationWeb = APublie;
        r.DossierObligatoire = AObligatoire;
        return Base->XiObjetDossier->Creer(r);
    }
    // Punishments and sanctions are numbered by separate tables, so the same AMesure can exist in
    // both; AGenre tells which one is meant.
    uint32_t Motif(TypeGenreMesureDisciplinaire AGenre, uint32_t AMesure, uint32_t AObjet) {
        return Base->XiRelationMesureDisciplinaireObjetDossier->Creer(
            TypeRelationMesureDisciplinaireObjetDossier{0, AGenre, AMesure, AObjet});
    }
    // As in Motif, the number of the measure has a meaning only together with AGenre.
    uint32_t Mesure(uint32_t AIncident, TypeGenreRessourcePunitionSanction AGenre,
                    uint32_t AMesure) {
        return Base->XiRelationIncidentSanction->Creer(
            TypeRelationIncidentSanction{0, AIncident, AGenre, AMesure});
    }
};
