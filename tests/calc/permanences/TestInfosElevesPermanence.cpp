/*
 * Checks the display lines that list, class by class, the pupils of a study-supervision slot who
 * hold one of the selected exit authorisations. The fixture creates pupils with an authorisation
 * and a class, a calculation fills a slot with them, and Construire turns slot and selection into
 * numbered lines. A class heading comes first, followed by its pupils. Line queries are then tried
 * on the right kind of line, the wrong kind and numbers out of range.
 */
#include "calc/permanences/InfosElevesPermanence.h"

#include "calc/analyse/EcoleAnalyseEssai.h"
#include "calc/permanences/ElevesPermanenceEssai.h"
#include "calc/permanences/PermanenceEleve.h"
#include "calc/permanences/PlagePermanence.h"

#include "school/classes/Classe.h"
#include "school/classes/Eleve.h"
#include "school/classes/RelationRessourceEleve.h"
#include "school/eleves/AutorisationSortie.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct InfosElevesPermanence : TEcoleAnalyseEssai {
    // The authorisation sits in the pupil's active schooling, so the record is read, changed and
    // written back before the enrolment links the pupil to the class.
    uint32_t EleveDe(const QString &ANom, uint32_t AClasse, uint32_t AAutorisation) {
        const uint32_t e = Base->CreerEleve(ANom);
        TypeEleve r = Base->XiEleve->GetExistant(e);
        r.ScolariteActive.NumeroAutorisationSortie = AAutorisation;
        Base->XiEleve->Modifier(e, r);
        InscrireEleve(*Base, e, G::Classe, AClasse);
        return e;
    }
    uint32_t Autorisation(const QString &ACode) {
        TypeAutorisationSortie a = Base->XiAutorisationSortie->Defaut();
        a.OrigineCreation = OCASo_Utilisateur;
        a.Libelle = ACode;
        a.Code = ACode;
        return Base->XiAutorisationSortie->Creer(a);
    }
};

TEST_F(InfosElevesPermanence, LesLignesParClasse) {
    const uint32_t x = Classe(u"4X"_s), y = Classe(u"4Y"_s);
    const uint32_t a1 = Autorisation(u"A1"_s), a2 = Autorisation(u"A2"_s);
    // BEA is created before ABEL so that sorting by name can be told apart from creation order.
    const uint32_t bea = EleveDe(u"BEA"_s, x, a1), abel = EleveDe(u"ABEL"_s, x, a1);
    const uint32_t zoe = EleveDe(u"ZOE"_s, y, a2);
    // The clock is fixed to 45173, the first day of the enrolments made by InscrireEleve, so the
    // result does not depend on the day the test runs.
    TPermanenceEleveCycle calcul(*Base, 1, [] { return 45173.0; });
    TPlagePermanenceEleveCycle plage(0, 1, TypeGenrePeriode::SemaineAB, &calcul);
    const TypeEnsembleCardinal tous({bea, abel, zoe});
    // The checks below rely on a filled slot, hence an assertion that stops the test.
    ASSERT_TRUE(plage.Remplir(tous, tous));
    TInfosElevesPermanence infos(*Base);
    const uint32_t selection[] = {a1};
    infos.Construire(&plage, selection);
    // The four lines are the 4X heading, ABEL, BEA and the 4Y heading. ZOE holds a2 and is left
    // out, but her class keeps its heading with a count of none.
    ASSERT_EQ(infos.NombrePointeursAffichage(), 4);
    EXPECT_EQ(infos.NombreElevesAffichage(), 2);
    EXPECT_TRUE(infos.EstLigneDeCumul(0));
    EXPECT_EQ(infos.NomClassePourLigne(0), u"4X"_s);
    EXPECT_EQ(infos.StrNombreElevesPourLigne(0), u"2 élèves concernés"_s);
    // Pupils by name.
    EXPECT_TRUE(infos.NomElevePourLigne(1).startsWith(u"ABEL"_s));
    EXPECT_TRUE(infos.NomElevePourLigne(2).startsWith(u"BEA"_s));
    EXPECT_EQ(infos.NumeroAutorisationPourLigne(2), a1);
    EXPECT_TRUE(infos.EstLigneDeCumul(3));
    EXPECT_EQ(infos.NomClassePourLigne(3), u"4Y"_s);
    EXPECT_EQ(infos.StrNombreElevesPourLigne(3), u"Aucun élève concerné"_s);
    // The wrong kind of line, or no line: empty answers.
    EXPECT_TRUE(infos.NomElevePourLigne(0).isEmpty());
    EXPECT_TRUE(infos.NomClassePourLigne(1).isEmpty());
    EXPECT_EQ(infos.NumeroAutorisationPourLigne(0), 0u);
    // Valid lines run from 0 to 3, so these are the nearest numbers outside on either side.
    for (int32_t hors : {-1, 4}) {
        EXPECT_FALSE(infos.EstLigneDeCumul(hors));
        EXPECT_TRUE(infos.NomElevePourLigne(hors).isEmpty());
        EXPECT_TRUE(infos.RegimeElevePourLigne(hors).isEmpty());
        EXPECT_EQ(infos.NombreElevesPourLigne(hors), 0);
    }
    const uint32_t les2[] = {a1, a2};
    infos.Construire(&plage, les2);
    EXPECT_EQ(infos.NombreElevesAffichage(), 3);
    EXPECT_EQ(infos.StrNombreElevesPourLigne(3), u"1 élève concerné"_s);
}

TEST_F(InfosElevesPermanence, SansElevesNiPlageParEleve) {
    TInfosElevesPermanence infos(*Base);
    const uint32_t tout[] = {0};
    TPlagePermanenceEleveCycle vide(0, 1, TypeGenrePeriode::SemaineAB, nullptr);
    // The first set is empty while the second is not, and that must give no line, not even a
    // heading.
    vide.Remplir({}, TypeEnsembleCardinal({1}));
    infos.Construire(&vide, tout);
    EXPECT_EQ(infos.NombrePointeursAffichage(), 0);
    // A slot kept by class has no pupils to list; like a null slot, it must give an empty display
    // and not fail.
    TPlagePermanenceClasseCycle classe(0, 1, TypeGenrePeriode::SemaineAB, nullptr);
    infos.Construire(&classe, tout);
    EXPECT_EQ(infos.NombrePointeursAffichage(), 0);
    infos.Construire(nullptr, tout);
    EXPECT_EQ(infos.NombrePointeursAffichage(), 0);
}

} // namespace
