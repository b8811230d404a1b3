/*
 * Checks the subject, discipline and class-subject services on a served test base, obtaining each
 * one through DonnerService. The first test chains them: a subject and a discipline are created
 * and linked, then a class gives that subject a weight, with refused duplicates along the way. The
 * second fills in a class's subject constraints from the general ones. Rows are prepared and read
 * back directly in the tables.
 */
#include "services/matieres/ServiceDiscipline.h"
#include "services/matieres/ServiceMatiere.h"
#include "services/matieres/ServiceRelationClasseMatiere.h"

#include "services/contrats/ServicesAutourDesClasses.h"
#include "services/support/BaseServieEssai.h"

#include "school/classes/Classe.h"
#include "school/classes/ContraintesClasse.h"
#include "school/cours/ContrainteMatiereClasse.h"
#include "school/cours/Matiere.h"
#include "school/cours/RelationClasseMatiere.h"
#include "school/personnels/Discipline.h"

#include "data/base/ServicesBase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Through the registry's proxies: a subject trimmed at both ends, its colour and discipline
// changed; the tables refuse a second (label, code), discipline name or (class, subject).
TEST(ServicesMatieres, CreationsEtModifications) {
    TBaseServie servie;
    // Only a reference: servie owns the base and has to live as long as the services are used.
    TBaseEcoleEssai &b = *servie.Base;
    const TPtr<IServiceMatiere> matieres = DonnerService<IServiceMatiere>(b);
    const TPtr<IServiceDiscipline> disciplines = DonnerService<IServiceDiscipline>(b);

    uint32_t ma = 0;
    matieres->Creer(u" \tMathématiques\n"_s, u"  MA "_s, 0, 12632256, false, false, ma);
    ASSERT_NE(ma, 0u);
    TypeDiscipline d = b.XiDiscipline->Defaut();
    d.Nom = u"L1300"_s;
    d.Libelle = u"Maths"_s;
    uint32_t l1300 = 0;
    disciplines->CreerSurModele(d, l1300);
    ASSERT_NE(l1300, 0u);
    matieres->ModifierCouleur(ma, 255);
    matieres->ModifierDiscipline(ma, l1300);
    // Read after both changes, so the colour and the discipline must each have survived the other
    // call.
    const TypeMatiere m = b.XiMatiere->GetExistant(ma);
    EXPECT_EQ(m.Libelle, u"Mathématiques"_s);
    EXPECT_EQ(m.Code, u"MA"_s);
    EXPECT_EQ(m.CouleurMatiere, 255);
    EXPECT_EQ(m.NumeroDiscipline, l1300);
    // Creer takes no group size, so the table's default is expected, whatever its value.
    EXPECT_EQ(m.EffectifParGroupe, b.XiMatiere->Defaut().EffectifParGroupe);

    const int32_t avant = b.XiMatiere->NombreArticles();
    uint32_t n = 0;
    EXPECT_ANY_THROW(matieres->Creer(u"Mathématiques"_s, u"MA"_s, 0, 0, false, false, n));
    // Neither the name nor the code is taken, so a duplicate can't explain this refusal; the first
    // flag is what differs from the accepted call.
    EXPECT_ANY_THROW(matieres->Creer(u"Physique"_s, u"PH"_s, 0, 0, true, false, n))
        << "no sub-subjects are made here: refused, not skipped";
    EXPECT_EQ(b.XiMatiere->NombreArticles(), avant);
    EXPECT_ANY_THROW(matieres->ModifierCouleur(0, 1));
    // d is unchanged since its first use, so this repeats a discipline name already in the table.
    EXPECT_ANY_THROW(disciplines->CreerSurModele(d, n));

    TypeClasse classe = b.XiClasse->Defaut();
    classe.Nom = u"6A"_s;
    // The constraints row is created first because the class stores its number.
    classe.NumeroContraintes = b.XiContraintesClasse->Creer(b.XiContraintesClasse->Defaut());
    TypeRelationClasseMatiere r = b.XiRelationClasseMatiere->Defaut();
    r.NumeroClasse = b.XiClasse->Creer(classe);
    r.NumeroMatiere = ma;
    // A negative weight must be stored with its sign.
    r.Poids = -4;
    uint32_t rel = 0;
    const TPtr<IServiceRelationClasseMatiere> poids =
        DonnerService<IServiceRelationClasseMatiere>(b);
    poids->CreerSurModele(r, rel);
    EXPECT_EQ(b.XiRelationClasseMatiere->GetExistant(rel).Poids, -4);
    EXPECT_ANY_THROW(poids->CreerSurModele(r, rel));
}

// A class receives the general constraints it lacks; one it holds keeps its own maximum.
TEST(ServicesMatieres, ContraintesGeneralesDUneClasse) {
    TBaseServie servie;
    TBaseEcoleEssai &b = *servie.Base;
    TypeMatiere m = b.XiMatiere->Defaut();
    m.Code = u"MA"_s;
    const uint32_t ma = b.XiMatiere->Creer(m);
    m.Code = u"FR"_s;
    const uint32_t fr = b.XiMatiere->Creer(m);
    TypeClasse c = b.XiClasse->Defaut();
    c.Nom = u"6A"_s;
    c.NumeroContraintes = b.XiContraintesClasse->Creer(b.XiContraintesClasse->Defaut());
    const uint32_t classe = b.XiClasse->Creer(c);
    TXiContrainteMatiereClasse &contraintes = *b.XiContrainteMatiereClasse;
    // Builds a daily maximum for a single subject, which is why both subject fields receive the
    // same number.
    const auto creer = [&](uint32_t AClasse, uint32_t AMatiere, uint32_t AMaxHeures) {
        TypeContrainteMatiereClasse k = contraintes.Defaut();
        k.NumeroClasse = AClasse;
        k.NumeroMatiere1 = k.NumeroMatiere2 = AMatiere;
        k.Incompatibilite = MaxHJournee;
        k.MaxHeures = AMaxHeures;
        return contraintes.Creer(k);
    };
    // Class 0 holds the general constraints. The class has its own for MA only, with 4 hours
    // against the general 2, so FR is the one it lacks.
    creer(0, ma, 2);
    creer(0, fr, 3);
    const uint32_t propre = creer(classe, ma, 4);

    DonnerService<IServiceContrainteMatiereClasse>(b)->InitialiserDeLaClasse(classe);
    EXPECT_EQ(contraintes.GetExistant(propre).MaxHeures, 4u);
    uint32_t copie = 0;
    // Looks the constraint up by class, subjects and kind, and fills in copie; the test stops here
    // if there is none, before copie is read.
    ASSERT_TRUE(contraintes.ExisteContrainte(classe, fr, fr, MaxHJournee, copie));
    EXPECT_EQ(contraintes.GetExistant(copie).MaxHeures, 3u);
    // Two and not three: FR was added with its 3 hours, while the general MA was not copied beside
    // the class's own.
    EXPECT_EQ(contraintes.ListeDeClasse(classe).size(), 2);
    EXPECT_ANY_THROW(DonnerService<IServiceContrainteMatiereClasse>(b)->InitialiserDeLaClasse(
        b.XiClasse->NumeroClasseVide()))
        << "the default class";
}
