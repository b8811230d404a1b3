/*
 * Tests four tables that work together: progressions, their folders, the parent links between
 * folders and the relations between progressions and teachers. The fixture sets a level and two
 * subjects, and short helpers create the rows, so a test reads as a small tree or list followed by
 * the expected lookups. Rows are often created out of the expected order, which lets a comparison
 * tell a sorted answer from creation order. The link tests also cover walks up the parents,
 * including through a cycle.
 */
#include "school/cahierdetextes/DossierProgression.h"
#include "school/cahierdetextes/Progression.h"
#include "school/cahierdetextes/RelationDossierProgression.h"
#include "school/cahierdetextes/RelationProgressionProfesseur.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/classes/Niveau.h"
#include "school/cours/Matiere.h"
#include "school/etablissement/DefinitionBrevet.h"
#include "school/notation/GenreFamilleGenerique.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TProgressionsEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    // These references point into Base and need it to be initialised first.
    TXiProgression &P = *Base->XiProgression;
    TXiDossierProgression &D = *Base->XiDossierProgression;
    TXiRelationDossierProgression &L = *Base->XiRelationDossierProgression;
    TXiRelationProgressionProfesseur &R = *Base->XiRelationProgressionProfesseur;
    uint32_t Niveau = 0, Maths = 0, Francais = 0;

    // Progression reads Niveau and the tests pass the subjects, so they are set before any test
    // body runs.
    void SetUp() override {
        Niveau = Base->XiNiveau->GetNumeroNiveauPredefini(1);
        Maths = Matiere(u"Mathématiques"_s);
        Francais = Matiere(u"Français"_s);
    }
    uint32_t Matiere(const QString &ALibelle) {
        TypeMatiere m;
        Base->XiMatiere->ValeursParDefautDe(m);
        m.Libelle = ALibelle;
        // The code is the first four characters of the label: "Math" and "Fran" for the two
        // subjects.
        m.Code = ALibelle.left(4);
        return Base->XiMatiere->Creer(m);
    }
    // The level is always the fixture's, so the tests vary the title, the subject and the public
    // flag.
    uint32_t Progression(const QString &ATitre, uint32_t AMatiere, bool APublic = false) {
        return P.Creer(TypeProgression{0, ATitre, Niveau, AMatiere, {}, APublic, false});
    }
    // An AOrdre of 0 means no rank: the folder still belongs to the progression but is left out of
    // the ordered lookups.
    uint32_t Dossier(uint32_t AProgression, const QString &ATitre, int32_t AOrdre) {
        return D.Creer(TypeDossierProgression{0, AProgression, ATitre, AOrdre});
    }
    // The argument order carries the direction: parent first, child second.
    uint32_t Lien(uint32_t APere, uint32_t AFils, int32_t AOrdre = 1) {
        return L.Creer(TypeRelationDossierProgression{0, APere, AFils, AOrdre});
    }
    uint32_t Professeur(const QString &ANom) {
        return Base->XiProfesseur->Creer(Base->NouveauProfesseur(ANom, u"Paul"_s));
    }
};

} // namespace

TEST_F(TProgressionsEssai, MatiereReserveeRefusee) {
    // The fixture's base declared its forbidden values once its reserved rows were made, as
    // after a read: the reserved subject is refused, on creation and on change.
    const uint32_t vide = Base->XiMatiere->NumeroMatiereVide();
    // With a vide of 0, the refusal below could come from a missing subject instead of a reserved
    // one.
    ASSERT_NE(vide, 0u);
    EXPECT_THROW(Progression(u"P"_s, vide), EExceptionReferencementInvalide);
    const uint32_t p = Progression(u"P"_s, Maths);
    TypeProgression r = P.GetExistant(p);
    r.NumeroMatiere = vide;
    EXPECT_THROW(P.Modifier(p, r), EExceptionReferencementInvalide);
    // The refused change left the stored row as it was.
    EXPECT_EQ(P.GetNumeroMatiere(p), Maths);

    // The forbidden number is the one the subject table holds when the values are declared.
    Base->XiMatiere->SetNumeroMatiereVide(Francais);
    Base->DeclarerValeursInterdites();
    // The former reserved subject is accepted again, so the second declaration replaces the first
    // instead of adding to it.
    EXPECT_NE(Progression(u"Q"_s, vide), 0u);
    EXPECT_THROW(Progression(u"R"_s, Francais), EExceptionReferencementInvalide);
}

TEST_F(TProgressionsEssai, RecherchesDeProgressions) {
    const uint32_t publique = Progression(u"Algèbre"_s, Maths, true);
    const uint32_t privee = Progression(u"algèbre 2"_s, Maths);
    const uint32_t autre = Progression(u"Algebre"_s, Francais);
    // The private progression comes first though it was created second: the list is not in
    // creation order.
    EXPECT_EQ(P.NumerosDeMatiere(Maths), (TCardinalDynArray{privee, publique}));
    EXPECT_EQ(P.NumerosDeNiveauEtMatiere(Niveau, Maths), (TCardinalDynArray{privee, publique}));
    // By level alone, the French progression joins the two in mathematics.
    EXPECT_EQ(P.NumerosDeNiveau(Niveau).size(), 3);
    // A start compared with case and accents.
    EXPECT_EQ(P.NumerosDeNiveauEtMatiereParDebutDeTitre(Niveau, Maths, u"Algè"_s).Items(),
              (TCardinalDynArray{publique}));
    // The French title is "Algebre", without the accent, so "Algè" does not match its start.
    EXPECT_TRUE(P.NumerosDeNiveauEtMatiereParDebutDeTitre(Niveau, Francais, u"Algè"_s).IsEmpty());
    // An empty start keeps both mathematics progressions.
    EXPECT_EQ(P.NumerosDeNiveauEtMatiereParDebutDeTitre(Niveau, Maths, {}).Count(), 2);
    EXPECT_EQ(P.GetTitre(autre), u"Algebre"_s);
    // Number 0 gives an empty title rather than an exception.
    EXPECT_EQ(P.GetTitre(0), QString());
}

TEST_F(TProgressionsEssai, DossiersEtRangs) {
    const uint32_t p = Progression(u"P"_s, Maths), vide = Progression(u"V"_s, Maths);
    const uint32_t sansRang = Dossier(p, u"Chapitre 0"_s, 0);
    const uint32_t d2 = Dossier(p, u"Chapitre 2"_s, 2);
    const uint32_t d1 = Dossier(p, u"chapitre 1"_s, 1);
    // The folder without a rank is included, ahead of ranks 1 and 2, although d2 was created
    // before d1.
    EXPECT_EQ(D.NumerosDeProgression(p), (TCardinalDynArray{sansRang, d1, d2}));
    EXPECT_EQ(D.NumerosDeProgressionOrdonnes(p).Items(), (TCardinalDynArray{d1, d2}));
    // The minimum is inclusive: 2 keeps the folder of rank 2.
    EXPECT_EQ(D.NumerosDeProgressionOrdreMin(p, 2).Items(), (TCardinalDynArray{d2}));
    // Another case is missed; an empty text finds every ranked folder.
    EXPECT_EQ(D.NumerosDeProgressionParDebutDeTitre(p, u"Chapitre"_s).Items(),
              (TCardinalDynArray{d2}));
    EXPECT_EQ(D.NumerosDeProgressionParDebutDeTitre(p, {}).Items(), (TCardinalDynArray{d1, d2}));
    // This is the highest rank, not the number of folders, which is three.
    EXPECT_EQ(D.DernierOrdre(p), 2);
    // A progression without folders gives 0, so the result needs no separate check for emptiness.
    EXPECT_EQ(D.DernierOrdre(vide), 0);
    EXPECT_EQ(D.GetNumeroProgression(d1), p);
    EXPECT_EQ(D.GetOrdre(0), 0);
}

TEST_F(TProgressionsEssai, LiensEntreDossiers) {
    const uint32_t p = Progression(u"P"_s, Maths);
    const uint32_t f = Dossier(p, u"F"_s, 1), g = Dossier(p, u"G"_s, 0), h = Dossier(p, u"H"_s, 0);
    const uint32_t autre = Dossier(p, u"A"_s, 2);
    // The links form the chain f, g, h, from the top down; the fourth folder stays outside it for
    // now.
    const uint32_t fg = Lien(f, g, 1), gh = Lien(g, h, 1);
    EXPECT_EQ(L.NumeroDeLien(f, g), fg);
    EXPECT_EQ(L.NumeroDeLienDuFils(h), gh);
    EXPECT_TRUE(L.EstRacine(f));
    EXPECT_EQ(L.PereDe(h), g);
    // 0 means that the folder has no parent.
    EXPECT_EQ(L.PereDe(f), 0u);
    EXPECT_EQ(L.FilsDe(f).Items(), (TCardinalDynArray{g}));
    EXPECT_EQ(L.DernierOrdre(f), 1);
    // h has no child, hence 0, while f has one at order 1.
    EXPECT_EQ(L.DernierOrdre(h), 0);
    // One parent per folder, one link per pair.
    EXPECT_THROW(Lien(autre, h), EExceptionCreationImpossible);
    // Another order does not make it another link: g is already under f.
    EXPECT_THROW(Lien(f, g, 2), EExceptionCreationImpossible);

    // Each row asks whether the second folder lies above the first. For h and f the walk goes h,
    // g, f and answers true; f and g in that order is false, since the walk goes up only. A folder
    // is not its own ancestor here, and 0 on either side gives false.
    const struct {
        uint32_t dossier, ancetre;
        bool attendu;
    } cas[] = {{g, f, true},      {h, f, true},  {h, g, true},  {f, g, false},
               {f, f, false},     {g, g, false}, {f, h, false}, {autre, f, false},
               {h, autre, false}, {0, f, false}, {h, 0, false}};
    for (const auto &c : cas)
        EXPECT_EQ(L.EstAncetre(c.dossier, c.ancetre), c.attendu) << c.dossier << ' ' << c.ancetre;
    // A folder linked to itself is its own ancestor.
    Lien(autre, autre);
    // The first step up from this folder leads to itself, so it is found as a parent like any
    // other.
    EXPECT_TRUE(L.EstAncetre(autre, autre));
}

TEST_F(TProgressionsEssai, CycleDeLiensSansBoucle) {
    // The table lets a cycle in (the moving service checks first); a damaged base may hold
    // one: the walk stops where it comes back.
    const uint32_t p = Progression(u"P"_s, Maths);
    // The three links below make a the parent of b, b that of c and c that of a, while x stays
    // outside the ring.
    const uint32_t a = Dossier(p, u"A"_s, 1), b = Dossier(p, u"B"_s, 2), c = Dossier(p, u"C"_s, 3);
    const uint32_t x = Dossier(p, u"X"_s, 4);
    Lien(a, b);
    Lien(b, c);
    Lien(c, a);
    // Going up from a gives c, b, then a again; x is never met, and without a stop on the return
    // this walk would not end.
    EXPECT_FALSE(L.EstAncetre(a, x));
    EXPECT_FALSE(L.EstAncetre(c, x));
    // Found in two steps, b then a, before the ring closes.
    EXPECT_TRUE(L.EstAncetre(c, a));
    // Going up from a passes c and then reaches b: in a ring, a folder is below its own
    // descendants.
    EXPECT_TRUE(L.EstAncetre(a, b));
}

TEST_F(TProgressionsEssai, ProfesseursDesProgressions) {
    const uint32_t algebre = Progression(u"Algèbre"_s, Maths);
    const uint32_t analyse = Progression(u"Analyse"_s, Maths);
    const uint32_t lecture = Progression(u"Lecture"_s, Francais);
    const uint32_t martin = Professeur(u"Martin"_s), durand = Professeur(u"Durand"_s);
    const uint32_t sans = Professeur(u"Sans"_s);
    // The relation with analyse is made before the one with algebre, although algebre is the older
    // progression; the two orders tested below depend on it.
    const uint32_t r1 = R.Creer(TypeRelationProgressionProfesseur{0, analyse, martin, true});
    const uint32_t r2 = R.Creer(TypeRelationProgressionProfesseur{0, algebre, martin, false});
    R.Creer(TypeRelationProgressionProfesseur{0, lecture, martin, true});
    const uint32_t r4 = R.Creer(TypeRelationProgressionProfesseur{0, analyse, durand, false});
    // The owner flag is not part of the key: the pair already exists with false and is refused
    // with true.
    EXPECT_THROW(R.Creer(TypeRelationProgressionProfesseur{0, analyse, durand, true}),
                 EExceptionCreationImpossible);

    EXPECT_EQ(R.NumeroDeRelation(analyse, martin), r1);
    // r4 comes before r1 although both its row and its teacher were created later.
    EXPECT_EQ(R.NumerosDeProgression(analyse), (TCardinalDynArray{r4, r1}));
    // The progressions come in the order in which the relations were made; the next lookup sorts
    // the same three by title.
    EXPECT_EQ(R.ProgressionsDeProfesseur(martin).Items(),
              (TCardinalDynArray{analyse, algebre, lecture}));
    EXPECT_EQ(R.ProgressionsDeProfesseurParTitre(martin).Items(),
              (TCardinalDynArray{algebre, analyse, lecture}));
    EXPECT_EQ(R.ProprietairesDeProgression(analyse).Items(), (TCardinalDynArray{martin}));
    // The flag selects one side: false leaves out the owner, Martin, and keeps Durand.
    EXPECT_EQ(R.ProfesseursDeProgressionProprietaires(analyse, false).Items(),
              (TCardinalDynArray{durand}));
    EXPECT_TRUE(R.ProfesseurAProgression(algebre, martin));
    EXPECT_FALSE(R.ProfesseurAProgression(algebre, durand));
    EXPECT_FALSE(R.ProfesseurAProgression(0, martin));
    // Lecture is dropped because its subject is French.
    EXPECT_EQ(R.ProgressionsDeProfesseurNiveauEtMatiere(martin, Niveau, Maths).Items(),
              (TCardinalDynArray{algebre, analyse}));
    // Algèbre has the same level and subject but no relation with Durand, so it is absent.
    EXPECT_EQ(R.ProgressionsDeProfesseurNiveauEtMatiere(durand, Niveau, Maths).Items(),
              (TCardinalDynArray{analyse}));
    // A teacher without progression has none, though the level and subject have some.
    EXPECT_TRUE(R.ProgressionsDeProfesseurNiveauEtMatiere(sans, Niveau, Maths).IsEmpty());
    EXPECT_EQ(R.GetNumeroProgression(r2), algebre);
    EXPECT_EQ(R.GetNumeroProgression(0), 0u);
}
