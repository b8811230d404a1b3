/*
 * History rows are built in inconsistent father and son states, then the verifier is run to report
 * or repair them. The fixture creates rows for one pupil, ties them through Pere, and reads the
 * table again after each run. Repairs go through a fake service that writes to the same table and
 * notes its calls, so a test that expects a repair must install it first. The repair tests end
 * with another correcting run that must stay silent, which shows that the repaired state is
 * stable.
 */
#include "verify/familles/VerificateurHistorique.h"

#include "verify/VerificationEssai.h"
#include "verify/contrats/ServiceHistoriqueVerifie.h"

#include "school/BaseEcoleEssai.h"

#include "school/cours/Matiere.h"
#include "school/familles/EvaluationHistorique.h"
#include "school/familles/Historique.h"

#include "data/verification/ErreursVerification.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The history service as the table would take it, each call noted.
class TFauxServiceHistorique : public TObjetInterfacable, public IServiceHistoriqueVerifie {
    TAV_INTERFACES(TFauxServiceHistorique, TObjetInterfacable, IServiceHistoriqueVerifie)
public:
    explicit TFauxServiceHistorique(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}

    QStringList Appels;

    static TPtr<TFauxServiceHistorique> Installer(TBaseViVur &ABase) {
        return InstallerServiceEssai<IServiceHistoriqueVerifie, TFauxServiceHistorique>(ABase);
    }
    void Modifier(uint32_t ANumero, TypeHistorique &AHistorique) override {
        Appels.append(u"Modifier %1"_s.arg(ANumero));
        FBase.XiHistorique->Modifier(ANumero, AHistorique);
    }
    // AIdentPere is the father's Ident, not its row number. The row is copied, changed in that one
    // field and written back whole, so its other fields stay as they were.
    void ModifierIdentPere(uint32_t ANumero, uint32_t AIdentPere) override {
        Appels.append(u"ModifierIdentPere %1"_s.arg(ANumero));
        TypeHistorique h = FBase.XiHistorique->GetExistant(ANumero);
        h.IdentHistoriquePere = AIdentPere;
        FBase.XiHistorique->Modifier(ANumero, h);
    }

private:
    // Held by reference: the base must outlive the service.
    TBaseViVur &FBase;
};

struct VerificateurHistorique : ::testing::Test {
    // Declared before Eleve, whose initialiser uses it.
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    uint32_t Eleve = Base->CreerEleve(u"MARTIN"_s);

    // A row of Eleve's year 2020, its father named afterwards (Pere).
    uint32_t Ligne(bool AEstPere, TypeNote AMoyenne, uint32_t AOccurrence = 1,
                   uint32_t AMatiere = 0, uint32_t AClasse = 0) {
        TypeHistorique h = Base->XiHistorique->Defaut();
        h.Annee = 2020;
        h.GenreEleveHistorique = EH_Eleve;
        h.NumeroEleve = Eleve;
        h.EstPere = AEstPere;
        h.MoyenneEleve = AMoyenne;
        h.Occurrence = AOccurrence;
        h.NumeroMatiere = AMatiere;
        h.NumeroClasse = AClasse;
        // Rows of one key are refused: each row has a coefficient of its own.
        h.Coefficient = ++FCoefficient;
        const uint32_t n = Base->XiHistorique->Creer(h);
        // The link needs the Ident of the stored row, so it can only be set after creation. Each
        // new row therefore names itself, even with AEstPere false, and that combination is
        // already incoherent.
        Pere(n, n);
        return n;
    }
    // Both arguments are row numbers; the father's is turned into its Ident, which is what the
    // link holds. EstPere is left alone, so a test can make the flag and the link disagree.
    void Pere(uint32_t ANumero, uint32_t APere) {
        TypeHistorique h = H(ANumero);
        h.IdentHistoriquePere = H(APere).Ident;
        Base->XiHistorique->Modifier(ANumero, h);
    }
    const TypeHistorique &H(uint32_t ANumero) const {
        return Base->XiHistorique->GetExistant(ANumero);
    }
    int FCoefficient = 0;
    uint32_t Matiere(const QString &ALibelle) {
        TypeMatiere m;
        Base->XiMatiere->ValeursParDefautDe(m);
        m.Libelle = ALibelle;
        m.Code = ALibelle.left(3);
        return Base->XiMatiere->Creer(m);
    }
    QString Verifier(bool ACorriger) {
        return VerifierTable<TVerificateurHistorique>(*Base, Base->XiHistorique, ACorriger);
    }
};

TEST_F(VerificateurHistorique, DeuxLignesQuiSeNommentPereFinissentEnUnPereEtUnFils) {
    const uint32_t a = Ligne(false, 12), b = Ligne(false, 14);
    // The two rows now name each other and neither is flagged as father, so following the links
    // never reaches one.
    Pere(a, b);
    Pere(b, a);
    // A test alone changes nothing, with or without the service.
    const QString test = Verifier(false);
    EXPECT_TRUE(test.contains(u"Valeur EstPere Incohérente dans l'Historique année 2020"))
        << test.toStdString();
    EXPECT_FALSE(H(a).EstPere || H(b).EstPere);
    // Asking for a correction without the service only adds a message; the rows stay as they were.
    EXPECT_TRUE(Verifier(true).contains(u"Service IServiceHistoriqueVerifie absent"));
    EXPECT_FALSE(H(a).EstPere || H(b).EstPere);

    TFauxServiceHistorique::Installer(*Base);
    const QString texte = Verifier(true);
    EXPECT_TRUE(texte.contains(u"corrigé année 2020")) << texte.toStdString();
    // Either row may be promoted. The test finds out which one was, then requires the other to be
    // its son.
    const uint32_t pere = H(a).EstPere ? a : b, fils = pere == a ? b : a;
    EXPECT_TRUE(H(pere).EstPere);
    EXPECT_EQ(H(pere).IdentHistoriquePere, H(pere).Ident);
    EXPECT_FALSE(H(fils).EstPere);
    EXPECT_EQ(H(fils).IdentHistoriquePere, H(pere).Ident);
    EXPECT_TRUE(Verifier(true).isEmpty());
}

TEST_F(VerificateurHistorique, UneLigneIncoherenteRejointLePereDeSonGroupe) {
    const auto service = TFauxServiceHistorique::Installer(*Base);
    const uint32_t francais = Matiere(u"Français"_s), maths = Matiere(u"Mathématiques"_s);
    const uint32_t c3a = Base->CreerClasse(u"3A"_s), c3b = Base->CreerClasse(u"3B"_s);
    const uint32_t pere = Ligne(true, 10, 1, francais, c3a);
    // A non-father row with a son of its own: both go to the group's father, merged in
    // turn, the son's other subject and class clearing the father's.
    const uint32_t a = Ligne(false, 16, 1, francais, c3a);
    const uint32_t fils = Ligne(false, 4, 3, maths, c3b);
    Pere(fils, a);
    // A father row naming another row is incoherent too.
    const uint32_t autre = Ligne(true, 20);
    Pere(autre, pere);
    // Sound rows: the father, a son of it.
    const uint32_t sain = Ligne(false, 10);
    // This row already names the group's father, and its average of 10 must not be merged again.
    Pere(sain, pere);

    const QString texte = Verifier(true);
    EXPECT_TRUE(texte.contains(
        u"ajout de l'historique %1 à l'historique parent %2 année 2020"_s.arg(fils).arg(pere)))
        << texte.toStdString();
    for (const uint32_t n : {a, fils, autre, sain}) {
        EXPECT_FALSE(H(n).EstPere) << n;
        EXPECT_EQ(H(n).IdentHistoriquePere, H(pere).Ident) << n;
    }
    // a (16, weight 1) then fils (4, weight 3) into 10, then autre (20, weight 1).
    const double apresA = (16 + 10) / 2.0, apresFils = (4 * 3 + apresA) / 4.0;
    // The averages run 13, then (12 + 13) / 4 = 6.25, then (20 + 6.25) / 2 = 13.125. Each merge
    // gives the father's current average a weight of one, so another order of rows would give
    // another result.
    const double apresAutre = (20 + apresFils) / 2.0;
    EXPECT_DOUBLE_EQ(H(pere).MoyenneEleve, apresAutre);
    EXPECT_EQ(H(pere).NumeroMatiere, 0u);
    EXPECT_EQ(H(pere).NumeroClasse, 0u);
    EXPECT_FALSE(service->Appels.contains(u"ModifierIdentPere %1"_s.arg(sain)));
    EXPECT_TRUE(Verifier(true).isEmpty());
}

TEST_F(VerificateurHistorique, SansPereDansLeGroupeUneLigneQuiSeNommeLeDevient) {
    TFauxServiceHistorique::Installer(*Base);
    // Alone in its group and naming itself without the flag: there is no father to join, so the
    // row is promoted.
    const uint32_t a = Ligne(false, 12);
    EXPECT_FALSE(Verifier(false).isEmpty());
    Verifier(true);
    EXPECT_TRUE(H(a).EstPere);
    EXPECT_TRUE(Verifier(true).isEmpty());
}

TEST_F(VerificateurHistorique, LaFusionNeCompteQueLesNotesNumeriques) {
    struct TCas {
        TypeNote Fils;
        uint32_t Poids;
        TypeNote Pere;
        TypeNote Attendue;
    };
    // The son counts with its weight and the father with one: (4 * 3 + 12) / 4 = 6. A weight of 0
    // or an absent son leaves the father's 10, and an empty father takes the son's 12 as it is,
    // whatever the weight.
    const TCas cas[] = {
        {16, 1, 10, 13},         {4, 3, 12, 6},         {12, 0, 10, 10},
        {NoteAbsent, 1, 10, 10}, {12, 2, NoteVide, 12},
    };
    for (const TCas &c : cas)
        EXPECT_DOUBLE_EQ(TVerificateurEstPereHistorique::FusionMoyenne(c.Fils, c.Poids, c.Pere),
                         c.Attendue)
            << c.Fils << " " << c.Poids << " " << c.Pere;
    EXPECT_TRUE(NotesEgales(TVerificateurEstPereHistorique::FusionMoyenne(NoteAbsent, 1, NoteVide),
                            NoteVide));
}

TEST_F(VerificateurHistorique, LesVerificateursDeclarentLeursCorrecteurs) {
    // These counts pin the number of correctors each verifier declares, so adding or removing one
    // must be matched here.
    EXPECT_EQ(
        Creer<TVerificateurHistorique>(Base.get(), Base->XiHistorique, true)->NombreCorrecteurs(),
        9);
    EXPECT_EQ(
        Creer<TVerificateurEvaluationHistorique>(Base.get(), Base->XiEvaluationHistorique, true)
            ->NombreCorrecteurs(),
        4);
    const auto eleves =
        Creer<TVerificateurEleveHistorique>(Base.get(), Base->XiEleveHistorique, true);
    // The pupil history verifier is expected to have neither correctors nor checks on its rows.
    EXPECT_EQ(eleves->NombreCorrecteurs(), 0);
    EXPECT_TRUE(eleves->VerificationsArticle().isEmpty());
}

} // namespace
