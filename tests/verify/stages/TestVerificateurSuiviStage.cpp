/*
 * Checks that follow-ups of an internship survive the loss of what they refer to: a lost letter
 * model becomes none, and a lost author becomes the administration. The fixture creates one
 * internship and one file subject shared by the follow-ups, so these differ only in their letter
 * model and author. Tests write the rows, delete a model or teacher where needed, read the report
 * of a run without correction, then correct and look at the rows. A last run must report nothing,
 * which shows that the corrected values are themselves accepted.
 */
#include "verify/stages/VerificateurSuiviStage.h"

#include "verify/VerificationEssai.h"
#include "verify/tables/DeclarationsVerificateurs.h"

#include "school/BaseEcoleEssai.h"

#include "school/etablissement/FichierExterne.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/stages/Stage.h"
#include "school/stages/SuiviStage.h"
#include "school/viescolaire/LettreType.h"
#include "school/viescolaire/ObjetDossier.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One internship of Léa and its follow-ups, each of its own letter model and author.
struct VerificateurSuiviStage : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    uint32_t Stage = 0, Objet = 0;

    void SetUp() override {
        TypeStage s = Base->XiStage->Defaut();
        // The pupil is created first because the internship stores the pupil's number.
        s.NumeroEleve = Base->CreerEleve(u"MARTIN"_s);
        Stage = Base->XiStage->Creer(s);
        TypeObjetDossier o;
        Base->XiObjetDossier->ValeursParDefautDe(o);
        o.Libelle = u"Visite"_s;
        Objet = Base->XiObjetDossier->Creer(o);
    }
    uint32_t Lettre(const QString &ALibelle) {
        TypeLettreTypeCP l{};
        l.Libelle = ALibelle;
        // The model stores the number of its external file, so the file is created first. Its name
        // comes from the label: "Visite" gives "Visite.cou".
        l.NumeroFichierExterne = Base->XiFichierExterne->Creer(TypeFichierExterne{
            0, TXiLettreType::GenreFichierLettreType, ALibelle + u".cou"_s, 0, QString()});
        return Base->XiLettreType->Creer(l);
    }
    // By default the author is the administration with number 0, which the check accepts, so the
    // tests on letter models get no entries about the author.
    uint32_t Suivi(uint32_t ALettre, TypeGenreIndividuAuteur AGenre = GIA_Administratif,
                   uint32_t AIndividu = 0) {
        TypeSuiviStage s;
        Base->XiSuiviStage->ValeursParDefautDe(s);
        s.NumeroStage = Stage;
        s.NumeroObjetDossier = Objet;
        s.NumeroLettreType = ALettre;
        s.GenreIndividu = AGenre;
        s.NumeroIndividu = AIndividu;
        return Base->XiSuiviStage->Creer(s);
    }
    // Reads the row from the table at each call, so a value compared after a correcting run is the
    // current one.
    const TypeSuiviStage &S(uint32_t ANumero) const {
        return Base->XiSuiviStage->GetExistant(ANumero);
    }
    QString Verifier(bool ACorriger) {
        return VerifierTable<TVerificateurSuiviStage>(*Base, Base->XiSuiviStage, ACorriger);
    }
};

TEST_F(VerificateurSuiviStage, UnModeleDeLettrePerduDevientAucun) {
    const uint32_t visite = Lettre(u"Visite"_s), perdue = Lettre(u"Ancienne"_s);
    // Number 0 means no letter model. It is valid, and it is also the value that a lost model is
    // replaced with.
    const uint32_t aucun = Suivi(0), vivant = Suivi(visite);
    const uint32_t perdu = Suivi(perdue);
    // The model is deleted after the follow-up has been written with its number, which leaves a
    // reference to a row that no longer exists.
    Base->XiLettreType->SupprimerNumeros(TCardinalDynArray{perdue});

    const QString essai = Verifier(false);
    EXPECT_TRUE(EntreesDeLArticle(essai, u"TXiSuiviStage"_s, perdu)
                    .contains(u"NumeroLettreType incorrect"_s))
        << essai.toStdString();
    for (const uint32_t n : {aucun, vivant})
        EXPECT_TRUE(EntreesDeLArticle(essai, u"TXiSuiviStage"_s, n).isEmpty()) << n;

    Verifier(true);
    EXPECT_EQ(S(perdu).NumeroLettreType, 0u);
    EXPECT_EQ(S(vivant).NumeroLettreType, visite);
    EXPECT_TRUE(Verifier(true).isEmpty());
}

TEST_F(VerificateurSuiviStage, UnAuteurPerduDevientLAdministration) {
    const uint32_t prof =
        Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"DURAND"_s, u"Paul"_s));
    const uint32_t parti =
        Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"PETIT"_s, u"Jean"_s));
    const uint32_t deProf = Suivi(0, GIA_Professeur, prof);
    // A teacher is announced but number 0 names nobody, so this is reported, whereas the same 0 is
    // correct for the administration.
    const uint32_t dePersonne = Suivi(0, GIA_Professeur, 0);
    const uint32_t deParti = Suivi(0, GIA_Professeur, parti);
    // The administration has no table of persons: its number is not looked at.
    const uint32_t administratif = Suivi(0, GIA_Administratif, 7);
    Base->XiProfesseur->SupprimerNumeros(TCardinalDynArray{parti});

    const QString essai = Verifier(false);
    EXPECT_TRUE(EntreesDeLArticle(essai, u"TXiSuiviStage"_s, dePersonne)
                    .contains(u"Numero Individu non reference"_s))
        << essai.toStdString();
    EXPECT_TRUE(EntreesDeLArticle(essai, u"TXiSuiviStage"_s, deProf).isEmpty());
    EXPECT_TRUE(EntreesDeLArticle(essai, u"TXiSuiviStage"_s, administratif).isEmpty());

    TPtr<IErreur> resultat;
    TVerificateurSuiviStage::VerifierReferenceIndividu(*Base, resultat);
    const QString texte = TexteErreur(resultat);
    EXPECT_TRUE(texte.contains(u"RÉSUMÉ CORRECTIONS"_s)) << texte.toStdString();
    for (const uint32_t n : {dePersonne, deParti}) {
        // Kind and number change together. Resetting the number alone would give a teacher
        // numbered 0, which is the very case reported above for dePersonne.
        EXPECT_EQ(S(n).GenreIndividu, GIA_Administratif) << n;
        EXPECT_EQ(S(n).NumeroIndividu, 0u) << n;
    }
    EXPECT_EQ(S(deProf).NumeroIndividu, prof);
    // The 7 stays as it was written, because the kind of author is looked at before the number.
    EXPECT_EQ(S(administratif).NumeroIndividu, 7u);
    EXPECT_TRUE(Verifier(true).isEmpty());
}

// The every-template mark names no row: a read base holds it (its rows come in unchecked),
// the table's checked writes accept it, and the check keeps it.
TEST_F(VerificateurSuiviStage, LeModeleChoisiAChaqueEnvoiEstGarde) {
    TypeSuiviStage s;
    Base->XiSuiviStage->ValeursParDefautDe(s);
    s.NumeroStage = Stage;
    s.NumeroObjetDossier = Objet;
    s.NumeroLettreType = KLettreTypeSuiviStageTous;
    // The author is wrong on purpose. It forces the correction to rewrite the row, so the test
    // shows the mark surviving a rewrite and not merely an untouched row.
    s.GenreIndividu = GIA_Professeur;
    s.NumeroIndividu = 0;
    const uint32_t ecrit = Base->XiSuiviStage->Creer(s);
    // The same record is stored a second time by the unchecked way, as a row read from a base
    // would be, while Creer above is the checked write.
    const uint32_t lu = Base->XiSuiviStage->CreerArticle(&s);
    ASSERT_NE(lu, 0u);

    const QString essai = Verifier(false);
    // Only the message about the letter model is ruled out, since the row does have an entry, the
    // one about its author.
    EXPECT_FALSE(
        EntreesDeLArticle(essai, u"TXiSuiviStage"_s, lu).contains(u"NumeroLettreType incorrect"_s))
        << essai.toStdString();
    EXPECT_TRUE(EntreesDeLArticle(essai, u"TXiSuiviStage"_s, lu)
                    .contains(u"Numero Individu non reference"_s));
    Verifier(true);
    // The row must still exist before its fields are read: an unknown letter model must not lead
    // to its deletion.
    ASSERT_TRUE(Base->XiSuiviStage->Existe(lu));
    EXPECT_EQ(S(lu).GenreIndividu, GIA_Administratif);
    EXPECT_EQ(S(lu).NumeroLettreType, KLettreTypeSuiviStageTous);
    EXPECT_EQ(S(ecrit).NumeroLettreType, KLettreTypeSuiviStageTous);
    EXPECT_TRUE(Verifier(true).isEmpty());
}

TEST(DeclarationsVerificateurs, SuiviStage) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    constexpr auto S = TGenreCorrecteur::Suppression;
    constexpr auto M = TGenreCorrecteur::Modification;
    // NumeroLettreType is absent from the reference fields because a separate check, named at the
    // end, handles it. That check has to accept 0 and the every-template mark, neither of which
    // names a row.
    const TDeclarationVerificateur ligne{
        TAV_DECLARATION(SuiviStage),
        u"TXiSuiviStage",
        {{u"NumeroStage", S},
         {u"NumeroObjetDossier", S},
         {u"NumeroLieuDossier", M},
         {u"NumeroSMSTypeEntreprise", M},
         {u"NumeroMaitreDeStage", M},
         {u"NumeroIndividu", M}},
        {u"TVerificateurLettreTypeDeSuiviStage"_s, u"TVerificateurGenreIndividuDeSuiviStage"_s}};
    EXPECT_EQ(EcartsDeclaration(*base, ligne), QStringList());
}

} // namespace
