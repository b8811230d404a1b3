/*
 * Exercises how the verification driver repairs a faulty article: by modifying it, by deleting it,
 * or by deleting it when the modification is refused or does not heal. Small verifiers share one
 * label test and differ only in the correction base class they derive from. Verifier binds one to
 * the base, runs it with correction on, and tells whether the subject survived; the test count and
 * the report show which path was taken.
 */
#include "calc/analyse/VerificationArticleVuz.h"

#include "calc/EcoleCalculEssai.h"

#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include <gtest/gtest.h>

namespace {

// A subject is faulty while its label begins with "X".
template <class B> class TVerificationLibelle : public B {
public:
    void Tester(TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &) override {
        ++Tests;
        if (this->BaseViVur()->XiMatiere->GetExistant(ANumero).Libelle.startsWith(u'X'))
            this->GenerationErreurStandard(AErreur, QStringLiteral("libellé"), ANumero);
    }
    // Stays at 1 when the article is deleted at once and reaches 2 when a modification is followed
    // by a new test.
    int Tests = 0;
};

// Repairs with ALibelle.
class TVerificationModification
    : public TVerificationLibelle<TVerificationArticleVuzCorrectionModification> {
public:
    QString Libelle;

protected:
    void CorrigerArticle(void *ARecord) override {
        // The record arrives untyped; the cast holds because Verifier initialises the verifier
        // with XiMatiere, whose records are subjects.
        static_cast<TypeMatiere *>(ARecord)->Libelle = Libelle;
    }
};

class TVerificationRefusee
    : public TVerificationLibelle<TVerificationArticleVuzCorrectionModificationAvecNumero> {
protected:
    // Returning false refuses the modification, so the article is deleted without a second test.
    bool CorrigerArticleNumero(void *, uint32_t) override { return false; }
};

class TVerificationSuppression
    : public TVerificationLibelle<TVerificationArticleVuzCorrectionSuppression> {};

struct VerificationArticleVuz : TEcoleCalculEssai {
    QString Rapport;
    // Returns true if the subject still exists afterwards, false if the correction deleted it.
    template <class V> bool Verifier(V &AVerification, uint32_t ANumero) {
        AVerification.Init(Base.get(), Base->XiMatiere);
        const auto options = Creer<TOptionsVerificationArticle>(cVerifCorriger);
        TVerificationArticles::VerifierLArticleNumero(AVerification, ANumero, *options, Rapport);
        return Base->XiMatiere->Existe(ANumero);
    }
};

TEST_F(VerificationArticleVuz, UneModificationQuiGueritGardeLArticle) {
    const uint32_t m = Matiere(QStringLiteral("XA"));
    const auto v = Creer<TVerificationModification>();
    v->Libelle = QStringLiteral("Anglais");
    // The base is null until Init, which Verifier calls, so the label test can't run before it.
    EXPECT_EQ(v->BaseViVur(), nullptr);
    EXPECT_TRUE(Verifier(*v, m));
    EXPECT_EQ(v->BaseViVur(), Base.get());
    EXPECT_EQ(Base->XiMatiere->GetExistant(m).Libelle, QStringLiteral("Anglais"));
    // Tested once more after the repair.
    EXPECT_EQ(v->Tests, 2);
    EXPECT_TRUE(Rapport.contains(QStringLiteral("Modification article effectuée")));
}

TEST_F(VerificationArticleVuz, UneModificationSansEffetSupprimeAuSecondEssai) {
    const uint32_t m = Matiere(QStringLiteral("XA"));
    const auto v = Creer<TVerificationModification>();
    // The new label still begins with X, so the second test fails too; the subject is then deleted
    // rather than modified again, and the report holds both actions.
    v->Libelle = QStringLiteral("XB");
    EXPECT_FALSE(Verifier(*v, m));
    EXPECT_EQ(v->Tests, 2);
    EXPECT_TRUE(Rapport.contains(QStringLiteral("Modification article effectuée")));
    EXPECT_TRUE(Rapport.contains(QStringLiteral("Suppression article effectuée")));
}

TEST_F(VerificationArticleVuz, UnRefusOuUneSuppressionSupprimentAussitot) {
    const uint32_t a = Matiere(QStringLiteral("XA"));
    const uint32_t b = Matiere(QStringLiteral("XB"));
    const uint32_t sain = Matiere(QStringLiteral("Maths"));
    const auto refus = Creer<TVerificationRefusee>();
    EXPECT_FALSE(Verifier(*refus, a));
    EXPECT_EQ(refus->Tests, 1);
    EXPECT_TRUE(Rapport.contains(QStringLiteral("Suppression article effectuée")));
    // Checked before the next Verifier call, since Rapport belongs to the fixture and is handed to
    // every run.
    EXPECT_FALSE(Rapport.contains(QStringLiteral("Modification article effectuée")))
        << Rapport.toStdString();
    const auto suppression = Creer<TVerificationSuppression>();
    EXPECT_FALSE(Verifier(*suppression, b));
    EXPECT_EQ(suppression->Tests, 1);
    // A sound subject goes through the deleting verifier untouched: deletion needs a reported
    // error.
    EXPECT_TRUE(Verifier(*suppression, sain));
}

} // namespace
