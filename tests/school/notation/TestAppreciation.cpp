/*
 * Checks how texts written about pupils are stored, found again and put together, per service and
 * period, per year and per competence. A fixture builds its own school base for the test, with a
 * class, a pupil, a period and three services, so row numbers are taken from what the creating
 * calls return. The competence fixture extends the first one and adds rows to another table of the
 * same base. Two tests need no base at all: one reads an evolution from its sign, the other asks
 * static functions whether a row is acceptable for a given layout.
 */
#include "school/notation/Appreciation.h"

#include "school/BaseEcoleEssai.h"
#include "school/notation/AppreciationAnnuelle.h"
#include "school/notation/AppreciationBulletinCompetence.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/classes/Niveau.h"
#include "school/cours/Matiere.h"
#include "school/enseignements/GenreService.h"
#include "school/enseignements/Service.h"
#include "school/etablissement/DefinitionBrevet.h"
#include "school/notation/Evolution.h"
#include "school/notation/PeriodeNotation.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreRessource.h"
#include "school/types/OptionsImpressionService.h"
#include "school/types/ParamCorpsBulletinCompetence.h"
#include "school/types/TypesBulletin.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// The whole string has to be the sign itself: a leading blank or a doubled sign gives Vide, just
// as the empty string does, so callers cannot count on trimming.
TEST(Evolution, ChaineVersEvolution) {
    const struct {
        QString texte;
        TypeEvolution attendu;
    } cas[] = {
        {u"+"_s, TypeEvolution::Hausse}, {u"="_s, TypeEvolution::sTable},
        {u"-"_s, TypeEvolution::Baisse}, {u" +"_s, TypeEvolution::Vide},
        {u""_s, TypeEvolution::Vide},    {u"++"_s, TypeEvolution::Vide},
    };
    for (const auto &c : cas)
        EXPECT_EQ(ChaineVersEvolution(c.texte), c.attendu) << qPrintable(c.texte);
}

// A class, a pupil, a period and three subject services of the class.
struct TAppreciationsEssai : ::testing::Test {
    // Member order matters here. Base must come first because the references and numbers below are
    // taken from it while the fixture is being built, and Classe and Professeur must be set before
    // the three services, since Service() reads both.
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiAppreciation &A = *Base->XiAppreciation;
    TXiService &S = *Base->XiService;
    uint32_t Classe = Base->CreerClasse(u"6A"_s);
    uint32_t Eleve = Base->CreerEleve(u"Durand"_s);
    uint32_t Periode = CreerPeriode(u"P1"_s);
    uint32_t Professeur = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Pic"_s, u"A"_s));
    uint32_t Maths = Service(u"MATHS"_s), Francais = Service(u"FRANCAIS"_s),
             Anglais = Service(u"ANGLAIS"_s);

    uint32_t CreerPeriode(const QString &ALibelle) {
        TypePeriodeNotation r;
        Base->XiPeriodeNotation->ValeursParDefautDe(r);
        r.Libelle = ALibelle;
        r.Modifiable = true;
        return Base->XiPeriodeNotation->Creer(r);
    }
    // Creates a subject whose code and label are both AMatiere, then a service teaching it to the
    // fixture's class with the fixture's teacher. Each call adds a new subject, so the three
    // services differ by subject alone.
    uint32_t Service(const QString &AMatiere) {
        TypeMatiere m;
        Base->XiMatiere->ValeursParDefautDe(m);
        m.Code = m.Libelle = AMatiere;
        TypeService r;
        S.ValeursParDefautDe(r);
        r.GenreService = GS_Matiere;
        r.NumeroMatiere = Base->XiMatiere->Creer(m);
        r.NumeroClasse = Classe;
        r.NumeroProfesseur = Professeur;
        const uint32_t n = S.Creer(r);
        // The service is made its own parent. This takes a second step because the Ident is read
        // from the stored row, which exists only once Creer has returned its number.
        Modifier(n, [&](TypeService &AService) { AService.IdentServicePere = S.Get(n)->Ident; });
        return n;
    }
    // Works on a copy of the row and hands it back through S.Modifier, so the table sees the
    // change as a normal update. AService must exist, because the result of Get is dereferenced at
    // once.
    template <class F> void Modifier(uint32_t AService, F AModifier) {
        TypeService r = *S.Get(AService);
        AModifier(r);
        S.Modifier(AService, r);
    }
    // The link is held by the attached service: AService receives the Ident of AA, not its number.
    // The title of AA then picks up the text of AService.
    void Rattacher(uint32_t AService, uint32_t AA) {
        Modifier(AService, [&](TypeService &r) { r.IdentServiceRattachement = S.Get(AA)->Ident; });
    }
    // The initialiser is positional, so its values must follow the field order of
    // TypeAppreciation. Service 0 writes a general appreciation, and ARang lets a test aim at a
    // rank that is still free.
    uint32_t Ecrire(uint32_t AService, const QString &ATexte, uint32_t ARang = 1) {
        return A.Creer(TypeAppreciation{0, Eleve, Classe, AService, Periode, ARang, ATexte, {}});
    }
    QString Intitule(uint32_t AService, bool AAvecServicesLies = true) const {
        return A.IntituleAppreciation(AService, Eleve, 1, Classe, Periode, AAvecServicesLies);
    }
};

TEST_F(TAppreciationsEssai, AppreciationGenerale) {
    const uint32_t deMaths = Ecrire(Maths, u"Bien"_s);
    // Starts at a value other than 0, so the check after the failed search proves that the search
    // itself resets n.
    uint32_t n = 99;
    // The pupil already has a text for Maths in this period, yet nothing is found: a text tied to
    // a service does not count as general.
    EXPECT_FALSE(A.TrouverAppreciationGenerale(Eleve, 1, Classe, Periode, n));
    EXPECT_EQ(n, 0u);
    const uint32_t generale = Ecrire(0, u"Bon trimestre"_s);
    EXPECT_TRUE(A.TrouverAppreciationGenerale(Eleve, 1, Classe, Periode, n));
    EXPECT_EQ(n, generale);
    // Rank is part of the search: the general text was written at rank 1, so rank 2 finds nothing.
    EXPECT_FALSE(A.TrouverAppreciationGenerale(Eleve, 2, Classe, Periode, n));
    EXPECT_TRUE(TXiAppreciation::EstAppreciationGenerale(*A.Get(generale)));
    EXPECT_TRUE(TXiAppreciation::EstAppreciationDeService(*A.Get(deMaths)));
    // One appreciation per pupil, class, service, period and rank; the class is required.
    EXPECT_THROW(Ecrire(Maths, u"Encore"_s), EExceptionCreationImpossible);
    // Rank 3 is still free, so the unique key cannot be what refuses this row; the class number 0
    // is.
    EXPECT_THROW(A.Creer(TypeAppreciation{0, Eleve, 0, Maths, Periode, 3, {}, {}}),
                 EExceptionReferencementInvalide);
    // The refused rows left no trace: the service still lists one appreciation. In the next check
    // service 0 selects the general text and not the texts of every service.
    EXPECT_EQ(A.AppreciationsDePeriodeEtService(Periode, Maths), (TCardinalDynArray{deMaths}));
    EXPECT_EQ(A.AppreciationsDEleveEtService(Eleve, 0), (TCardinalDynArray{generale}));
}

// A co-taught service's text is followed by each related one, each after one blank.
TEST_F(TAppreciationsEssai, IntituleAvecServicesLies) {
    Modifier(Maths, [](TypeService &r) { r.EstEnCoEnseignement = true; });
    Rattacher(Francais, Maths);
    Rattacher(Anglais, Maths);
    Ecrire(Francais, u"A"_s);
    Ecrire(Anglais, u"B"_s);
    // Linked texts follow the service numbers, lowest first. The expected order is worked out from
    // the numbers so that the test does not depend on how the table hands them out.
    const auto [premier, second] =
        Francais < Anglais ? std::pair{u"A"_s, u"B"_s} : std::pair{u"B"_s, u"A"_s};
    // Maths has no text yet, but the blank placed before each linked text remains, so with
    // Francais numbered first the result is " A B", leading blank included.
    EXPECT_EQ(Intitule(Maths), u" "_s + premier + u" "_s + second);
    // With linked services switched off, only the service's own text counts, and there is none. Qt
    // treats a null and an empty QString as equal, so this accepts either.
    EXPECT_EQ(Intitule(Maths, false), QString());
    Ecrire(Maths, u"T"_s);
    EXPECT_EQ(Intitule(Maths), u"T "_s + premier + u" "_s + second);
    // Not co-taught with a text of its own: the text alone.
    Modifier(Maths, [](TypeService &r) { r.EstEnCoEnseignement = false; });
    EXPECT_EQ(Intitule(Maths), u"T"_s);
    // An unknown service number gives an empty title and no exception.
    EXPECT_EQ(Intitule(999), QString());
}

// Services attached to each other end the walk instead of recursing without end.
TEST_F(TAppreciationsEssai, RattachementsEnCycle) {
    Rattacher(Maths, Francais);
    Rattacher(Francais, Maths);
    // Neither service has a text. Maths looks at Francais, which contributes its blank and an
    // empty text, and the way back to Maths is cut, leaving a single blank.
    EXPECT_EQ(Intitule(Maths), u" "_s);
    Ecrire(Francais, u"F"_s);
    EXPECT_EQ(Intitule(Maths), u" F"_s);
    Rattacher(Anglais, Francais);
    Ecrire(Anglais, u"E"_s);
    // Francais has a text of its own and is not co-taught: it stops there.
    EXPECT_EQ(Intitule(Maths), u" F"_s);
    // Being co-taught lets the walk go past Francais's own text to the services attached to it.
    // Anglais adds " E"; Maths, attached to Francais as well, adds nothing because the walk
    // started there, hence " F E".
    Modifier(Francais, [](TypeService &r) { r.EstEnCoEnseignement = true; });
    EXPECT_EQ(Intitule(Maths), u" F E"_s);
}

TEST_F(TAppreciationsEssai, AppreciationsAnnuelles) {
    TXiAppreciationAnnuelle &Y = *Base->XiAppreciationAnnuelle;
    TypeNiveau niveau;
    Base->XiNiveau->ValeursParDefautDe(niveau);
    niveau.Libelle = u"6e"_s;
    const uint32_t n6 = Base->XiNiveau->Creer(niveau);
    const uint32_t a = Y.Creer(TypeAppreciationAnnuelle{0, Eleve, 0, n6, Maths, false, u"Bien"_s});
    // Same pupil, level and service as the row above. The different flag and text do not make it a
    // new key, so creation is refused.
    EXPECT_THROW(Y.Creer(TypeAppreciationAnnuelle{0, Eleve, 0, n6, Maths, true, u"X"_s}),
                 EExceptionCreationImpossible);
    // Level 0 fails as a missing reference, which is a different exception from the duplicate
    // above.
    EXPECT_THROW(Y.Creer(TypeAppreciationAnnuelle{0, Eleve, 0, 0, Maths, true, u"X"_s}),
                 EExceptionReferencementInvalide);
    EXPECT_EQ(Y.NumeroAppreciationAnnuelle(Eleve, n6, 0, Maths), a);
    EXPECT_EQ(Y.AppreciationsAnnuellesDEleveEtService(Eleve, Maths), (TCardinalDynArray{a}));
    EXPECT_EQ(Y.LibelleAppreciationAnnuelle(a), u"Bien"_s);
    EXPECT_EQ(Y.LibelleAppreciationAnnuelle(999), QString());
}

using TypeLigne = TypeAppreciationBulletinCompetence;

// Reuses the pupil, class, period and services of the base fixture. The Ecrire declared here hides
// the inherited one, so in these tests the first argument is a pupil and not a service.
struct TAppreciationsCompetenceEssai : TAppreciationsEssai {
    TXiAppreciationBulletinCompetence &B = *Base->XiAppreciationBulletinCompetence;

    uint32_t Ecrire(uint32_t AEleve, const QString &ATexte) {
        // Value initialisation leaves the fields not set below at zero, so the row carries no
        // pillar, subject or element.
        TypeLigne r{};
        r.NumeroEleve = AEleve;
        r.NumeroClasse = Classe;
        r.NumeroPeriodeNotation = Periode;
        r.NumeroService = Maths;
        r.Appreciation = ATexte;
        return B.Creer(r);
    }
};

TEST_F(TAppreciationsCompetenceEssai, TextesJoints) {
    EXPECT_EQ(B.TexteAppreciationsDeServicePeriodeClasseEleve(Maths, Periode, Classe, Eleve),
              QString());
    Ecrire(Eleve, u"  Bien  "_s);
    EXPECT_EQ(B.TexteAppreciationsDeServicePeriodeClasseEleve(Maths, Periode, Classe, Eleve),
              u"Bien"_s);
    // The class's appreciations (pupil 0): a blank one between two texts.
    const uint32_t autre = Base->CreerEleve(u"Martin"_s), troisieme = Base->CreerEleve(u"Petit"_s);
    Ecrire(0, u"   "_s);
    EXPECT_EQ(B.TexteAppreciationsDeServicePeriodeClasseEleve(Maths, Periode, Classe, 0),
              QString());
    // Removes the blank row, so the next one is the class's only appreciation and the total
    // checked at the end of the test stays predictable.
    B.Supprimer(B.AppreciationsDeServicePeriodeClasseEleve(Maths, Periode, Classe, 0));
    TypeLigne r{0, 0, Classe, Periode, 0, Maths, 0, 0, AG_Assiduite, u"Classe sérieuse"_s};
    B.Creer(r);
    EXPECT_EQ(B.TexteAppreciationsDeServicePeriodeClasseEleve(Maths, Periode, Classe, 0),
              u"Classe sérieuse"_s);
    EXPECT_NE(Ecrire(autre, u"x"_s), 0u);
    EXPECT_NE(Ecrire(troisieme, u""_s), 0u);
    // Class 0 is compared like any other number and does not stand for all classes; service 0 on
    // the next line behaves the same way.
    EXPECT_TRUE(B.AppreciationsDeServicePeriodeClasseEleve(Maths, Periode, 0, Eleve).isEmpty());
    EXPECT_TRUE(B.AppreciationsDeServiceEtPeriode(0, Periode).isEmpty());
    // The four rows are those of the first pupil, the class, autre and troisieme. The row with an
    // empty text is counted, since blank texts are dropped only when texts are joined.
    EXPECT_EQ(B.AppreciationsDeServiceEtPeriode(Maths, Periode).size(), 4);
    EXPECT_TRUE(B.ExisteAppreciationDeServiceEtPeriode(Maths, Periode));
}

// Each text trimmed, blank ones left out, one per line: never a break at either end.
TEST_F(TAppreciationsCompetenceEssai, SautsDeLigneAuxBornes) {
    const auto matiere = [&](uint32_t AService) { return S.Get(AService)->NumeroMatiere; };
    // Three rows for the same pupil, service and period, told apart by their subject: none, that
    // of Maths and that of Francais. The middle one holds nothing but white space.
    const struct {
        uint32_t matiere;
        QString texte;
    } lignes[] = {
        {0, u"\r\nUn\r\n"_s}, {matiere(Maths), u" \r\n "_s}, {matiere(Francais), u"Deux\r\n"_s}};
    for (const auto &l : lignes)
        B.Creer(
            TypeLigne{0, Eleve, Classe, Periode, 0, Maths, l.matiere, 0, AG_Assiduite, l.texte});
    // "\r\nUn\r\n" becomes "Un", the blank row disappears and "Deux\r\n" becomes "Deux". Keeping
    // the blank row would have put two line breaks between the words.
    EXPECT_EQ(B.TexteAppreciationsDeServicePeriodeClasseEleve(Maths, Periode, Classe, Eleve),
              u"Un\r\nDeux"_s);
}

TEST(AppreciationsCompetenceValides, SelonLaDisposition) {
    using B = TXiAppreciationBulletinCompetence;
    // Class 1, period 1, pupil 5 unless a case says otherwise.
    const auto ligne = [](uint32_t AEleve, TypeAppreciationGenerale AType, uint32_t APilier,
                          uint32_t AService, uint32_t AMatiere, uint32_t AElement) {
        return TypeLigne{0, AEleve, 1, 1, APilier, AService, AMatiere, AElement, AType, {}};
    };
    // A row with a pillar but no service must suit the layout: a subject goes with the orders that
    // start with the service, an element with domain then service. Rows without a pillar depend on
    // their kind: a mention is accepted for the class but refused for a pupil, while a CPE text is
    // accepted for a pupil.
    const struct {
        const char *nom;
        TypeLigne ligne;
        TypeOrdreDAffichageCorpsBulletinCompetence ordre;
        bool valide;
    } cas[] = {
        {"pilier et matière, par service", ligne(5, AG_Assiduite, 1, 0, 3, 0), tODBC_Service, true},
        {"pilier et matière, par service puis domaine", ligne(5, AG_Assiduite, 1, 0, 3, 0),
         tODBC_ServiceDomaine, true},
        {"pilier et matière, par domaine puis service", ligne(5, AG_Assiduite, 1, 0, 3, 0),
         tODBC_DomaineService, false},
        {"pilier et élément, par domaine puis service", ligne(5, AG_Assiduite, 1, 0, 0, 4),
         tODBC_DomaineService, true},
        {"pilier et élément, par service", ligne(5, AG_Assiduite, 1, 0, 0, 4), tODBC_Service,
         false},
        {"pilier, service et matière: sans autre test", ligne(5, AG_Assiduite, 1, 2, 3, 0),
         tODBC_DomaineService, true},
        {"mention de classe", ligne(0, AG_Mention, 0, 0, 0, 0), tODBC_Service, true},
        {"mention d'élève", ligne(5, AG_Mention, 0, 0, 0, 0), tODBC_Service, false},
        {"CPE d'élève", ligne(5, AG_CPE, 0, 0, 0, 0), tODBC_Service, true},
        {"CPE d'élève sur un pilier", ligne(5, AG_CPE, 1, 0, 0, 0), tODBC_Service, false},
        {"globale d'élève sur un service", ligne(5, AG_Globale, 0, 2, 0, 0), tODBC_Service, false},
        {"assiduité de classe", ligne(0, AG_Assiduite, 0, 0, 0, 0), tODBC_DomaineService, true},
    };
    for (const auto &c : cas)
        EXPECT_EQ(B::EstAppreciationValide(c.ligne, c.ordre), c.valide) << c.nom;

    // Copies the class mention accepted in the table above and clears only its period, so the
    // refusal can come from nothing else.
    TypeLigne sansPeriode = ligne(0, AG_Mention, 0, 0, 0, 0);
    sansPeriode.NumeroPeriodeNotation = 0;
    EXPECT_FALSE(B::EstAppreciationValide(sansPeriode, tODBC_Service));
    // A narrower test than the one above: pillar 1 with service 2 passes, but adding subject 3 or
    // changing the kind to AG_Globale makes it fail. The row with subject 3 is accepted by
    // EstAppreciationValide, so the two functions are not interchangeable.
    EXPECT_TRUE(B::EstAppreciationCompetenceValide(ligne(5, AG_Assiduite, 1, 2, 0, 0)));
    EXPECT_FALSE(B::EstAppreciationCompetenceValide(ligne(5, AG_Assiduite, 1, 2, 3, 0)));
    EXPECT_FALSE(B::EstAppreciationCompetenceValide(ligne(5, AG_Globale, 1, 2, 0, 0)));
}
} // namespace
