/*
 * Tests how courses and resources enter or leave the extraction, that is, how their extraction
 * flag is set. The fixture registers two small services in the base's extension dictionary: one
 * counts the requests for recalculation, the other says which courses are unfolded. The course
 * tests prepare flags and unfolded courses, call an extraction function, then compare the flagged
 * courses with an expected set. Father and child courses pull each other along, and the case table
 * traces which relatives follow.
 */
#include "school/extraction/ExtractionCours.h"

#include "school/BaseEcoleEssai.h"
#include "school/classes/Classe.h"
#include "school/classes/Materiel.h"
#include "school/classes/Salle.h"
#include "school/cours/Cours.h"
#include "school/professeurs/Professeur.h"
#include "school/types/CalculDureeCours.h"
#include "school/types/DeploiementListeCours.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace Qt::StringLiterals;

namespace {

class TCalculCompte : public TObjetInterfacable, public ICalculDureeCours {
    TAV_INTERFACES(TCalculCompte, TObjetInterfacable, ICalculDureeCours)
public:
    TCalculCompte() : TObjetInterfacable(true) {}
    void MarquerPourRecalcul() override { ++Marques; }
    // Not reset between calls: a test compares the count before and after, or checks that it is
    // above 0.
    int Marques = 0;
};

class TDeploiementEssai : public TObjetInterfacable, public IDeploiementListeCours {
    TAV_INTERFACES(TDeploiementEssai, TObjetInterfacable, IDeploiementListeCours)
public:
    TDeploiementEssai() : TObjetInterfacable(true) {}
    bool CoursDeplie(uint32_t ACours) override { return Deplies.contains(ACours); }
    QSet<uint32_t> Deplies;
};

// A father with two children, a simple course, a history course and a child without a
// father.
struct TEssaiExtraction : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiCours &C = *Base->XiCours;
    // Held here as well as in the dictionary, so the tests can read the counter and change the
    // unfolded set after registration.
    TPtr<TCalculCompte> Calcul = Creer<TCalculCompte>();
    TPtr<TDeploiementEssai> Deploiement = Creer<TDeploiementEssai>();
    // Order matters: Pere must be created before its children, whose initialisers pass its number,
    // and Cours() needs C bound above. Orphelin gets its row in the constructor.
    uint32_t Pere = Cours(CoursPere, 0), Fils1 = Cours(CoursFils, Pere),
             Fils2 = Cours(CoursFils, Pere), Simple = Cours(CoursSimple, 0),
             Historique = Cours(CoursSimple, 0, EnseignementHistorique), Orphelin = 0;

    TEssaiExtraction() {
        Orphelin = Cours(CoursFils, 0); // a damaged row: a child without its father
        Base->DictionnaireExtensions().AjouterExtension(ICalculDureeCours::IID,
                                                        TPtr<IInterface>(Calcul->CommeInterface()));
        Base->DictionnaireExtensions().AjouterExtension(
            IDeploiementListeCours::IID, TPtr<IInterface>(Deploiement->CommeInterface()));
    }
    uint32_t Cours(TypeParenteCours AParente, uint32_t APere,
                   TypeStatutCours AStatut = EnseignementNormal) {
        TypeCours c;
        C.ValeursParDefautDe(c);
        c.Duree = 1;
        c.Parente = AParente;
        c.NumeroCoursPere = APere;
        c.StatutCours = AStatut;
        c.EstExtrait = false;
        return C.Creer(c);
    }
    QSet<uint32_t> Extraits() const {
        QSet<uint32_t> r;
        for (const uint32_t n : C.TousLesNumeros())
            if (C.GetExistant(n).EstExtrait) r.insert(n);
        return r;
    }
};

} // namespace

TEST(ExtractionCours, DoitModifier) {
    struct Cas {
        TypeOpExtraction op;
        bool extrait, touche, valeur;
    };
    // Extraire touches a course whatever its state, Ajouter only one not yet extracted, Enlever
    // only one that is. The value written depends on the operation alone.
    const Cas cas[] = {
        {extr_Extraire, false, true, true},  {extr_Extraire, true, true, true},
        {extr_Ajouter, false, true, true},   {extr_Ajouter, true, false, true},
        {extr_Enlever, false, false, false}, {extr_Enlever, true, true, false},
    };
    for (const Cas &c : cas) {
        // Gives each row its own number: an operation of value 1 with extrait true reads 1 * 2 + 1
        // = 3.
        SCOPED_TRACE(int(c.op) * 2 + c.extrait);
        EXPECT_EQ(DoitModifier(c.op, c.extrait), c.touche);
        EXPECT_EQ(ValeurExtraction(c.op), c.valeur);
    }
}

TEST_F(TEssaiExtraction, ToutExtraire) {
    ExtraireTousLesCours(*Base, true);
    EXPECT_EQ(Extraits(), (QSet<uint32_t>{Pere, Simple})); // no child, no history course
    EXPECT_GT(Calcul->Marques, 0);

    // Emptying reaches the children too; then with the father unfolded they follow it.
    C.Modifier(Fils1, [&] {
        // Writes the flag straight into the table, so Fils1 is extracted while its father is
        // folded; emptying that skipped folded children would leave it behind.
        TypeCours f = C.GetExistant(Fils1);
        f.EstExtrait = true;
        return f;
    }());
    ExtraireTousLesCours(*Base, false);
    EXPECT_TRUE(Extraits().isEmpty());
    Deploiement->Deplies.insert(Pere);
    ExtraireTousLesCours(*Base, true);
    // Orphelin is a child with no father to follow, so it stays out even now.
    EXPECT_EQ(Extraits(), (QSet<uint32_t>{Pere, Fils1, Fils2, Simple}));
}

TEST_F(TEssaiExtraction, PeresEtFils) {
    struct Cas {
        const char *nom;
        uint32_t cours;
        bool valeur, propagation, deplie;
        QSet<uint32_t> avant, apres;
    };
    // When a child changes, its father follows, and the siblings follow in turn if the father is
    // unfolded or is being removed: Fils1 with Pere folded gives Pere and Fils1, while Fils2 with
    // Pere unfolded gives all three. A child already at the wanted value stops everything, so Pere
    // stays out in that case.
    const Cas cas[] = {
        {"pere plie, sans propagation", Pere, true, false, false, {}, {Pere}},
        {"pere deplie", Pere, true, false, true, {}, {Pere, Fils1, Fils2}},
        {"pere avec propagation", Pere, true, true, false, {}, {Pere, Fils1, Fils2}},
        {"retirer un pere retire ses fils", Pere, false, false, false, {Pere, Fils1, Fils2}, {}},
        {"un fils extrait son pere", Fils1, true, false, false, {}, {Pere, Fils1}},
        {"un fils, pere deplie", Fils2, true, false, true, {}, {Pere, Fils1, Fils2}},
        {"un fils deja extrait ne change rien", Fils1, true, false, false, {Fils1}, {Fils1}},
        {"retirer un fils retire le pere et les freres",
         Fils1,
         false,
         false,
         false,
         {Pere, Fils1, Fils2},
         {}},
        {"un orphelin change seul", Orphelin, true, true, false, {}, {Orphelin}},
        {"un cours historique ne change pas", Historique, true, false, false, {}, {}},
        {"un numero sans cours", 9999, true, false, false, {Simple}, {Simple}},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        // Every row is rewritten from avant, so no case inherits flags from the one before.
        for (const uint32_t n : C.TousLesNumeros()) {
            TypeCours r = C.GetExistant(n);
            r.EstExtrait = c.avant.contains(n);
            C.Modifier(n, r);
        }
        Deploiement->Deplies = c.deplie ? QSet<uint32_t>{Pere} : QSet<uint32_t>{};
        // Taken after the preparation, so only marks made by the call below are counted.
        const int marques = Calcul->Marques;
        const bool change = ModifierExtractionCours(*Base, c.cours, c.valeur, c.propagation);
        EXPECT_EQ(Extraits(), c.apres);
        EXPECT_EQ(change, c.avant != c.apres);
        EXPECT_EQ(Calcul->Marques > marques, c.avant != c.apres);
    }
}

TEST_F(TEssaiExtraction, ListeDeCours) {
    // Historique and the unknown 9999 are skipped without stopping the list: Fils2, placed after
    // them, still goes in and brings its father. Fils1 stays out because Pere is folded.
    ExtraireListeDeCours(*Base, {Simple, Historique, 9999, Fils2}, true);
    EXPECT_EQ(Extraits(), (QSet<uint32_t>{Simple, Pere, Fils2}));
}

TEST_F(TEssaiExtraction, DrapeauxDesRessources) {
    using G = TypeGenreRessource;
    const uint32_t prof =
        Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"Paul"_s));
    const uint32_t classe = Base->CreerClasse(u"3A"_s);
    const uint32_t salle =
        Base->XiSalle->Creer(TypeSalle{0, QStringLiteral("S1"), 1, 30, 0, false, {}, 0});
    TypeMateriel m{};
    Base->XiMateriel->ArticleParDefaut(&m);
    m.Nom = u"Projecteur"_s;
    const uint32_t materiel = Base->XiMateriel->Creer(m);
    EXPECT_TRUE(ModifierExtractionRessource(*Base, G::Professeur, prof, true));
    // The result means that the flag changed, not that the request was valid.
    EXPECT_FALSE(ModifierExtractionRessource(*Base, G::Professeur, prof, true)); // unchanged
    EXPECT_TRUE(Base->XiProfesseur->GetExistant(prof).EstExtrait);
    EXPECT_TRUE(ModifierExtractionRessource(*Base, G::Classe, classe, true));
    EXPECT_TRUE(Base->XiClasse->GetExistant(classe).EstExtrait);
    EXPECT_TRUE(ModifierExtractionRessource(*Base, G::Salle, salle, true));
    EXPECT_TRUE(Base->XiSalle->GetExistant(salle).EstExtraite);
    EXPECT_TRUE(ModifierExtractionRessource(*Base, G::Materiel, materiel, true));
    EXPECT_TRUE(Base->XiMateriel->GetExistant(materiel).EstExtrait);
    EXPECT_FALSE(ModifierExtractionRessource(*Base, G::Eleve, 9999, true));
    for (const G g : {G::PartieDivision, G::Matiere, G::Partition})
        EXPECT_FALSE(ModifierExtractionRessource(*Base, g, 1, true));
}
