/*
 * Builds a small school in a test base when the fixture is constructed, then gives each test
 * helpers that add rows and hand back their numbers. The constructor works from the outside in
 * (year bounds, subjects, classes, partitions, parts, group, pupil, periods), since later rows
 * store the numbers of earlier ones. Helpers fill a row from its table's defaults, set what the
 * tests depend on and create it at once. A few private fields carry state between calls: a running
 * rank, a shared author and a shared council session.
 */
#pragma once

// One small school for the deletion-impact tests: two classes, their parts in three
// partitions (a plain one, an automatic split, a study hall), a group on two parts, teachers
// (one pair co-teaching), a pupil who moves from part A to part B, a subject's services with
// tests, marks, evaluations and appreciations, and helpers for courses and councils.

#include "services/contrats/TypesDonneesSuppression.h"
#include "services/support/InstantaneBase.h"

#include "school/BaseEcoleEssai.h"
#include "school/classes/Groupe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Partition.h"
#include "school/classes/RelationRessourceEleve.h"
#include "school/conseils/ConseilDeClasse.h"
#include "school/conseils/ConvocationConseil.h"
#include "school/conseils/SessionConseil.h"
#include "school/cours/Cours.h"
#include "school/cours/Matiere.h"
#include "school/cours/PilierDeCompetence.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/Service.h"
#include "school/enseignements/SousMatiere.h"
#include "school/familles/RelationEvaluationEleve.h"
#include "school/familles/RelationEvaluationSousItem.h"
#include "school/notation/Appreciation.h"
#include "school/notation/AppreciationAnnuelle.h"
#include "school/notation/Devoir.h"
#include "school/notation/ElementPilierDeCompetence.h"
#include "school/notation/Evaluation.h"
#include "school/notation/NoteDEleve.h"
#include "school/notation/Palier.h"
#include "school/notation/PeriodeNotation.h"
#include "school/notation/RelationDevoirService.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/personnels/CopieUtilisateur.h"
#include "school/personnels/Personnel.h"
#include "school/tables/Utilisateur.h"

#include "data/transactions/BaseTransMemoire.h"

#include "core/dates/Calendrier.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

// GoogleTest constructs a new fixture object for each test, so the base, the row numbers and the
// private counters start afresh every time. Derived fixtures may call the helpers in their own
// member initialisers, because this constructor has finished by then.
struct TEcoleSuppressionEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TDateTime Debut = TMethodesCalendrier::EncoderDate(2021, 9, 1);
    TDateTime Fin = TMethodesCalendrier::EncoderDate(2022, 7, 1);
    // The day the moving pupil leaves part A for part B.
    TDateTime Changement = TMethodesCalendrier::EncoderDate(2022, 1, 1);

    // Zero stands for "no row" throughout the fixture: helpers use it for an omitted father,
    // author or subject, and the constructor replaces the zeros here with real numbers.
    uint32_t Maths = 0, Francais = 0;
    uint32_t Classe = 0, Autre = 0;
    uint32_t Plain = 0, A = 0, B = 0;    // partition of C, GAPAucun, with parts A and B
    uint32_t Split = 0, S1 = 0, S2 = 0;  // automatic split of C
    uint32_t Etude = 0, Permanence = 0;  // study hall of C with its one part
    uint32_t Groupe = 0;                 // on A and B
    uint32_t Mobile = 0;                 // in A, then in B from Changement
    uint32_t Periode1 = 0, Periode2 = 0; // the pupil is in A in the first only
    uint32_t Element = 0;                // a competence element for evaluations

    TEcoleSuppressionEssai() {
        // The pupil's class membership and the two marking periods below are cut from these same
        // bounds.
        Base->ParametresAnnee->SetPremiereDate(Debut);
        Base->ParametresAnnee->SetDerniereDate(Fin);
        Maths = Matiere(u"MATHS"_s);
        Francais = Matiere(u"FRANC"_s);
        Classe = Base->CreerClasse(u"3A"_s);
        Autre = Base->CreerClasse(u"3B"_s);
        // All partitions belong to Classe. Autre stays without partition or part, which gives the
        // tests a second class to set beside it.
        Plain = Partition(Classe, GAPAucun, u"Groupes"_s);
        A = Partie(Classe, Plain, u"A"_s);
        B = Partie(Classe, Plain, u"B"_s);
        Split = Partition(Classe, GAPDedoublement, u"Moitiés"_s);
        S1 = Partie(Classe, Split, u"3A1"_s);
        S2 = Partie(Classe, Split, u"3A2"_s);
        Etude = Partition(Classe, GAPPermanence, u"Étude"_s);
        Permanence = Partie(Classe, Etude, u"Perm"_s);
        Groupe = NouveauGroupe(u"G1"_s, {A, B});
        Mobile = Base->CreerEleve(u"MOBILE"_s);
        // The class membership runs over the whole year while the part memberships split it: A
        // until 31 December 2021, B from 1 January 2022. The "- 1" keeps the two from sharing a
        // day.
        Appartenir(Mobile, TypeGenreRessource::Classe, Classe, Debut, Fin);
        Appartenir(Mobile, TypeGenreRessource::PartieDivision, A, Debut, Changement - 1);
        Appartenir(Mobile, TypeGenreRessource::PartieDivision, B, Changement, Fin);
        // The periods are cut at the same date as the part memberships, so moving Changement
        // shifts both together.
        Periode1 = PeriodeNotation(u"P1"_s, Debut, Changement - 1);
        Periode2 = PeriodeNotation(u"P2"_s, Changement, Fin);
        Element = ElementDeCompetence();
    }

    // --- rows ---
    uint32_t Matiere(const QString &ACode) {
        // Starting from the table's default row leaves the fields not set here at valid defaults;
        // the other row helpers follow the same pattern.
        TypeMatiere m = Base->XiMatiere->Defaut();
        m.Code = m.Libelle = ACode;
        return Base->XiMatiere->Creer(m);
    }
    uint32_t Professeur(const QString &ANom) {
        return Base->XiProfesseur->Creer(Base->NouveauProfesseur(ANom, u"Léo"_s));
    }
    uint32_t Partition(uint32_t AClasse, TypeGenreGenerationAutomatiquePartie AGeneration,
                       const QString &ANom) {
        TypePartition p = Base->XiPartition->Defaut();
        p.Nom = ANom;
        p.NumeroClasse = AClasse;
        p.GenerationAutomatique = AGeneration;
        return Base->XiPartition->Creer(p);
    }
    uint32_t Partie(uint32_t AClasse, uint32_t APartition, const QString &ANom) {
        TypePartieDeClasse p = Base->XiPartieDeClasse->Defaut();
        p.Nom = ANom;
        p.NumeroClasse = AClasse;
        p.NumeroPartition = APartition;
        // The generation mode is read back from the partition row, so the partition must already
        // exist and its parts cannot disagree with it. S1 and S2, for example, receive
        // GAPDedoublement from Split.
        p.GenerationAutomatique = Base->XiPartition->GetGenerationAutomatique(APartition);
        return Base->XiPartieDeClasse->Creer(p);
    }
    uint32_t NouveauGroupe(const QString &ANom, std::initializer_list<uint32_t> AParties,
                           bool AMiseAJourAuto = false) {
        TypeGroupe g = Base->XiGroupe->Defaut();
        g.NomTav = g.NomDorvane = ANom;
        g.MAJAutoDepuisTav = AMiseAJourAuto;
        const uint32_t n = Base->XiGroupe->Creer(g);
        // The group row is created first because each relation stores its number. An empty list
        // gives a group without components.
        for (const uint32_t p : AParties)
            Base->XiRelationGroupeComposante->Creer(
                TypeRelationGroupeComposante{0, n, p, TypeGenreRessource::PartieDivision});
        return n;
    }
    uint32_t Appartenir(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource,
                        TDateTime ADebut, TDateTime AFin) {
        TypeRelationRessourceEleve r = Base->XiRelationRessourceEleve->Defaut();
        // ARessource is a class number or a part number depending on AGenre. Nothing here checks
        // that the two match, nor that memberships of one pupil do not overlap.
        r.GenreRessource = AGenre;
        r.NumeroRessource = ARessource;
        r.NumeroEleve = AEleve;
        r.DateDebut = ADebut;
        r.DateFin = AFin;
        return Base->XiRelationRessourceEleve->Creer(r);
    }
    uint32_t PeriodeNotation(const QString &ALibelle, TDateTime ADebut, TDateTime AFin) {
        TypePeriodeNotation p = Base->XiPeriodeNotation->Defaut();
        p.Libelle = p.Abreviation = ALibelle;
        p.DateDebut = ADebut;
        p.DateFin = AFin;
        return Base->XiPeriodeNotation->Creer(p);
    }
    uint32_t Service(uint32_t AMatiere, uint32_t AProfesseur, uint32_t AClasse, uint32_t AGroupe,
                     TypeGenreService AGenre = GS_Matiere, uint32_t APere = 0) {
        TXiService &s = *Base->XiService;
        TypeService r;
        s.ValeursParDefautDe(r);
        r.GenreService = AGenre;
        r.NumeroMatiere = AMatiere;
        r.NumeroClasse = AClasse;
        r.NumeroGroupe = AGroupe;
        r.NumeroProfesseur = AProfesseur;
        const uint32_t n = s.Creer(r);
        // A service needs a father identity, and one without a father points to itself. Its own
        // Ident can only be read once the row exists, hence create, read back, then modify: APere
        // = 0 takes the Ident of n, any other value that of the given service. Reading the row
        // back also makes Modifier start from what was stored.
        r = s.GetExistant(n);
        r.IdentServicePere = s.GetExistant(APere ? APere : n).Ident;
        s.Modifier(n, r);
        return n;
    }
    // A subject service of ATitulaire co-taught with ACoEnseignant (through a sub-service).
    uint32_t ServiceCoEnseigne(uint32_t ATitulaire, uint32_t ACoEnseignant, uint32_t AGroupe) {
        const uint32_t s = Service(Maths, ATitulaire, 0, AGroupe);
        TypeService r = Base->XiService->GetExistant(s);
        r.EstEnCoEnseignement = true;
        Base->XiService->Modifier(s, r);
        TypeSousMatiere sm = Base->XiSousMatiere->Defaut();
        sm.NumeroMatiereMere = Maths;
        // The service number makes the label differ from one call to the next, so a test can build
        // several co-taught services.
        sm.Libelle = u"Co %1"_s.arg(s);
        // The sub-service takes the sub-subject's number as its subject and s as its father. Its
        // own number is not returned; the caller gets that of the main service.
        Service(Base->XiSousMatiere->Creer(sm), ACoEnseignant, 0, AGroupe, GS_SousMatiere, s);
        return s;
    }
    // A test of the service with a mark of each pupil.
    uint32_t Devoir(uint32_t AService, TDateTime ADate, std::initializer_list<uint32_t> AEleves) {
        TypeDevoir d = Base->XrEverer->Defaut();
        d.NumeroService = AService;
        d.DateDevoir = d.DateCreation = ADate;
        // The rank gives each test a different identifier within the fixture; the first call after
        // construction gets 1.
        d.IdentifiantGUID.D1 = ++FRang;
        const uint32_t n = Base->XrEverer->Creer(d);
        // The period is Periode1 whatever ADate says, so a test dated after Changement is still
        // attached to the first period.
        Base->XiRelationDevoirService->Creer(
            TypeRelationDevoirService{0, n, AService, Periode1, 0});
        for (const uint32_t e : AEleves) {
            TypeNoteDEleve note = Base->XiNoteDEleve->Defaut();
            note.NumeroDevoir = n;
            note.NumeroEleve = e;
            note.Note = 12;
            Base->XiNoteDEleve->Creer(note);
        }
        return n;
    }
    // An evaluation by a teacher (or a staff member) with a result of each pupil.
    uint32_t Evaluation(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AService,
                        TDateTime ADate, std::initializer_list<uint32_t> AEleves,
                        uint32_t AAuteur = 0, TypeGenreIndividuAuteur AGenreAuteur = GIA_Professeur,
                        uint32_t AMatiere = 0) {
        TypeEvaluation r;
        Base->XiEvaluation->ValeursParDefautDe(r);
        r.Libelle = u"Évaluation %1"_s.arg(++FRang);
        r.GenreIndividu = AGenreAuteur;
        // Without AAuteur the shared teacher is used. A caller passing another AGenreAuteur must
        // therefore give AAuteur too, or a teacher's number would be stored under that kind.
        r.NumeroIndividu = AAuteur ? AAuteur : AuteurParDefaut();
        r.GenreRessource = AGenre;
        r.NumeroRessource = ARessource;
        r.NumeroService = AService;
        r.NumeroMatiere = AMatiere;
        r.DateValidation = ADate;
        r.NumeroPeriodeNotation = Periode1;
        const uint32_t n = Base->XiEvaluation->Creer(r);
        // With no pupils the function stops here, leaving an evaluation that has neither a
        // competence link nor a result.
        if (AEleves.size() == 0) return n;
        TypeRelationEvaluationSousItem item;
        Base->XiRelationEvaluationSousItem->ValeursParDefautDe(item);
        item.GenreEvaluation = tGE_Evaluation;
        item.NumeroEvaluation = n;
        item.GenreElement = tGEC_ElementPilier;
        item.NumeroElement = Element;
        // Results hang from this link rather than from the evaluation: evaluation, then link to
        // Element, then one row per pupil carrying the link's number.
        const uint32_t lien = Base->XiRelationEvaluationSousItem->Creer(item);
        for (const uint32_t e : AEleves)
            Base->XiRelationEvaluationEleve->Creer(
                TypeRelationEvaluationEleve{0, lien, e, 0, ADate, {}});
        return n;
    }
    uint32_t Appreciation(uint32_t AEleve, uint32_t AClasse, uint32_t AService, uint32_t APeriode,
                          uint32_t ARang) {
        TypeAppreciation a = Base->XiAppreciation->Defaut();
        a.NumeroEleve = AEleve;
        a.NumeroClasse = AClasse;
        a.NumeroService = AService;
        a.NumeroPeriodeNotation = APeriode;
        a.Rang = ARang;
        return Base->XiAppreciation->Creer(a);
    }
    uint32_t AppreciationAnnuelle(uint32_t AEleve, uint32_t AService) {
        TypeAppreciationAnnuelle a = Base->XiAppreciationAnnuelle->Defaut();
        a.NumeroEleve = AEleve;
        a.NumeroService = AService;
        // Takes the first level found, so the base must already contain at least one.
        a.NumeroNiveau = Base->XiNiveau->TousLesNumeros().first();
        return Base->XiAppreciationAnnuelle->Creer(a);
    }

    // --- courses: a course and one relation per resource over its weeks ---
    struct TRessourceEssai {
        TypeGenreRessource Genre;
        uint32_t Numero;
        // A resource written as {genre, number} covers the full domain; a third value restricts it
        // to some weeks.
        TypeDomaine Domaine = DomainePlein;
    };
    uint32_t Cours(std::initializer_list<TRessourceEssai> ARessources,
                   TypeStatutCours AStatut = EnseignementNormal, uint32_t AMatiere = 0,
                   TypeParenteCours AParente = CoursSimple) {
        TypeCours c;
        Base->XiCours->ValeursParDefautDe(c);
        c.Duree = 1;
        c.StatutCours = AStatut;
        c.Parente = AParente;
        // The course itself spans the full domain. Tests vary the weeks through the domain of each
        // relation instead.
        c.DomainePotentiel = c.DomaineCours = DomainePlein;
        // With 0 the subject stays at the table's default instead of being overwritten.
        if (AMatiere) c.NumeroMatiere = AMatiere;
        const uint32_t n = Base->XiCours->Creer(c);
        for (const TRessourceEssai &r : ARessources) Relier(n, r);
        return n;
    }
    void Relier(uint32_t ACours, const TRessourceEssai &ARessource) {
        // Kept apart from Cours so that tests can attach a resource to a course that already
        // exists, such as a council's.
        TypeRelationCoursRessource r = Base->XiRelationCoursRessource->Defaut();
        r.NumeroCours = ACours;
        r.GenreRessource = ARessource.Genre;
        r.NumeroRessource = ARessource.Numero;
        r.DomaineRelation = ARessource.Domaine;
        Base->XiRelationCoursRessource->Creer(r);
    }
    uint32_t Session() {
        // All councils of a test share one session, created on first use; a non-zero FSession
        // means it exists.
        if (FSession) return FSession;
        TypeSessionConseil s = Base->XiSessionConseil->Defaut();
        s.NumeroPeriodeNotation = Periode1;
        s.Libelle = u"Trimestre 1"_s;
        s.DateDebut = Debut;
        s.DateFin = Debut + 10;
        return FSession = Base->XiSessionConseil->Creer(s);
    }
    // A class council over those classes; its council number.
    uint32_t Conseil(std::initializer_list<uint32_t> AClasses) {
        TCardinalDynArray classes(AClasses);
        // The council row below receives only a session and a course. Its classes are attached to
        // the course, which is therefore created first, without resources, and then linked to each
        // class.
        const uint32_t c = Cours({}, ConseilDeClasse);
        for (const uint32_t k : classes) Relier(c, {TypeGenreRessource::Classe, k});
        TypeConseilDeClasse k = Base->XiConseilDeClasse->Defaut();
        k.NumeroSession = Session();
        k.NumeroCours = c;
        return Base->XiConseilDeClasse->Creer(k);
    }
    uint32_t CoursDuConseil(uint32_t AConseil) const {
        // Conseil returns a council number, while Relier expects a course number; this converts
        // one into the other.
        return Base->XiConseilDeClasse->GetExistant(AConseil).NumeroCours;
    }

    static TypeDomaine Semaines(uint32_t APremiere, uint32_t ADerniere) {
        TypeDomaine d;
        // One bit per week, both ends included: Semaines(1, 10) sets bits 1 to 10, that is 0x7FE.
        // The 64-bit cast matters because shifting a plain int beyond week 31 would be undefined;
        // weeks must stay below 64. A last week before the first adds no bit.
        for (uint32_t s = APremiere; s <= ADerniere; ++s) d.Valeur |= uint64_t(1) << s;
        return d;
    }
    static TypeEnsembleCardinal E(std::initializer_list<uint32_t> ANumeros) {
        // Lets a set be written inside EXPECT_EQ. The preprocessor splits macro arguments at
        // commas within bare braces, but not within the parentheses of E({a, b}).
        return TypeEnsembleCardinal(ANumeros);
    }

private:
    uint32_t AuteurParDefaut() {
        // One teacher signs every evaluation that names no author, and is created only if such an
        // evaluation is requested.
        if (!FAuteur) FAuteur = Professeur(u"AUTEUR"_s);
        return FAuteur;
    }
    uint32_t ElementDeCompetence() {
        // The element refers to both a level and a pillar, so these two rows are created before
        // it.
        TypePalier palier;
        Base->XiPalier->ValeursParDefautDe(palier);
        palier.Libelle = u"Cycle 4"_s;
        palier.Ordre = 4;
        const uint32_t p = Base->XiPalier->Creer(palier);
        TypePilierDeCompetence pilier;
        Base->XiPilierDeCompetence->ValeursParDefautDe(pilier);
        pilier.Code = pilier.Libelle = u"D1"_s;
        pilier.Ordre = 1;
        TypeElementPilierDeCompetence e;
        Base->XiElementPilierDeCompetence->ValeursParDefautDe(e);
        // Names the kind of row that NumeroReferentiel points to, so the two fields must change
        // together.
        e.GenreReferentiel = GR_PilierDeCompetence;
        e.NumeroReferentiel = Base->XiPilierDeCompetence->Creer(pilier);
        e.NumeroPalier = p;
        e.Ordre = 1;
        e.Libelle = u"Lire"_s;
        return Base->XiElementPilierDeCompetence->Creer(e);
    }

    // FRang is incremented before use and shared by Devoir and Evaluation: after one test, the
    // next evaluation is labelled "Évaluation 2".
    uint32_t FRang = 0, FAuteur = 0, FSession = 0;
};
