/*
 * Tests the links between pupils and guardians, above all the flags they carry: who receives
 * report cards, pupil information and meeting notices, and who has access to the parents' space.
 * Creation sets these flags from the legal rank, and the reset calls compute them again from the
 * rank and from whether guardians of one pupil share an address. Helpers create guardians and
 * links through the services, and the tests then read the stored rows. Many tests first set a flag
 * to the value they do not expect, so that the final value can come from the tested call alone.
 */
#include "services/responsables/ServicesResponsablesEssai.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/classes/Eleve.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct ServiceRelationEleveResponsable : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TServicesResponsablesEssai Services{*Base};
    IServiceRelationEleveResponsable &S = *Services.Liens;
    const uint32_t Eleve = Base->CreerEleve(u"Martin"_s);
    int FAdresses = 0;

    // Without an address the guardian gets a number as one, different at each call: "1", "2" and
    // so on. This keeps guardians of the same name from being refused as homonyms, since all bear
    // the first name Paul, and keeps the address rules from treating them as one household. A test
    // about shared addresses must therefore pass them itself.
    uint32_t Responsable(const QString &ANom, const QString &AAdresse = {}) {
        uint32_t n = 0;
        Services.Responsables->Creer(
            ANom, u"Paul"_s, AAdresse.isEmpty() ? QString::number(++FAdresses) : AAdresse, 0, n);
        return n;
    }
    uint32_t Lien(uint32_t AResponsable, uint32_t ARang, uint32_t AEleve = 0) {
        uint32_t n = 0;
        // 0 as AEleve stands for the fixture's own pupil.
        S.Creer(AEleve ? AEleve : Eleve, AResponsable, ARang, n);
        return n;
    }
    TypeRelationEleveResponsable Ligne(uint32_t A) const {
        return Base->XiRelationEleveResponsable->GetExistant(A);
    }
};

} // namespace

TEST_F(ServiceRelationEleveResponsable, CreerSelonLeRang) {
    struct Cas {
        uint32_t Rang;
        bool Bulletin, InfosEleve, Acces;
    };
    // Rank 1 starts with report cards, pupil information and access to the parents' space; rank 2
    // with the access alone; rank 0 with none of them. The three links go to the same pupil, each
    // with a new guardian.
    const Cas cas[] = {{1, true, true, true}, {2, false, false, true}, {0, false, false, false}};
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.Rang);
        const TypeRelationEleveResponsable l = Ligne(Lien(Responsable(u"R"_s), c.Rang));
        EXPECT_EQ(l.DestinataireBulletin, c.Bulletin);
        EXPECT_EQ(l.DestinataireInfosEleve, c.InfosEleve);
        EXPECT_FALSE(l.DestinataireInfosProfesseur);
        EXPECT_FALSE(l.DestinataireInfosRencontre);
        EXPECT_EQ(l.AccesEspaceParents, c.Acces);
        EXPECT_EQ(l.NumeroLienParente, 0u);
    }
    uint32_t n = 0;
    // Guardian 0 is refused as a missing row: a link cannot be made without its guardian.
    EXPECT_THROW(S.Creer(Eleve, 0, 1, n), EExceptionArticleInexistant);
}

TEST_F(ServiceRelationEleveResponsable, PermuterLesRangs) {
    const uint32_t r1 = Responsable(u"Un"_s), r2 = Responsable(u"Deux"_s);
    Lien(r1, 1);
    const uint32_t l2 = Lien(r2, 2);
    // Creation leaves this flag off at both ranks. Setting it on the second guardian's link marks
    // that link, so that it can be followed through the exchange.
    S.ModifierDestinataireInfosRencontre(l2, true);

    S.PermuterResponsablesLegaux(Eleve, 1, 2);
    const auto &liens = *Base->XiRelationEleveResponsable;
    // The links are looked up again by rank, so the test does not depend on whether the exchange
    // keeps the row numbers.
    const uint32_t n1 = liens.RelationDuResponsableLegal(Eleve, 1);
    const uint32_t n2 = liens.RelationDuResponsableLegal(Eleve, 2);
    EXPECT_EQ(Ligne(n1).NumeroResponsable, r2);
    EXPECT_TRUE(Ligne(n1).DestinataireInfosRencontre); // every other field kept
    // The second guardian was created without report cards and still has none at rank 1: an
    // exchange moves the rank and does not apply the defaults of creation.
    EXPECT_FALSE(Ligne(n1).DestinataireBulletin);
    EXPECT_EQ(Ligne(n2).NumeroResponsable, r1);
    EXPECT_EQ(liens.RelationsDEleve(Eleve).size(), 2);

    // The same rank twice: refused before any change.
    EXPECT_THROW(S.PermuterResponsablesLegaux(Eleve, 1, 1), EArgumentInvalide);
    EXPECT_TRUE(liens.Existe(n1));

    // Only a rank-1 guardian: nothing changes; only a rank-2 one: it becomes rank 1.
    const uint32_t seul = Base->CreerEleve(u"Seul"_s);
    const uint32_t s1 = Lien(r1, 1, seul);
    S.PermuterResponsablesLegaux(seul, 1, 2);
    EXPECT_TRUE(liens.Existe(s1));
    // Turns the pupil's one link into a rank-2 link, the starting point of the second half: the
    // next exchange must bring r1 back to rank 1.
    S.ModifierResponsableLegal(s1, 2);
    S.PermuterResponsablesLegaux(seul, 1, 2);
    EXPECT_EQ(Ligne(liens.RelationDuResponsableLegal(seul, 1)).NumeroResponsable, r1);

    // For Eleve this is a second exchange, which undoes the first: r2 held rank 1 and r1 returns
    // to it. The pupil seul has a single guardian at rank 1, a case that changes nothing.
    const TPtr<IResultat> res = S.PermuterResponsablesLegauxDesEleves(
        std::array{Eleve, seul}, 1, 2, OOT_ContinuerSiErreurRetourSucces);
    EXPECT_EQ(Ligne(liens.RelationDuResponsableLegal(Eleve, 1)).NumeroResponsable, r1);
}

TEST_F(ServiceRelationEleveResponsable, DernierLienEmporteLeCAS) {
    const uint32_t r = Responsable(u"Martin"_s);
    Services.Responsables->ModifierLoginCAS(r, TypeLoginChiffre::Create(u"cas"_s));
    // The credential number is noted now because the guardian's field becomes 0 once the
    // credential is gone.
    const uint32_t cas = Base->XiResponsable->GetExistant(r).NumeroAuthentifiantCAS;
    const uint32_t autre = Base->CreerEleve(u"Autre"_s);
    const uint32_t l1 = Lien(r, 1), l2 = Lien(r, 1, autre);

    // Linked to two pupils: the credential stays.
    S.Supprimer(l1, true);
    EXPECT_TRUE(Base->XiAuthentifiant->Existe(cas));
    // This was the guardian's last link. The credential is deleted and the field cleared, but the
    // guardian's own row remains.
    S.Supprimer(l2, true);
    EXPECT_EQ(Base->XiResponsable->GetExistant(r).NumeroAuthentifiantCAS, 0u);
    EXPECT_FALSE(Base->XiAuthentifiant->Existe(cas));
}

TEST_F(ServiceRelationEleveResponsable, AccesEspaceParentsSelonLAdresse) {
    const uint32_t r1 = Responsable(u"Un"_s, u"1 rue Basse"_s);
    // Differs from r1's address by case alone, which must count as the same address.
    const uint32_t meme = Responsable(u"Deux"_s, u"1 RUE basse"_s);
    const uint32_t ailleurs = Responsable(u"Trois"_s, u"9 rue Haute"_s);
    const uint32_t autre = Base->CreerEleve(u"Autre"_s);
    // Eleve has r1 and meme at one address, plus a rank-0 guardian; autre has r1 and ailleurs at
    // two addresses. So r1 takes part in both situations, and the comparison has to be made pupil
    // by pupil.
    const uint32_t l1 = Lien(r1, 1), l2 = Lien(meme, 2), l3 = Lien(r1, 1, autre),
                   l4 = Lien(ailleurs, 2, autre), l0 = Lien(Responsable(u"Zero"_s), 0);
    // A rank-0 link is created without access. Granting it by hand makes the later false an effect
    // of the reset.
    S.ModifierAccesEspaceParents(l0, true);
    S.ReinitialiserAccesEspaceParents(true);
    EXPECT_TRUE(Ligne(l1).AccesEspaceParents);
    EXPECT_FALSE(Ligne(l2).AccesEspaceParents); // one account for the same address
    EXPECT_TRUE(Ligne(l3).AccesEspaceParents);
    EXPECT_TRUE(Ligne(l4).AccesEspaceParents);
    EXPECT_FALSE(Ligne(l0).AccesEspaceParents);
    S.ReinitialiserAccesEspaceParents(false);
    // With false the shared address no longer matters, and the second guardian gets the access
    // back.
    EXPECT_TRUE(Ligne(l2).AccesEspaceParents);
}

TEST_F(ServiceRelationEleveResponsable, DestinatairesSelonLeRangEtLAdresse) {
    // One pupil per case: a legal guardian 1 at "1 rue de l'Église" (paper mail refused), and
    // the case's link. Every flag starts opposite to what the case expects.
    struct Cas {
        uint32_t Rang;
        const char16_t *Adresse; // of the case's guardian
        bool Separes;            // the pupil's guardians received apart
        bool Bulletin, Rencontre;
    };
    // At another address a rank-2 guardian receives everything. At the same address the report
    // cards stop, and meeting notices remain if the guardians are received apart, as in the second
    // case; in the third, both stop. In the last case the guardian is the pupil's rank 1 and
    // receives everything.
    const Cas cas[] = {
        {2, u"9 rue Haute", false, true, true},
        {2, u" 1 RUE DE L'EGLISE", true, false, true}, // case, accents and blanks ignored
        {2, u"1 rue de l'Eglise", false, false, false},
        {1, u"9 rue Haute", false, true, true},
    };
    int i = 0;
    for (const Cas &c : cas) {
        SCOPED_TRACE(i);
        // The trace above shows i before this increment, so the trace 0 belongs to the pupil
        // Eleve1.
        const uint32_t eleve = Base->CreerEleve(u"Eleve%1"_s.arg(++i));
        TypeEleve e = Base->XiEleve->GetExistant(eleve);
        e.RencontresSepareesDesResponsables = c.Separes;
        Base->XiEleve->Modifier(eleve, e);
        const uint32_t r = Responsable(u"Cas%1"_s.arg(i), QString::fromUtf16(c.Adresse));
        // A rank-1 case gets no companion: its own guardian already takes that rank.
        if (c.Rang == 2) Lien(Responsable(u"Premier%1"_s.arg(i), u"1 rue de l'Église"_s), 1, eleve);
        // Paper mail starts refused, so that an authorisation found at the end comes from the
        // reset.
        Services.Responsables->ModifierAutorisationCourrierPapier(r, false);
        const uint32_t l = Lien(r, c.Rang, eleve);
        S.ModifierDestinataireBulletin(l, !c.Bulletin);
        S.ModifierDestinataireInfosEleve(l, !c.Bulletin);
        S.ModifierDestinataireInfosRencontre(l, !c.Rencontre);
        S.ModifierDestinataireInfosProfesseur(l, true);
        // General information is kept on the guardian's row and not on the link, so it is set and
        // read there. It is expected to follow the report cards.
        Services.Responsables->ModifierDestinataireInfosGenerales(r, !c.Bulletin);

        S.ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsablesDEleves(
            std::array{eleve});
        const TypeRelationEleveResponsable apres = Ligne(l);
        EXPECT_EQ(apres.DestinataireBulletin, c.Bulletin);
        EXPECT_EQ(apres.DestinataireInfosEleve, c.Bulletin);
        EXPECT_EQ(apres.DestinataireInfosRencontre, c.Rencontre);
        EXPECT_TRUE(apres.DestinataireInfosProfesseur); // never touched
        EXPECT_EQ(Base->XiResponsable->GetExistant(r).DestinataireInfosGenerales, c.Bulletin);
        // One kind of mail is enough to authorise paper: the second case has no report cards but
        // has meeting notices, hence true; the third has neither, hence false.
        EXPECT_EQ(Base->XiResponsable->GetCourrierPapierAutorise(r), c.Bulletin || c.Rencontre);
    }
}

TEST_F(ServiceRelationEleveResponsable, DestinatairesSelectionVideNeChangeRien) {
    const uint32_t r1 = Responsable(u"Un"_s, u"1 rue Basse"_s);
    const uint32_t r2 = Responsable(u"Deux"_s, u"1 rue Basse"_s);
    const uint32_t r0 = Responsable(u"Zero"_s);
    const uint32_t sansLien = Responsable(u"Seul"_s);
    Lien(r1, 1);
    const uint32_t l2 = Lien(r2, 2);
    Lien(r0, 0);
    // Report cards are given by hand to a rank-2 guardian who lives at the rank-1 address. A reset
    // that reached this link would take them away, which makes it a good witness.
    S.ModifierDestinataireBulletin(l2, true);
    S.ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsables(
        std::array{sansLien});
    // An empty list of pupils selects nobody and must not be read as the whole base. The call
    // before it is similar: its guardian exists but has no link.
    S.ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsablesDEleves({});
    EXPECT_TRUE(Ligne(l2).DestinataireBulletin);
    EXPECT_TRUE(Base->XiResponsable->GetExistant(r0).DestinataireInfosGenerales);

    // The whole base: the rank-2 link at the same address loses the report cards, and a
    // guardian with only a rank-0 link the general information.
    S.ReinitialiserDestinatairesBulletinRencontresEtInfosEleve();
    EXPECT_FALSE(Ligne(l2).DestinataireBulletin);
    EXPECT_FALSE(Base->XiResponsable->GetExistant(r0).DestinataireInfosGenerales);
    // The rank-1 guardian keeps the general information, so the whole-base reset does not simply
    // clear it for everyone.
    EXPECT_TRUE(Base->XiResponsable->GetExistant(r1).DestinataireInfosGenerales);
}
