/*
 * Checks the contacts of companies, among them internship supervisors and the head of the company.
 * A contact must belong to an existing company, and within that company the surname and first
 * names together are unique. The tests build rows with Ligne, adjust them and store them with
 * Creer. They then look contacts up by exact or loosened name, search for the head, and read
 * postal details that fall back to defaults when the contact is missing.
 */
#include "school/familles/MaitreDeStage.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/familles/Entreprise.h"
#include "school/lieux/Coordonnees.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Members are initialised in order: Base comes first, and the calls that create A and B go through
// it.
struct TMaitresDeStageEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiMaitreDeStage &M = *Base->XiMaitreDeStage;
    uint32_t Local = Base->CreerAuthentifiant(u"local"_s);
    uint32_t ENT = Base->CreerAuthentifiant(u"ent"_s);
    uint32_t Entreprise(const QString &ARaisonSociale) {
        TypeEntreprise r;
        Base->XiEntreprise->ValeursParDefautDe(r);
        r.RaisonSociale = ARaisonSociale;
        return Base->XiEntreprise->Creer(r);
    }
    uint32_t A = Entreprise(u"A"_s), B = Entreprise(u"B"_s);
    // Returns a row that is not yet stored; the two authenticators are the same for each contact,
    // so they do not tell rows apart.
    TypeMaitreDeStage Ligne(uint32_t AEntreprise, const QString &ANom,
                            const QString &APrenoms = u"Luc"_s) const {
        TypeMaitreDeStage r;
        M.ValeursParDefautDe(r);
        r.NumeroEntreprise = AEntreprise;
        r.Nom = ANom;
        r.Prenoms = APrenoms;
        r.NumeroAuthentifiant = Local;
        r.NumeroAuthentifiantENT = ENT;
        return r;
    }
};
} // namespace

TEST_F(TMaitresDeStageEssai, NouvelleLigneEtReferences) {
    TypeMaitreDeStage r = Ligne(0, u"Petit"_s);
    EXPECT_TRUE(r.DestinataireBulletin && r.DestinataireLettre && r.EstExtrait);
    // A new contact is neither supervisor nor head until a test sets the flag.
    EXPECT_FALSE(r.EstMaitreDeStage || r.EstResponsableEntreprise);
    // A contact belongs to a company.
    EXPECT_THROW(M.Creer(r), EExceptionReferencementInvalide);
    r.NumeroEntreprise = A;
    const uint32_t n = M.Creer(r);
    EXPECT_EQ(M.GetNumeroEntreprise(n), A);
    EXPECT_EQ(M.GetNumeroEntreprise(99), 0u);
    // Contact n belongs to company A, which blocks its deletion.
    EXPECT_THROW(Base->XiEntreprise->Supprimer(TCardinalDynArray{A}),
                 EExceptionReferencementArticleSurSuppression);
}

TEST_F(TMaitresDeStageEssai, NomsUniquesParEntreprise) {
    const uint32_t a = M.Creer(Ligne(A, u"Hélie"_s));
    // The same person's name is accepted in another company, because the company is part of the
    // key.
    const uint32_t b = M.Creer(Ligne(B, u"Hélie"_s));
    EXPECT_NE(b, 0u);
    EXPECT_THROW(M.Creer(Ligne(A, u"Hélie"_s)), EExceptionCreationImpossible);
    EXPECT_EQ(M.NumeroDeEntrepriseNomPrenoms(B, u"Hélie"_s, u"Luc"_s), b);
    // The exact search respects accents, so "Helie" does not find "Hélie".
    EXPECT_EQ(M.NumeroDeEntrepriseNomPrenoms(A, u"Helie"_s, u"Luc"_s), 0u);
    // This variant ignores case, and its last argument decides whether accents are ignored too:
    // "HELIE" finds "Hélie" only with true.
    EXPECT_EQ(M.NumeroDeEntrepriseNomPrenomsSansCasse(A, u"HELIE"_s, u"luc"_s, false), 0u);
    EXPECT_EQ(M.NumeroDeEntrepriseNomPrenomsSansCasse(A, u"HELIE"_s, u"luc"_s, true), a);
}

// The head is found among supervisors and others alike, the others walked first.
TEST_F(TMaitresDeStageEssai, ResponsableEntreprise) {
    TypeMaitreDeStage trouve{};
    TypeMaitreDeStage maitre = Ligne(A, u"Maître"_s);
    // This contact is both supervisor and head, so finding it shows that the search does not stop
    // at the others.
    maitre.EstMaitreDeStage = true;
    maitre.EstResponsableEntreprise = true;
    const uint32_t m = M.Creer(maitre);
    const uint32_t autre = M.Creer(Ligne(A, u"Autre"_s));
    EXPECT_EQ(M.MaitresDeStageDeEntreprise(A), TableauCardinal({autre, m}));
    ASSERT_TRUE(M.TrouverResponsableEntreprise(A, trouve));
    EXPECT_EQ(trouve.Nom, u"Maître"_s);
    TypeMaitreDeStage chef = Ligne(A, u"Chef"_s);
    chef.EstResponsableEntreprise = true;
    M.Creer(chef);
    ASSERT_TRUE(M.TrouverResponsableEntreprise(A, trouve));
    // Both contacts are now heads. "Chef" is not a supervisor and so is met before "Maître",
    // although it was created later.
    EXPECT_EQ(trouve.Nom, u"Chef"_s);
    M.Creer(Ligne(B, u"Seul"_s));
    // Company B has a contact, but none flagged as head, so there is no fallback to the one
    // available.
    EXPECT_FALSE(M.TrouverResponsableEntreprise(B, trouve));
    EXPECT_FALSE(M.TrouverResponsableEntreprise(0, trouve));
}

TEST_F(TMaitresDeStageEssai, Coordonnees) {
    TypeMaitreDeStage r = Ligne(A, u"Petit"_s);
    TypeCoordonnees c;
    Base->XiCoordonnees->ValeursParDefautDe(c);
    c.EmailAutorise = true;
    r.NumeroCoordonnees = Base->XiCoordonnees->Creer(c);
    const uint32_t n = M.Creer(r);
    EXPECT_TRUE(M.GetEmailAutorise(n));
    EXPECT_FALSE(M.GetEmailAutorise(99));
    // A missing contact returns default coordinates, where paper mail is allowed, whereas the
    // e-mail check above gives false.
    EXPECT_TRUE(M.GetCoordonnees(99).CourrierPapierAutorise);
}
