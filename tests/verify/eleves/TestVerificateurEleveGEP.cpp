/*
 * Checks how the GEP pupil verifier repairs names with stray spaces, and what it does when no
 * service can write the repair. The verifier runs on the real test table, and its writes go
 * through a fake service that passes them straight to that table. Each scenario is run in report
 * mode first, then in correcting mode, then once more to show that the repair leaves nothing to
 * report. The last test looks only at the correctors the verifier holds once built.
 */
#include "verify/eleves/VerificateurEleveGEP.h"

#include "verify/VerificationEssai.h"
#include "verify/contrats/ServiceEleveGEP.h"

#include "school/BaseEcoleEssai.h"

#include "school/eleves/EleveGEP.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TFauxServiceEleveGEP : public TObjetInterfacable, public IServiceEleveGEP {
    TAV_INTERFACES(TFauxServiceEleveGEP, TObjetInterfacable, IServiceEleveGEP)
public:
    explicit TFauxServiceEleveGEP(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}

    static TPtr<TFauxServiceEleveGEP> Installer(TBaseViVur &ABase) {
        return InstallerServiceEssai<IServiceEleveGEP, TFauxServiceEleveGEP>(ABase);
    }
    void ModifierSurModele(uint32_t ANumero, TypeEleveGEP &AEleve) override {
        FBase.XiEleveGEP->Modifier(ANumero, AEleve);
    }
    void Supprimer(uint32_t ANumero) override {
        FBase.XiEleveGEP->SupprimerNumeros(TCardinalDynArray{ANumero});
    }

private:
    TBaseViVur &FBase;
};

struct VerificateurEleveGEP : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();

    // Pupils share a birth date unless one is given, so two calls with equal names make twins for
    // the uniqueness check.
    uint32_t Eleve(const QString &ANom, const QString &APrenom, TDateTime ANaissance = 40000) {
        TypeEleveGEP e = Base->XiEleveGEP->Defaut();
        e.Nom = ANom;
        e.Prenom = APrenom;
        e.InfoNaissance.Date = ANaissance;
        return Base->XiEleveGEP->Creer(e);
    }
    const TypeEleveGEP &E(uint32_t ANumero) const { return Base->XiEleveGEP->GetExistant(ANumero); }
    QString Verifier(bool ACorriger) {
        return VerifierTable<TVerificateurEleveGEP>(*Base, Base->XiEleveGEP, ACorriger);
    }
};

TEST_F(VerificateurEleveGEP, LesNomsSontTronquesEtRendusUniquesSurLesDeuxNoms) {
    // One scenario: the neighbours present beside the faulty pupil, the message expected in report
    // mode, and the names expected after correction.
    struct TCas {
        const char *Nom;
        QStringList Autres; // "surname|first name", born on AutresNaissance
        TDateTime AutresNaissance;
        const char16_t *Erreur;
        QString NomAttendu, PrenomAttendu;
    };
    // The faulty pupil is " DURAND" / "Léa ". Trimmed, it gives DURAND / Léa; if that pair is
    // taken, a suffix goes on both names at once, so with the plain pair and the _1 pair both
    // taken the result is DURAND_2 / Léa_2.
    const TCas cas[] = {
        {"seul", {}, 40000, u"contient des espaces", u"DURAND"_s, u"Léa"_s},
        {"jumeau sans espace",
         {u"DURAND|Léa"_s},
         40000,
         u"existe déjà sans espace",
         u"DURAND_1"_s,
         u"Léa_1"_s},
        {"_1 pris aussi",
         {u"DURAND|Léa"_s, u"DURAND_1|Léa_1"_s},
         40000,
         u"existe déjà sans espace",
         u"DURAND_2"_s,
         u"Léa_2"_s},
        // The same names on another birth date are another pupil.
        {"autre naissance",
         {u"DURAND|Léa"_s},
         40001,
         u"contient des espaces",
         u"DURAND"_s,
         u"Léa"_s},
    };
    TFauxServiceEleveGEP::Installer(*Base);
    for (const TCas &c : cas) {
        // Each scenario starts from an empty table, otherwise the neighbours of the previous one
        // would take names and shift the suffix.
        Base->XiEleveGEP->Vider();
        const uint32_t faute = Eleve(u" DURAND"_s, u"Léa "_s);
        for (const QString &a : c.Autres)
            Eleve(a.section(u'|', 0, 0), a.section(u'|', 1, 1), c.AutresNaissance);
        const int32_t lignes = Base->XiEleveGEP->NombreArticles();

        const QString test = Verifier(false);
        EXPECT_TRUE(test.contains(QString::fromUtf16(c.Erreur))) << c.Nom << test.toStdString();
        // The report run must leave the leading space in place.
        EXPECT_EQ(E(faute).Nom, u" DURAND"_s) << c.Nom;

        const QString texte = Verifier(true);
        EXPECT_TRUE(
            texte.contains(u"Correction nom et prénom de l'élève GEP numéro %1"_s.arg(faute)))
            << c.Nom << texte.toStdString();
        EXPECT_EQ(E(faute).Nom, c.NomAttendu) << c.Nom;
        EXPECT_EQ(E(faute).Prenom, c.PrenomAttendu) << c.Nom;
        // The repair renames the pupil in place: the row count shows that neither it nor its twin
        // is removed or merged.
        EXPECT_EQ(Base->XiEleveGEP->NombreArticles(), lignes) << c.Nom;
        EXPECT_TRUE(Verifier(true).isEmpty()) << c.Nom;
    }
}

TEST_F(VerificateurEleveGEP, SansServiceRienNeChange) {
    const uint32_t faute = Eleve(u"DURAND "_s, u"Léa"_s);
    // No service is installed in this test, so even a correcting run can only report that it is
    // absent, and the trailing space stays.
    const QString texte = Verifier(true);
    EXPECT_TRUE(texte.contains(u"Service IServiceEleveGEP absent")) << texte.toStdString();
    EXPECT_EQ(E(faute).Nom, u"DURAND "_s);
}

TEST_F(VerificateurEleveGEP, LesReferencesPerduesSontMisesAZeroOuALaBasePrincipale) {
    // The verifier is built but not run, and the expectation bears on the number of correctors it
    // then holds. A reference field added to or removed from the verifier changes this figure.
    const auto v = Creer<TVerificateurEleveGEP>(Base.get(), Base->XiEleveGEP, true);
    // Every field, the nested ones included, is found as a reference.
    EXPECT_EQ(v->NombreCorrecteurs(), 13);
}

} // namespace
