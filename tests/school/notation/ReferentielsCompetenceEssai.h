/*
 * Extends the tree one layer at a time: a pillar is placed on a level, an element receives
 * competences, a competence receives sub-items, and a pupil's result points to a pillar and a
 * level. Helpers return row numbers that serve as arguments to the next ones, so a test builds
 * from the top down. The base fixture is complete before any member here is initialised, and the
 * levels, the class and the teacher are then created in declaration order.
 */
#pragma once

// The competence tree of TArbreCompetencesEssai with national levels and pillars of a
// chosen origin, the level–referential rows placed on them, competences and sub-items,
// a class with its teacher and services, acquisition levels and pupils' pillar results.

#include "school/classes/Groupe.h"
#include "school/cours/GenrePilierDeCompetence.h"
#include "school/cours/Matiere.h"
#include "school/cours/OrigineCreationPilier.h"
#include "school/cours/PilierDeCompetence.h"
#include "school/enseignements/GenreService.h"
#include "school/enseignements/Service.h"
#include "school/etablissement/GenreFiliere.h"
#include "school/notation/ArbreCompetencesEssai.h"
#include "school/notation/Competence.h"
#include "school/notation/GenreReferentiel.h"
#include "school/notation/NiveauDAcquisition.h"
#include "school/notation/OrigineCreationNiveauDAcquisition.h"
#include "school/notation/OrigineCreationPalier.h"
#include "school/notation/RelationElevePilierDeCompetence.h"
#include "school/notation/RelationPalierPilierDeCompetence.h"
#include "school/notation/SousItem.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreRessource.h"
#include "school/types/Note.h"
#include "school/types/OptionsImpressionService.h"

#include <QString>
#include <cstdint>

struct TReferentielsCompetenceEssai : TArbreCompetencesEssai {
    TXiRelationPalierPilierDeCompetence &RPP = *Base->XiRelationPalierPilierDeCompetence;
    // Cycle4 and Lycee join the inherited Cycle3 with orders 4 and 5 after its 3, each with its
    // own origin.
    uint32_t Cycle4 = Palier(u"Cycle 4"_qs, 4, OCPA_Cycle4);
    uint32_t Lycee = Palier(u"Lycée"_qs, 5, OCPA_Lycee);

    // Unlike CreerPilier of the base fixture, this sets the origin and the kind as well; an
    // omitted kind is the enumeration's zero value.
    uint32_t PilierDOrigine(const QString &ACode, int32_t AOrdre,
                            TypeOrigineCreationPilier AOrigine,
                            TypeGenrePilierDeCompetence AGenre = {}) {
        TypePilierDeCompetence r;
        Base->XiPilierDeCompetence->ValeursParDefautDe(r);
        r.Code = r.Libelle = ACode;
        r.Ordre = AOrdre;
        r.OrigineCreation = AOrigine;
        r.Genre = AGenre;
        return Base->XiPilierDeCompetence->Creer(r);
    }
    // Links a level to a referential, which is a pillar or a subject family according to AGenre;
    // the number must belong to the table that kind designates. The returned relation number is
    // what a bulletin layout is assigned to.
    uint32_t Placer(uint32_t APalier, TypeGenreReferentiel AGenre, uint32_t AReferentiel,
                    int32_t AOrdre, const QString &AReference = {}) {
        TypeRelationPalierPilierDeCompetence r;
        RPP.ValeursParDefautDe(r);
        r.NumeroPalier = APalier;
        r.GenreReferentiel = AGenre;
        r.NumeroReferentiel = AReferentiel;
        r.OrdreDansPalier = AOrdre;
        r.ReferenceBO = AReference;
        return RPP.Creer(r);
    }
    uint32_t Competence(uint32_t AElement, int32_t AOrdre, const QString &ALibelle) {
        TypeCompetence r;
        Base->XiCompetence->ValeursParDefautDe(r);
        r.NumeroElementPilierDeCompetence = AElement;
        r.Ordre = AOrdre;
        r.Libelle = ALibelle;
        // The identifier joins label, order and parent: "Lire" with order 3 under element 12 gives
        // "Lire3-12". The same label and order under another element thus keep a different
        // identifier.
        r.IdCompetence = ALibelle + QString::number(AOrdre) + u'-' + QString::number(AElement);
        return Base->XiCompetence->Creer(r);
    }
    uint32_t SousItem(uint32_t ACompetence, int32_t AOrdre, const QString &ALibelle) {
        TypeSousItem r;
        Base->XiSousItem->ValeursParDefautDe(r);
        r.NumeroCompetence = ACompetence;
        r.Ordre = AOrdre;
        r.Libelle = ALibelle;
        // Same pattern as for a competence, with the competence as parent: "Oral" with order 2
        // under competence 7 gives "Oral2-7".
        r.IdSousItem = ALibelle + QString::number(AOrdre) + u'-' + QString::number(ACompetence);
        return Base->XiSousItem->Creer(r);
    }
    // The label follows from the abbreviation: "A" gives "Niveau A". Order and points are given
    // separately, so a test may let them disagree.
    uint32_t Niveau(TypeOrigineCreationNiveauDAcquisition AOrigine, int32_t AOrdre,
                    TypeNote APoints, const QString &AAbreviation) {
        TypeNiveauDAcquisition r;
        Base->XiNiveauDAcquisition->ValeursParDefautDe(r);
        r.OrigineCreation = AOrigine;
        r.Ordre = AOrdre;
        r.NbPoints = APoints;
        r.Abreviation = AAbreviation;
        r.Libelle = u"Niveau "_qs + AAbreviation;
        return Base->XiNiveauDAcquisition->Creer(r);
    }

    // Created while the fixture is built, from the inherited Base. Service reads Professeur, so it
    // may serve in an initialiser only below the next line.
    uint32_t Classe = Base->CreerClasse(u"3A"_qs);
    uint32_t Professeur = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Pic"_qs, u"A"_qs));
    uint32_t Matiere(const QString &ACode) {
        TypeMatiere r;
        Base->XiMatiere->ValeursParDefautDe(r);
        // Code and label are the same text, so a test can name a subject by one string.
        r.Code = r.Libelle = ACode;
        return Base->XiMatiere->Creer(r);
    }
    uint32_t Groupe(const QString &ANom) {
        TypeGroupe r;
        Base->XiGroupe->ValeursParDefautDe(r);
        r.NomTav = r.NomDorvane = ANom;
        return Base->XiGroupe->Creer(r);
    }
    // A subject service, its own father.
    uint32_t Service(uint32_t AMatiere, uint32_t AClasse, uint32_t AGroupe = 0) {
        // The teacher is the fixture's own for each service made here; AGroupe 0 leaves the
        // service without a group.
        TXiService &s = *Base->XiService;
        TypeService r;
        s.ValeursParDefautDe(r);
        r.GenreService = GS_Matiere;
        r.NumeroMatiere = AMatiere;
        r.NumeroClasse = AClasse;
        r.NumeroGroupe = AGroupe;
        r.NumeroProfesseur = Professeur;
        const uint32_t n = s.Creer(r);
        // The father is designated by Ident, not by row number, and the service's own Ident is
        // read from its stored row. Hence two steps: create, then change a copy of the row and
        // write it back.
        TypeService m = *s.Get(n);
        m.IdentServicePere = m.Ident;
        s.Modifier(n, m);
        return n;
    }

    // Pupil, pillar and level are required; the other links default to 0, meaning that no service,
    // period or acquisition level is given.
    uint32_t ResultatPilier(uint32_t AEleve, uint32_t APilier, uint32_t APalier,
                            uint32_t AService = 0, uint32_t APeriode = 0, uint32_t ANiveau = 0,
                            TDateTime ADate = 0, const QString &AObservation = {}) {
        // Starts from a zeroed record rather than from the table's default values as the other
        // helpers do, so a field not set below is zero or empty.
        TypeRelationElevePilierDeCompetence r{};
        r.NumeroEleve = AEleve;
        r.NumeroPilierDeCompetence = APilier;
        r.NumeroPalier = APalier;
        r.NumeroService = AService;
        r.NumeroPeriodeNotation = APeriode;
        r.NumeroNiveauDAcquisition = ANiveau;
        r.Date = ADate;
        r.Observation = AObservation;
        return Base->XiRelationElevePilierDeCompetence->Creer(r);
    }
};
