/*
 * Checks the rows that tie a meeting to its subjects, each holding the subject the row is about
 * and the one shown in its place. The tests write rows through the service, then read them back
 * from the table as pairs. In these pairs 0 stands for no subject, while the base's empty subject,
 * as shown subject, hides the row.
 */
#include "services/rencontres/ServiceRelationRencontreMatiere.h"

#include "services/rencontres/ServicesRencontresEssai.h"

#include "calc/SessionRencontreEssai.h"

#include "school/cours/Matiere.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Members are initialised in the order written: the helpers and services need Base, and Service is
// fetched from the list held by Services, so neither can move below its users.
struct TEssaiRelationRencontreMatiere : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TOutilsRencontres Outils{*Base};
    TServicesRencontresEssai Services{*Base};
    TPtr<IServiceRelationRencontreMatiere> Service =
        Services.Liste.GetService<IServiceRelationRencontreMatiere>();
    uint32_t Session = CreerSessionEssai(*Base, {1020, 120, 0, 0});
    uint32_t Vide = Base->XiMatiere->NumeroMatiereVide();

    uint32_t Matiere(const QString &ACode) { return MatiereEssai(*Base, ACode); }
    uint32_t Rencontre() { return Outils.Rencontre(Session, Outils.Eleve(), Outils.Professeur()); }
    // (subject, shown subject) per row of the meeting.
    std::vector<std::pair<uint32_t, uint32_t>> Lignes(uint32_t ARencontre) const {
        std::vector<std::pair<uint32_t, uint32_t>> r;
        const TXiRelationRencontreMatiere &liens = *Base->XiRelationRencontreMatiere;
        for (const uint32_t l : liens.RelationsDeRencontre(ARencontre))
            r.emplace_back(liens.GetExistant(l).NumeroMatiere,
                           liens.GetExistant(l).NumeroMatiereUtilisateur);
        return r;
    }
};

} // namespace

// A deleted subject leaves every meeting: a row about it that shows nothing else goes, one
// showing another subject keeps that one; a row showing it is hidden, or goes when it is
// about nothing.
TEST_F(TEssaiRelationRencontreMatiere, NettoyerSurSuppressionMatiere) {
    // Were the empty subject numbered 0, "hidden" and "nothing shown" would be the same pair and
    // the cases below could not tell them apart.
    ASSERT_NE(Vide, 0u);
    const uint32_t x = Matiere(u"X"_s), autre = Matiere(u"AUT"_s);
    struct Cas {
        uint32_t Matiere, Utilisateur;
        std::vector<std::pair<uint32_t, uint32_t>> Apres;
    };
    // With x deleted, {x, autre} becomes {0, autre} as the row still has something to show, and
    // {autre, x} becomes {autre, Vide}. {0, x} has nothing left and goes. The last case never
    // names x and must come through unchanged.
    const Cas cas[] = {
        {x, 0, {}}, {x, Vide, {}}, {x, autre, {{0, autre}}}, {autre, x, {{autre, Vide}}},
        {0, x, {}}, {x, x, {}},    {autre, 0, {{autre, 0}}},
    };
    std::vector<uint32_t> rencontres;
    // All the meetings are set up first, one per case, so that a single cleaning call has to treat
    // them all.
    for (const Cas &c : cas) {
        rencontres.push_back(Rencontre());
        uint32_t n = 0;
        Service->CreerSurModele(
            TypeRelationRencontreMatiere{0, rencontres.back(), c.Matiere, c.Utilisateur}, n);
    }
    Service->NettoyerSurSuppressionMatiere(x);
    for (size_t i = 0; i < std::size(cas); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Lignes(rencontres[i]), cas[i].Apres);
    }
}

TEST_F(TEssaiRelationRencontreMatiere, ModifierEtDupliquer) {
    const uint32_t a = Matiere(u"A"_s), b = Matiere(u"B"_s);
    const uint32_t m = Rencontre(), copie = Rencontre();
    uint32_t l = 0;
    Service->Creer(m, a, l);
    Service->ModifierMatiereUtilisateur(l, b);
    // Writing the subject again must leave the shown subject b in place.
    Service->ModifierMatiere(l, a);
    EXPECT_EQ(Lignes(m), (std::vector<std::pair<uint32_t, uint32_t>>{{a, b}}));
    EXPECT_THROW(Service->ModifierMatiere(l, 999), EExceptionArticleInexistant);
    EXPECT_THROW(Service->ModifierMatiere(999, a), EExceptionArticleInexistant);
    // The copy carries both subjects over to the other meeting; the source row stays.
    Service->Dupliquer(l, copie);
    EXPECT_EQ(Lignes(copie), Lignes(m));
    EXPECT_THROW(Service->Dupliquer(l, 999), EExceptionArticleInexistant);
    Service->Supprimer(l);
    EXPECT_TRUE(Lignes(m).empty());
    EXPECT_THROW(Service->Supprimer(l), EExceptionArticleInexistant);
}
