/*
 * Checks the MAQUETTERELEVE templates: round trip, the form used below 26, and the standard
 * template made by the initial pass. A template refers to signatures and to a header, which are
 * rows of other tables, so those are made first. Files hold these references as idents and the
 * base holds them as row numbers, which is why a record built by hand goes through IdentDeNumero.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/etablissement/NetMaquetteReleve.h"

#include "school/etablissement/Entete.h"
#include "school/etablissement/MaquetteReleve.h"
#include "school/etablissement/Signature.h"

#include <gtest/gtest.h>

namespace {

const QString KTagMaquette = QStringLiteral("MAQUETTERELEVE");

// A signature the templates name.
uint32_t SignatureMaquette(TBaseEcoleEssai &ABase) {
    // Returns a row number of ABase: it can be put in a template as it is, but must be turned into
    // an ident for a file record.
    return ABase.XiSignature->Creer(
        TypeSignatureCP{0, OCE_Utilisateur, QStringLiteral("Proviseur"), {}});
}

const TypeMaquetteReleve *MaquetteDIdent(const TBasesEcole &ABases, uint32_t AIdent) {
    return ABases.Base->XiMaquetteReleve->Get(ABases.Base->XiMaquetteReleve->NumeroDeIdent(AIdent));
}

} // namespace

TEST(NetMaquetteReleve, AllerRetour) {
    TBasesEcole b;
    TBaseEcoleEssai &e = *b.Base;
    TypeMaquetteReleve m;
    e.XiMaquetteReleve->ValeursParDefautDe(m);
    m.Libelle = QStringLiteral("Relevé court 😀");
    m.TitreReleve = QStringLiteral("Relevé <<Période>>");
    m.AfficherDestinataire = AD_AfficherAdresse;
    m.MettreEnGrasColonneMoyenneEleve = true;
    // Flipping the default, rather than writing a constant, keeps the value away from it whatever
    // it is, so a field lost on the way cannot pass unseen.
    m.GriserColonneMoyenneEleve = !m.GriserColonneMoyenneEleve;
    m.AfficherEvaluations = !m.AfficherEvaluations;
    m.NomSignataire3 = QStringLiteral("CPE");
    m.NumeroSignature1 = SignatureMaquette(e);
    m.NumeroSignature2 = 0;
    m.EsthetiqueReleve[BPR_DirIzirorar] = {true, 0x00112233};
    // A negative colour beside a positive one shows that the sign is kept.
    m.EsthetiqueReleve[BPR_Appreciation] = {false, -5};
    e.XiMaquetteReleve->Creer(m);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// Below 26 the two average columns are neither bold nor grey; the blocks keep their order; a
// template of no header is reported, one of no second signature is not.
TEST(NetMaquetteReleve, Avant26) {
    TBasesEcole cible(false, {25, 0, 0, 0});
    TBaseEcoleEssai &e = *cible.Base;
    // The headers must exist before the records are built: the ident written in r is that of this
    // base's own default header.
    cible.Base->TraiterArticlesInitiaux(TXiEntete::ClassType(), false);
    const uint32_t signature = e.XiSignature->IdentDeNumero(SignatureMaquette(e));
    TypeNetMaquetteReleveVuzAvant26_0_0 r{};
    r.Ident = 4;
    r.Libelle = QStringLiteral("Ancien");
    r.AfficherMoyenneDevoirs = r.AfficheMoyennesInfEtSup = true;
    r.EsthetiqueReleve[BPR_DirIzirorar] = {true, 7};
    r.EsthetiqueReleve[BPR_Appreciation] = {false, 9};
    r.IdentSignature1 = signature;
    r.IdentEntete = e.XiEntete->IdentDeNumero(e.XiEntete->NumeroEnteteParDefaut());
    // The copy differs from r only in ident, label and header, so an error it raises alone comes
    // from the missing header.
    auto sansEntete = r;
    sansEntete.Ident = 5;
    sansEntete.Libelle = QStringLiteral("Sans en-tête");
    sansEntete.IdentEntete = 0;
    const QString erreurs = cible.Lire(FichierAncien(KTagMaquette, QList{r, sansEntete}));
    // Both records have 0 as second signature and only one has 0 as header. A count of exactly 1
    // therefore shows that the empty signatures raise nothing.
    EXPECT_EQ(erreurs.count(QStringLiteral("IDENT = 0")), 1) << erreurs.toStdString();
    EXPECT_TRUE(erreurs.contains(QStringLiteral("TXiEnteteCP - IDENT = 0")))
        << erreurs.toStdString();
    const TypeMaquetteReleve *m = MaquetteDIdent(cible, 4);
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->MettreEnGrasColonneMoyenneEleve);
    EXPECT_FALSE(m->GriserColonneMoyenneEleve);
    EXPECT_TRUE(m->AfficherMoyenneDevoirs);
    EXPECT_TRUE(m->AfficheMoyennesInfEtSup);
    EXPECT_TRUE(m->EsthetiqueReleve[BPR_DirIzirorar].AvecCadre);
    EXPECT_EQ(m->EsthetiqueReleve[BPR_DirIzirorar].CouleurFond, 7);
    EXPECT_EQ(m->EsthetiqueReleve[BPR_Appreciation].CouleurFond, 9);
    EXPECT_NE(m->NumeroSignature1, 0u);
    EXPECT_EQ(m->NumeroSignature2, 0u);
    EXPECT_NE(m->NumeroEntete, 0u);
}

// A new table gets the standard template, nothing more on a second run; a user's "Standard"
// becomes it; checking only makes none and names none.
TEST(NetMaquetteReleve, MaquetteStandard) {
    {
        TBasesEcole b(false);
        b.Base->TraiterArticlesInitiaux(TXiEntete::ClassType(), false);
        const TXiMaquetteReleve &t = *b.Base->XiMaquetteReleve;
        b.Base->TraiterArticlesInitiaux(TXiMaquetteReleve::ClassType(), true);
        EXPECT_EQ(t.NombreArticles(), 0);
        EXPECT_EQ(t.NumeroMaquetteStandard(), 0u);
        // The first pass makes the template and the second must find it: the count is 1 after
        // each, and the standard number leads to a row both times.
        for (int passe = 0; passe < 2; ++passe) {
            b.Base->TraiterArticlesInitiaux(TXiMaquetteReleve::ClassType(), false);
            ASSERT_EQ(t.NombreArticles(), 1);
            const TypeMaquetteReleve *m = t.GetArticleExistant(t.NumeroMaquetteStandard());
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->OrigineCreation, OCMR_Pre_Standard);
            EXPECT_EQ(m->Libelle, QStringLiteral("Standard"));
        }
    }
    // A second base is needed, since the one above already has its standard template.
    TBasesEcole b(false);
    b.Base->TraiterArticlesInitiaux(TXiEntete::ClassType(), false);
    TXiMaquetteReleve &t = *b.Base->XiMaquetteReleve;
    TypeMaquetteReleve m;
    t.ValeursParDefautDe(m);
    m.Libelle = QStringLiteral("Standard");
    const uint32_t utilisateur = t.Creer(m);
    b.Base->TraiterArticlesInitiaux(TXiMaquetteReleve::ClassType(), false);
    EXPECT_EQ(t.NombreArticles(), 1);
    EXPECT_EQ(t.NumeroMaquetteStandard(), utilisateur);
    EXPECT_EQ(t.GetArticleExistant(utilisateur)->OrigineCreation, OCMR_Pre_Standard);
}
