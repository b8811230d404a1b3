#include "school/cahierdetextes/RequetesElementsProgramme.h"

#include "school/requetes/CoursEssai.h"
#include "school/requetes/ElevesEssai.h"

#include "school/cahierdetextes/CahierDeTexte.h"
#include "school/cahierdetextes/ChapitreEltPgm.h"
#include "school/cahierdetextes/ElementProgramme.h"
#include "school/cahierdetextes/EltPgmTravailleBulletin.h"
#include "school/cahierdetextes/EltPgmTravailleCDT.h"
#include "school/cahierdetextes/GenreProprietaireChapitreEltPgm.h"
#include "school/conseils/RelationPeriodeNotationClasse.h"
#include "school/cours/Cours.h"
#include "school/cours/Matiere.h"
#include "school/cours/MetaMatiere.h"
#include "school/enseignements/GenreService.h"
#include "school/enseignements/Service.h"
#include "school/enseignements/SousMatiere.h"
#include "school/notation/OrigineCreationPalier.h"
#include "school/notation/Palier.h"
#include "school/notation/PeriodeNotation.h"
#include "school/notation/RelationPeriodeNotationService.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/RequetesServiceNotation.h"
#include "school/types/GenreRessource.h"
#include "school/types/OptionsImpressionService.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using enum TypeGenreRessource;

namespace {

// The pupil school (6A, 6B, the group G of 6A and B1) with two teachers, a maths chapter of
// Martin's, a grading period over the whole year and one over week 3.
// - S: Martin's maths in 6A; SC: his co-taught maths in 6B; S2: Durand's physics in 6B.
// - Sg: Martin's Latin for G, whose share SgA in 6A is attached to S; Sh: his Greek for H
//   (the half A2), whose share ShA is attached to S too.
struct TRequetesElementsProgrammeEssai : TElevesEssai {
    TRequetesElementsProgramme &R = *Base->RequetesElementsProgramme;
    TXiEltPgmTravailleBulletin &MarquesBulletin = *Base->XiEltPgmTravailleBulletin;
    uint32_t Martin = 0, Durand = 0, Meta = 0, Palier = 0, Chapitre = 0;
    uint32_t Maths = 0, Physique = 0, Latin = 0, Grec = 0, H = 0;
    uint32_t S = 0, SC = 0, S2 = 0, Sg = 0, SgA = 0, Sh = 0, ShA = 0;
    uint32_t Annee = 0, Semaine3 = 0;

    void SetUp() override {
        TElevesEssai::SetUp();
        Martin = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"Paul"_s));
        Durand = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Durand"_s, u"Léa"_s));
        TypeMetaMatiere m;
        Base->XiMetaMatiere->ValeursParDefautDe(m);
        m.Libelle = u"Mathématiques"_s;
        Meta = Base->XiMetaMatiere->Creer(m);
        Palier = Base->XiPalier->Creer(TypePalier{0, u"Cycle 4"_s, 4, OCPA_Cycle4});
        Chapitre = NouveauChapitre(u"Nombres"_s, GPC_Professeur, Martin);
        Maths = Matiere(u"MATHS"_s);
        Physique = Matiere(u"PHYS"_s);
        Latin = Matiere(u"LATIN"_s);
        Grec = Matiere(u"GREC"_s);
        H = CreerGroupe(u"H"_s, {{PartieDivision, A2}});
        S = Service(Maths, A, 0, Martin);
        SC = Service(Maths, B, 0, Martin, [](TypeService &s) { s.EstEnCoEnseignement = true; });
        S2 = Service(Physique, B, 0, Durand);
        Sg = Service(Latin, 0, G, Martin);
        SgA = Part(Sg, Latin, G);
        Sh = Service(Grec, 0, H, Martin);
        ShA = Part(Sh, Grec, H);
        Annee = Periode(u"Toute l'année"_s, Debut, Fin);
        Semaine3 = Periode(u"Semaine 3"_s, J(2018, 9, 17), Fin);
    }

    uint32_t Matiere(const QString &ACode) {
        TypeMatiere r;
        Base->XiMatiere->ValeursParDefautDe(r);
        r.Code = r.Libelle = ACode;
        return Base->XiMatiere->Creer(r);
    }
    uint32_t Service(uint32_t AMatiere, uint32_t AClasse, uint32_t AGroupe, uint32_t AProfesseur,
                     const std::function<void(TypeService &)> &AModifier = {}) {
        TypeService r;
        Base->XiService->ValeursParDefautDe(r);
        r.GenreService = GS_Matiere;
        r.NumeroMatiere = AMatiere;
        r.NumeroClasse = AClasse;
        r.NumeroGroupe = AGroupe;
        r.NumeroProfesseur = AProfesseur;
        if (AModifier) AModifier(r);
        return Base->XiService->Creer(r);
    }
    uint32_t Ident(uint32_t AService) { return Base->XiService->GetExistant(AService).Ident; }
    // The share in 6A of a group service, attached to S.
    uint32_t Part(uint32_t AServiceGroupe, uint32_t AMatiere, uint32_t AGroupe) {
        return Service(AMatiere, A, AGroupe, Martin, [&](TypeService &s) {
            s.IdentServicePere = Ident(AServiceGroupe);
            s.IdentServiceRattachement = Ident(S);
        });
    }
    uint32_t Periode(const QString &ALibelle, TDateTime ADebut, TDateTime AFin) {
        TypePeriodeNotation r;
        Base->XiPeriodeNotation->ValeursParDefautDe(r);
        r.Libelle = ALibelle;
        r.DateDebut = ADebut;
        r.DateFin = AFin;
        return Base->XiPeriodeNotation->Creer(r);
    }
    uint32_t NouveauChapitre(const QString &ALibelle, TypeGenreProprietaireChapitreEltPgm AGenre,
                             uint32_t AProprietaire) {
        return Base->XiChapitreEltPgm->Creer(
            TypeChapitreEltPgm{0, ALibelle, Meta, Palier, AGenre, AProprietaire, false});
    }
    uint32_t Element(uint32_t AChapitre, TypeGenreProprietaireChapitreEltPgm AGenre,
                     uint32_t AProprietaire, bool APartage = false) {
        return Base->XiElementProgramme->Creer(
            TypeElementProgramme{0,
                                 {},
                                 u"Élément %1"_s.arg(Base->XiElementProgramme->NombreArticles()),
                                 AChapitre,
                                 AGenre,
                                 AProprietaire,
                                 APartage});
    }
    uint32_t ElementDeMartin() { return Element(Chapitre, GPC_Professeur, Martin); }
    void SurBulletin(uint32_t AElement, uint32_t AService, uint32_t APeriode) {
        MarquesBulletin.Creer(TypeEltPgmTravailleBulletin{0, AService, APeriode, AElement});
    }
    // A mark in the entry of the course for that week.
    void DansCahier(uint32_t AElement, uint32_t ACours, int32_t ACycle) {
        TypeCahierDeTexte e;
        Base->XiCahierDeTexte->ValeursParDefautDe(e);
        e.NumeroCours = ACours;
        e.NumeroCycle = ACycle;
        const uint32_t entree = Base->XiCahierDeTexte->Creer(e);
        Base->XiEltPgmTravailleCDT->Creer(TypeEltPgmTravailleCDT{0, entree, AElement});
    }
    // A maths course of 6A over the three weeks, with Martin throughout and Durand over
    // ADurand.
    uint32_t Cours(TypeDomaine ADurand) {
        const uint32_t c = CreerCours(*Base, Semaines(1, 3), [&](TypeCours &r) {
            r.Place = 13;
            r.NumeroMatiere = Maths;
            r.DomaineCours = Semaines(1, 3);
        });
        LierAuCours(*Base, c, Classe, A);
        LierAuCours(*Base, c, Professeur, Martin, Semaines(1, 3));
        if (!ADurand.EstVide()) LierAuCours(*Base, c, Professeur, Durand, ADurand);
        return c;
    }
    void Reglage(uint32_t AService, uint32_t APeriode, bool AActive) {
        TypeRelationPeriodeNotationService r;
        Base->XiRelationPeriodeNotationService->ValeursParDefautDe(r);
        r.NumeroService = AService;
        r.NumeroPeriodeNotation = APeriode;
        r.PeriodeActive = AActive;
        Base->XiRelationPeriodeNotationService->Creer(r);
    }
    void PeriodeDeClasse(uint32_t AClasse, uint32_t APeriode) {
        TypeRelationPeriodeNotationClasse r;
        Base->XiRelationPeriodeNotationClasse->ValeursParDefautDe(r);
        r.NumeroClasse = AClasse;
        r.NumeroPeriodeNotation = APeriode;
        Base->XiRelationPeriodeNotationClasse->Creer(r);
    }
};

} // namespace

// The codes of one element of Martin's, each case on a fresh element: the national owners
// first, whatever owner is asked about, then the owner, then the report cards before the
// homework book.
TEST_F(TRequetesElementsProgrammeEssai, CodesDElement) {
    const uint32_t avecDurand = Cours(Semaines(1, 3)), durandSemaine3 = Cours(Semaines(3, 3));
    struct Cas {
        const char *Nom;
        TypeGenreProprietaireChapitreEltPgm Genre; // the element's owner
        std::function<void(uint32_t)> Marquer;
        uint32_t Proprietaire; // asked about
        TypeGenreProprietaireChapitreEltPgm GenreDemande;
        uint8_t Code;
    };
    const auto rien = [](uint32_t) {};
    const Cas cas[] = {
        {"ministère, demandé pour le ministère", GPC_Ministere, rien, 0, GPC_Ministere, 5},
        {"ministère, demandé pour Martin", GPC_Ministere, rien, Martin, GPC_Professeur, 5},
        {"suggestions, demandées pour elles", GPC_SuggestionsLSUNov2016, rien, 0,
         GPC_SuggestionsLSUNov2016, 6},
        {"autre professeur", GPC_Professeur, rien, Durand, GPC_Professeur, 4},
        {"autre genre", GPC_Professeur, rien, Martin, GPC_Personnel, 4},
        {"inutilisé", GPC_Professeur, rien, Martin, GPC_Professeur, 2},
        {"bulletin de son service", GPC_Professeur, [&](uint32_t e) { SurBulletin(e, S, Annee); },
         Martin, GPC_Professeur, 2},
        {"bulletin d'un service en co-enseignement", GPC_Professeur,
         [&](uint32_t e) { SurBulletin(e, SC, Annee); }, Martin, GPC_Professeur, 0},
        {"bulletin d'un autre professeur", GPC_Professeur,
         [&](uint32_t e) { SurBulletin(e, S2, Annee); }, Martin, GPC_Professeur, 0},
        {"cahier d'un cours partagé", GPC_Professeur,
         [&](uint32_t e) { DansCahier(e, avecDurand, 2); }, Martin, GPC_Professeur, 1},
        {"cahier d'une semaine sans l'autre professeur", GPC_Professeur,
         [&](uint32_t e) { DansCahier(e, durandSemaine3, 2); }, Martin, GPC_Professeur, 2},
        {"cahier de la semaine de l'autre professeur", GPC_Professeur,
         [&](uint32_t e) { DansCahier(e, durandSemaine3, 3); }, Martin, GPC_Professeur, 1},
        {"bulletin avant cahier", GPC_Professeur,
         [&](uint32_t e) {
             DansCahier(e, avecDurand, 1);
             SurBulletin(e, SC, Semaine3);
         },
         Martin, GPC_Professeur, 0},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t e = Element(Chapitre, c.Genre, c.Genre == GPC_Professeur ? Martin : 0);
        c.Marquer(e);
        uint8_t code = 99;
        EXPECT_EQ(R.ElementReserveAuProprietaire(e, c.Proprietaire, c.GenreDemande, code),
                  c.Code == 2);
        EXPECT_EQ(code, c.Code);
    }
    uint8_t code = 99;
    EXPECT_FALSE(R.ElementReserveAuProprietaire(9999, Martin, GPC_Professeur, code));
    EXPECT_EQ(code, 4);
}

// A chapter: its national owners, its owner, then each element in turn.
TEST_F(TRequetesElementsProgrammeEssai, CodesDeChapitre) {
    const uint32_t ministere = NouveauChapitre(u"Officiel"_s, GPC_Ministere, 0);
    Element(ministere, GPC_Ministere, 0);
    const uint32_t suggestions = NouveauChapitre(u"Suggestions"_s, GPC_SuggestionsLSUNov2016, 0);
    ElementDeMartin();
    ElementDeMartin();
    const uint32_t vide = NouveauChapitre(u"Vide"_s, GPC_Professeur, Martin);
    const uint32_t melange = NouveauChapitre(u"Mélange"_s, GPC_Professeur, Martin);
    Element(melange, GPC_Professeur, Martin);
    Element(melange, GPC_Professeur, Durand);
    const uint32_t coEnseigne = NouveauChapitre(u"Co-enseigné"_s, GPC_Professeur, Martin);
    Element(coEnseigne, GPC_Professeur, Martin);
    SurBulletin(Element(coEnseigne, GPC_Professeur, Martin), SC, Annee);

    struct Cas {
        uint32_t Chapitre, Proprietaire;
        TypeGenreProprietaireChapitreEltPgm Genre;
        bool Reserve;
        uint8_t Code;
    };
    const Cas cas[] = {
        {ministere, 0, GPC_Ministere, false, 5},
        {suggestions, 0, GPC_SuggestionsLSUNov2016, false, 6},
        {Chapitre, Durand, GPC_Professeur, false, 3},
        {9999, Martin, GPC_Professeur, false, 3},
        {Chapitre, Martin, GPC_Professeur, true, 2},
        {vide, Martin, GPC_Professeur, true, 2},
        {melange, Martin, GPC_Professeur, false, 4},
        {coEnseigne, Martin, GPC_Professeur, false, 0},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.Chapitre);
        uint8_t code = 99;
        EXPECT_EQ(R.ChapitreReserveAuProprietaire(c.Chapitre, c.Proprietaire, c.Genre, code),
                  c.Reserve);
        EXPECT_EQ(code, c.Code);
    }
}

// The state of an element: the report card wins over the homework book; a chapter takes
// the state of its first worked element in its key's order.
TEST_F(TRequetesElementsProgrammeEssai, EtatsDeTravail) {
    const uint32_t cours = Cours({});
    const uint32_t libre = ElementDeMartin(), cahier = ElementDeMartin(),
                   lesDeux = ElementDeMartin();
    DansCahier(cahier, cours, 1);
    DansCahier(lesDeux, cours, 2);
    SurBulletin(lesDeux, S, Annee);
    EXPECT_EQ(R.EtatTravailElement(lesDeux), 0);
    EXPECT_EQ(R.EtatTravailElement(cahier), 1);
    EXPECT_EQ(R.EtatTravailElement(libre), 2);
    EXPECT_EQ(R.EtatTravailElement(9999), 2);
    EXPECT_EQ(R.EtatTravailChapitre(Chapitre), 1);

    const uint32_t autre = NouveauChapitre(u"Géométrie"_s, GPC_Professeur, Martin);
    Element(autre, GPC_Professeur, Martin);
    EXPECT_EQ(R.EtatTravailChapitre(autre), 2);
    EXPECT_EQ(R.EtatTravailChapitre(9999), 2);

    EXPECT_FALSE(R.ChapitreAElementPartage(autre));
    Element(autre, GPC_Professeur, Martin, true);
    EXPECT_TRUE(R.ChapitreAElementPartage(autre));
    EXPECT_FALSE(R.ChapitreAElementPartage(Chapitre));
}

// Worked in a graded period: the service's setting must be active, then the period must be
// one of its class's, or, for a group service, of the class its shares are attached to.
TEST_F(TRequetesElementsProgrammeEssai, TravailleSurPeriodeNotee) {
    PeriodeDeClasse(A, Annee);
    Reglage(S, Annee, true);
    Reglage(S, Semaine3, true);
    Reglage(Sg, Annee, true);
    Reglage(Sh, Annee, false);
    struct Cas {
        const char *Nom;
        uint32_t Service, Periode;
        bool Attendu;
    };
    const Cas cas[] = {
        {"classe notée sur la période", S, Annee, true},
        {"période absente de la classe", S, Semaine3, false},
        {"groupe rattaché à la classe", Sg, Annee, true},
        {"part de classe, par le service de son groupe", SgA, Annee, true},
        {"réglage inactif", Sh, Annee, false},
        {"sans réglage", S2, Annee, false},
        {"sans service", 0, Annee, false},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t e = ElementDeMartin();
        SurBulletin(e, c.Service, c.Periode);
        EXPECT_EQ(R.EstTravailleSurPeriodeNotee(e), c.Attendu);
    }
    EXPECT_FALSE(R.EstTravailleSurPeriodeNotee(ElementDeMartin()));
    // Any one of the element's marks will do, not only its first.
    const uint32_t deuxMarques = ElementDeMartin();
    SurBulletin(deuxMarques, S2, Annee);
    SurBulletin(deuxMarques, S, Annee);
    EXPECT_TRUE(R.EstTravailleSurPeriodeNotee(deuxMarques));
    // Without the setting check only the class's periods count.
    EXPECT_TRUE(Base->RequetesServiceNotation->PeriodeDeService(Annee, Sh, true));
    EXPECT_FALSE(Base->RequetesServiceNotation->PeriodeDeService(Annee, 9999, true));
}

// S's marks and those of the group services whose shares are attached to it; with a pupil,
// a group counts only when he follows it during the period.
TEST_F(TRequetesElementsProgrammeEssai, ElementsTravaillesBulletin) {
    const uint32_t e1 = ElementDeMartin(), e2 = ElementDeMartin(), e3 = ElementDeMartin(),
                   e4 = ElementDeMartin(), e5 = ElementDeMartin();
    for (const uint32_t p : {Annee, Semaine3}) {
        SurBulletin(e1, S, p);
        SurBulletin(e2, Sg, p);
        SurBulletin(e3, Sh, p);
        // A share is read through its group's service, never through its own marks.
        SurBulletin(e4, SgA, p);
    }
    // A share whose group has no service of its own brings nothing, not the marks of no
    // service.
    Service(Physique, A, G, Martin, [&](TypeService &s) { s.IdentServiceRattachement = Ident(S); });
    SurBulletin(e5, 0, Annee);
    // A sub-subject service attached to S is none of its attached services.
    const uint32_t oral = Base->XiSousMatiere->Creer(TypeSousMatiere{0, Maths, u"Oral"_s});
    const uint32_t sousService = Service(oral, A, 0, Martin, [&](TypeService &s) {
        s.GenreService = GS_SousMatiere;
        s.IdentServicePere = Ident(S);
        s.IdentServiceRattachement = Ident(S);
    });
    SurBulletin(ElementDeMartin(), sousService, Annee);

    struct Cas {
        const char *Nom;
        uint32_t Periode, Eleve;
        TypeEnsembleCardinal Attendu;
    };
    const Cas cas[] = {
        {"sans élève", Annee, 0, {e1, e2, e3}},
        {"Anne, en A1 : G seulement", Annee, Anne, {e1, e2}},
        {"Bruno, en A2 la semaine 1", Annee, Bruno, {e1, e2, e3}},
        {"Bruno, en B1 la semaine 3", Semaine3, Bruno, {e1, e2}},
        {"Emma, sans classe", Annee, Emma, {e1}},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(R.ElementsTravaillesBulletin(S, c.Periode, c.Eleve), c.Attendu);
    }
    EXPECT_EQ(R.ElementsTravaillesBulletin(Sg, Annee, 0), TypeEnsembleCardinal({e2}));
    EXPECT_EQ(R.ElementsTravaillesBulletin(SgA, Annee, 0), TypeEnsembleCardinal({e2}));
    EXPECT_TRUE(R.ElementsTravaillesBulletin(0, Annee, 0).IsEmpty());
    EXPECT_TRUE(R.ElementsTravaillesBulletin(9999, Annee, 0).IsEmpty());
    EXPECT_TRUE(R.ElementsTravaillesBulletin(S2, Annee, 0).IsEmpty());
}
