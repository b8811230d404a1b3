/*
 * Exercises the class verifier on a small test base: how it reports and repairs class names,
 * preferential calendars and period links. The fixture builds the base, and AvecServices registers
 * one fake object under two service identifiers, so that a correction asked of a service is
 * written into the tables and can be read back. A test creates faulty rows, runs Verifier(false)
 * for the report or Verifier(true) to correct as well, then looks at the text, the tables and the
 * noted calls. AvecServices has to come before a correction that goes through those services.
 */
#include "verify/classes/VerificateurClasse.h"

#include "school/BaseEcoleEssai.h"
#include "verify/VerificationEssai.h"

#include "verify/contrats/ServiceClasseVerifie.h"
#include "verify/contrats/ServiceRelationPeriodeNotationClasse.h"

#include "school/classes/Calendrier.h"
#include "school/classes/Classe.h"
#include "school/classes/Niveau.h"
#include "school/conseils/RelationPeriodeNotationClasse.h"
#include "school/familles/ClasseHistorique.h"
#include "school/notation/PeriodeNotation.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The class service and the period links on the tables, each call noted.
class TFauxServicesClasse : public TObjetInterfacable,
                            public IServiceClasseVerifie,
                            public IServiceRelationPeriodeNotationClasse {
    TAV_INTERFACES(TFauxServicesClasse, TObjetInterfacable, IServiceClasseVerifie,
                   IServiceRelationPeriodeNotationClasse)
public:
    explicit TFauxServicesClasse(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    QStringList Appels;

    void AffecterContraintesInitiales(uint32_t) override { Appels.append(u"Contraintes"_s); }
    // Copies the row, changes its name and writes it back, so a later pass of the verifier meets
    // the corrected name.
    void ModifierNom(uint32_t AClasse, const QString &ANom) override {
        Appels.append(u"ModifierNom "_s + ANom);
        TypeClasse c = FBase.XiClasse->GetExistant(AClasse);
        c.Nom = ANom;
        FBase.XiClasse->Modifier(AClasse, c);
    }
    void Supprimer(uint32_t AClasse) override {
        Appels.append(u"Supprimer %1"_s.arg(AClasse));
        FBase.XiClasse->SupprimerNumeros(TCardinalDynArray{AClasse});
    }
    // Starts from the table's default row and fills in the two numbers. The call leaves no trace
    // in Appels; a test sees it through the links themselves.
    void Creer(uint32_t APeriode, uint32_t AClasse, uint32_t &ANumeroCree) override {
        TypeRelationPeriodeNotationClasse r = FBase.XiRelationPeriodeNotationClasse->Defaut();
        r.NumeroClasse = AClasse;
        r.NumeroPeriodeNotation = APeriode;
        ANumeroCree = FBase.XiRelationPeriodeNotationClasse->Creer(r);
    }
    void ModifierDateClotureVS(uint32_t, double) override {}
    void ModifierDateNoteCloture(uint32_t, double) override {}
    void ModifierDateAppCloture(uint32_t, double) override {}
    void ModifierDateBulletin(uint32_t, double) override {}
    void ModifierDatePublicationBulletinCompetence(uint32_t, double) override {}
    void ModifierDateReleve(uint32_t, double) override {}
    void ControleValiditeDatesCloturesEtPublications(uint32_t) override {}

private:
    TBaseViVur &FBase;
};

struct VerificateurClasse : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    // Unset until AvecServices runs; a test that reads Services->Appels must call that first.
    TPtr<TFauxServicesClasse> Services;

    void AvecServices() {
        Services = Creer<TFauxServicesClasse>(*Base);
        auto &d = Base->DictionnaireExtensions();
        // One object answers for both identifiers: each entry is cast to its own interface first,
        // and both share the same Appels.
        d.AjouterExtension(IServiceClasseVerifie::IID,
                           TPtr<IInterface>(static_cast<IServiceClasseVerifie *>(Services.get())));
        d.AjouterExtension(
            IServiceRelationPeriodeNotationClasse::IID,
            TPtr<IInterface>(static_cast<IServiceRelationPeriodeNotationClasse *>(Services.get())));
    }
    // The reserved class is linked to the periods as the classes are.
    void SetUp() override { Lier(Base->XiClasse->ClasseReservee()); }
    // Adds one link per period without looking for existing ones, so a second call for the same
    // class would ask for duplicates.
    void Lier(uint32_t c) {
        for (const uint32_t p : Base->XiPeriodeNotation->TousLesNumeros()) {
            TypeRelationPeriodeNotationClasse r = Base->XiRelationPeriodeNotationClasse->Defaut();
            r.NumeroClasse = c;
            r.NumeroPeriodeNotation = p;
            Base->XiRelationPeriodeNotationClasse->Creer(r);
        }
    }
    // Links the new class at once, so that the check for missing period links stays silent and a
    // test on names can expect an empty report.
    uint32_t Classe(const QString &ANom) {
        const uint32_t c = Base->CreerClasse(ANom);
        Lier(c);
        return c;
    }
    QString Nom(uint32_t AClasse) const { return Base->XiClasse->GetExistant(AClasse).Nom; }
    QString Verifier(bool ACorriger) {
        return VerifierTable<TVerificateurClasse>(*Base, Base->XiClasse, ACorriger);
    }
};

// Trimmed, " 4A" meets the existing 4A and becomes 4A_1, while "5B  " meets no other class and
// just loses its blanks.
TEST_F(VerificateurClasse, UnNomAvecBlancsPrendLePremierSuffixeLibre) {
    AvecServices();
    Classe(u"4A"_s);
    const uint32_t premier = Classe(u" 4A"_s);
    EXPECT_TRUE(
        Verifier(false).contains(u"La classe numéro %1 existe déjà sans espace"_s.arg(premier)));
    const uint32_t seul = Classe(u"5B  "_s);
    EXPECT_TRUE(Verifier(false).contains(
        u"Le nom de la classe numéro %1 contient des espaces"_s.arg(seul)));
    const QString texte = Verifier(true);
    EXPECT_TRUE(
        texte.contains(u"Correction Nom pour la classe numéro "_s + QString::number(premier)));
    EXPECT_EQ(Nom(premier), u"4A_1"_s);
    EXPECT_EQ(Nom(seul), u"5B"_s);
    // The next one takes "_2" on the trimmed name, not "_1_2".
    const uint32_t second = Classe(u"4A\t"_s);
    Verifier(true);
    EXPECT_EQ(Nom(second), u"4A_2"_s);
    EXPECT_TRUE(Verifier(true).isEmpty());
}

TEST_F(VerificateurClasse, SansNomLibreLaClasseEstSupprimee) {
    AvecServices();
    Classe(u"4A"_s);
    // Takes 4A_1 to 4A_98. The search for a suffix gives up there, so the class with the blank is
    // deleted and not renamed 4A_99.
    for (int k = 1; k < 99; ++k) Classe(u"4A_%1"_s.arg(k));
    const uint32_t c = Classe(u"4A "_s);
    EXPECT_TRUE(
        Verifier(true).contains(u"Suppression de la Classe numéro "_s + QString::number(c)));
    EXPECT_FALSE(Base->XiClasse->Existe(c));
}

TEST_F(VerificateurClasse, LeCalendrierPreferentielEstLePremierParRang) {
    const uint32_t c = Classe(u"4A"_s);
    const QString t = Verifier(true);
    EXPECT_TRUE(t.isEmpty()) << t.toStdString();
    // K2 is created first but carries 2, K1 comes second with 1, so a choice by creation order
    // would pick the wrong calendar.
    const uint32_t deuxieme =
        Base->XiCalendrier->Creer(TypeCalendrier{0, u"K2"_s, Personnalise, 2});
    const uint32_t premier = Base->XiCalendrier->Creer(TypeCalendrier{0, u"K1"_s, Personnalise, 1});
    // The class was created before the calendars, so its preferential number is still 0.
    EXPECT_TRUE(Verifier(false).contains(
        u"NumeroCalendrier incorrect pour la classe %1 (calendrier 0)"_s.arg(c)));
    TPtr<IErreur> resultat;
    TVerificateurClasse::VerifierCalendrierPreferentielDeClasse(*Base, resultat);
    EXPECT_EQ(Base->XiClasse->GetExistant(c).NumeroCalendrierPreferentiel, premier);
    EXPECT_NE(premier, deuxieme);
    EXPECT_TRUE(Verifier(true).isEmpty());
}

TEST_F(VerificateurClasse, UnNomDeLHistoriqueEstSignaleSansFin) {
    AvecServices();
    const uint32_t c = Classe(u"3C"_s);
    const uint32_t niveau = Base->XiNiveau->TousLesNumeros().value(0);
    Base->XiClasseHistorique->Creer(TypeClasseHistorique{0, u"3C"_s, niveau});
    // Two correcting passes give the same message: the clash with the history is reported but not
    // repaired, as the unchanged name and the empty Appels confirm.
    for (int fois = 0; fois < 2; ++fois)
        EXPECT_TRUE(Verifier(true).contains(u"Erreur doublon sur le nom classe historique/classe"));
    EXPECT_EQ(Nom(c), u"3C"_s);
    EXPECT_TRUE(Services->Appels.isEmpty());
}

TEST_F(VerificateurClasse, LesLiensManquantsAuxPeriodesSontCrees) {
    AvecServices();
    // Made through the base and not through Classe, which would have created the links that must
    // be missing here.
    const uint32_t c = Base->CreerClasse(u"6F"_s);
    const int32_t periodes = int32_t(Base->XiPeriodeNotation->TousLesNumeros().size());
    // With no period nothing could be missing, and the checks below would prove nothing.
    ASSERT_GT(periodes, 0);
    const QString texte = Verifier(true);
    EXPECT_TRUE(texte.contains(
        u"RelationPeriodeNotationClasse manquante pour la classe %1 sur %2 période(s))"_s.arg(c)
            .arg(periodes)))
        << texte.toStdString();
    EXPECT_TRUE(texte.contains(u"Complétion des périodes pour la classe "_s + QString::number(c)));
    EXPECT_EQ(Base->XiRelationPeriodeNotationClasse->RelationsDeLaClasse(c).size(), periodes);
}

} // namespace
