#include "stored/NetBaseEcoleEssai.h"

#include "stored/notation/NetNiveauDAcquisition.h"

#include "school/notation/NiveauDAcquisition.h"

#include "core/graphisme/Couleurs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

const QString KTagAcquisition = QStringLiteral("NIVEAUDACQUISITION");

TypeNiveauDAcquisition AcquisitionUtilisateur(int32_t AOrdre, const QString &AAbreviation,
                                              const QString &ALibelle) {
    TypeNiveauDAcquisition n{};
    n.OrigineCreation = OCNDA_Utilisateur;
    n.Ordre = AOrdre;
    n.Abreviation = AAbreviation;
    n.Libelle = ALibelle;
    n.Couleur = CouleurRGB(1, 2, 3);
    n.ActifPour.Inclure(tGVC_Competence);
    n.Modifiable = true;
    n.NbPoints = 12.5;
    return n;
}

const TypeNiveauDAcquisition *AcquisitionDIdent(const TBasesEcole &AB, uint32_t AIdent) {
    const TXiNiveauDAcquisition &t = *AB.Base->XiNiveauDAcquisition;
    return t.GetArticleExistant(t.NumeroDeIdent(AIdent));
}

bool AcquisitionMemesPoints(TypeNote A, TypeNote B) { return std::memcmp(&A, &B, sizeof A) == 0; }

TypeChoixValidationCompetence ChoixAcquisition(bool AEvaluation, bool ACompetence) {
    TypeChoixValidationCompetence r;
    if (AEvaluation) r.Inclure(tGVC_EvaluationEtItem);
    if (ACompetence) r.Inclure(tGVC_Competence);
    return r;
}

} // namespace

TEST(NetNiveauDAcquisition, AllerRetour) {
    TBasesEcole b;
    b.Base->XiNiveauDAcquisition->Creer(
        AcquisitionUtilisateur(20, QStringLiteral("X😀"), QStringLiteral("Excellent travail")));
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// The layout by version: {26}, {27} and {2017} take the newer one.
TEST(NetNiveauDAcquisition, FormesSelonLaVersion) {
    const struct {
        TypeVersion version;
        const char *forme;
    } cas[] = {{{25, 0, 0, 0}, "TNetNiveauDAcquisitionAvant26"},
               {{26}, "TNetNiveauDAcquisitionAvant27"},
               {{27}, "TNetNiveauDAcquisitionAvant2017"},
               {{2016, 9, 0, 0}, "TNetNiveauDAcquisitionAvant2017"},
               {{2017}, "TNetNiveauDAcquisition"}};
    for (const auto &c : cas) {
        const TBasesEcole b(false, c.version);
        ASSERT_NE(b.Net->Table(KTagAcquisition), nullptr) << c.version.EnChaine().toStdString();
        EXPECT_EQ(b.Net->Table(KTagAcquisition)->ClassName().toStdString(), c.forme);
    }
    EXPECT_EQ(TBasesEcole(false, {19, 0, 0, 0}).Net->Table(KTagAcquisition), nullptr);
}

// From 26 to 2016: the old choices converted, the points of the origin; from 26 to 27 the
// scale's ends and middle made valid for competences.
TEST(NetNiveauDAcquisition, FormesDe26A2016) {
    TypeChoixValidationCompetenceAvant2017 item;
    item.Inclure(tGVC_Item);
    TypeChoixValidationCompetenceAvant2017 competence;
    competence.Inclure(tGVC_CompetenceAvant2017);
    const struct {
        TypeOrigineCreationNiveauDAcquisition origine;
        TypeChoixValidationCompetenceAvant2017 choix;
        TypeNote points;
        TypeChoixValidationCompetence avant27, avant2017;
    } cas[] = {
        {OCNDA_PresqueAcquis, item, 33, ChoixAcquisition(true, false),
         ChoixAcquisition(true, false)},
        {OCNDA_DebutAcquisition, competence, 18, ChoixAcquisition(false, true),
         ChoixAcquisition(false, true)},
        {OCNDA_EnCoursAcquisition, item, 25, ChoixAcquisition(true, true),
         ChoixAcquisition(true, false)},
        {OCNDA_Dispense,
         {},
         NoteDispense,
         ChoixAcquisition(false, false),
         ChoixAcquisition(false, false)},
        {OCNDA_Utilisateur, item, NoteVide, ChoixAcquisition(true, false),
         ChoixAcquisition(true, false)},
    };
    for (bool avant27 : {true, false}) {
        TBasesEcole cible(false, avant27 ? TypeVersion{26, 0, 0, 0} : TypeVersion{27, 0, 0, 0});
        QByteArray octets;
        uint32_t ident = 0;
        if (avant27) {
            QList<TypeNetNiveauDAcquisitionAvant27> lignes;
            for (const auto &c : cas)
                lignes.append({++ident, c.origine, int32_t(20 + ident),
                               QStringLiteral("N%1").arg(ident),
                               QStringLiteral("Niveau %1").arg(ident), 7, c.choix, false});
            octets = FichierAncien<TypeNetNiveauDAcquisitionAvant27>(KTagAcquisition, lignes);
        } else {
            QList<TypeNetNiveauDAcquisitionAvant2017> lignes;
            for (const auto &c : cas)
                lignes.append(
                    {++ident, c.origine, int32_t(20 + ident), QStringLiteral("N%1").arg(ident),
                     QStringLiteral("Niveau %1").arg(ident), 7, c.choix, false, tNM_Fragile});
            octets = FichierAncien<TypeNetNiveauDAcquisitionAvant2017>(KTagAcquisition, lignes);
        }
        EXPECT_EQ(cible.Lire(octets).toStdString(), "");
        ident = 0;
        for (const auto &c : cas) {
            const TypeNiveauDAcquisition *lu = AcquisitionDIdent(cible, ++ident);
            ASSERT_NE(lu, nullptr) << ident;
            EXPECT_TRUE(AcquisitionMemesPoints(lu->NbPoints, c.points))
                << ident << " " << lu->NbPoints;
            EXPECT_EQ(lu->ActifPour, avant27 ? c.avant27 : c.avant2017) << ident;
            EXPECT_EQ(lu->Couleur, 7) << ident;
            EXPECT_EQ(lu->Abreviation, QStringLiteral("N%1").arg(ident));
        }
    }
}

// Below 26: abbreviations made unique in reading order, the colour of the origin, the
// abbreviations of the absent and not-evaluated levels kept for them.
TEST(NetNiveauDAcquisition, FormeAvant26) {
    TBasesEcole cible(false, {25, 0, 0, 0});
    const auto ligne = [](uint32_t AIdent, TypeOrigineCreationNiveauDAcquisition AOrigine,
                          const char *AAbreviation) {
        return TypeNetNiveauDAcquisitionAvant27{AIdent,
                                                AOrigine,
                                                int32_t(20 + AIdent),
                                                QString::fromUtf8(AAbreviation),
                                                QStringLiteral("Niveau %1").arg(AIdent),
                                                7,
                                                {},
                                                false};
    };
    EXPECT_EQ(cible
                  .Lire(FichierAncien<TypeNetNiveauDAcquisitionAvant27>(
                      KTagAcquisition,
                      {ligne(1, OCNDA_Utilisateur, "AB"), ligne(2, OCNDA_Utilisateur, "AB"),
                       ligne(3, OCNDA_Utilisateur, "ABC"), ligne(4, OCNDA_Utilisateur, "ABC"),
                       ligne(5, OCNDA_Acquis, "ne"), ligne(6, OCNDA_NonEvalue, "Ne")}))
                  .toStdString(),
              "");
    const struct {
        uint32_t ident;
        const char *abreviation;
    } cas[] = {{1, "AB"}, {2, "AB1"}, {3, "ABC"}, {4, "AB2"}, {6, "Ne"}};
    for (const auto &c : cas) {
        ASSERT_NE(AcquisitionDIdent(cible, c.ident), nullptr) << c.ident;
        EXPECT_EQ(AcquisitionDIdent(cible, c.ident)->Abreviation, QString::fromUtf8(c.abreviation))
            << c.ident;
    }
    const TypeNiveauDAcquisition &acquis = *AcquisitionDIdent(cible, 5);
    EXPECT_NE(acquis.Abreviation.toLower(), QStringLiteral("ne"));
    EXPECT_EQ(acquis.Couleur, CouleurRGB(69, 184, 81));
    EXPECT_EQ(acquis.ActifPour, ChoixAcquisition(false, true));
    EXPECT_EQ(acquis.NbPoints, 40);
    EXPECT_EQ(AcquisitionDIdent(cible, 1)->Couleur, CouleurRGB(255, 255, 255));
    EXPECT_TRUE(AcquisitionDIdent(cible, 6)->Modifiable);
}

// The free value: the first free number after the text (its last character dropped at the
// maximum length); a table whose every candidate is taken still ends.
TEST(NetNiveauDAcquisition, ValeurLibre) {
    const struct {
        const char *valeur;
        int longueur;
        QStringList prises;
        int64_t lignes;
        const char *attendue;
    } cas[] = {
        {"AB", 3, {}, 3, "AB"},
        {"AB", 3, {"AB"}, 3, "AB1"},
        {"ABC", 3, {"ABC", "AB1"}, 3, "AB2"},
        {"Dsp", 3, {"Dsp"}, 1, "Ds1"},
        {"Dispensé", 30, {"Dispensé", "Dispensé1"}, 2, "Dispensé2"},
        {"X", 3, {"X", "X1", "X2", "X3"}, 4, "X4"},
    };
    for (const auto &c : cas) {
        const QString v =
            ValeurLibreNiveauDAcquisition(QString::fromUtf8(c.valeur), c.longueur, c.lignes,
                                          [&](const QString &A) { return !c.prises.contains(A); });
        EXPECT_EQ(v.toStdString(), c.attendue) << c.valeur;
    }
    int essais = 0;
    ValeurLibreNiveauDAcquisition(QStringLiteral("AB"), 3, 25, [&](const QString &) {
        ++essais;
        return false;
    });
    EXPECT_LE(essais, 27);
}

// The nine levels of a new base; a user's "Dsp" and "Dispensé" renamed out of the way; nothing
// with the check-only flag; nothing more the second time.
TEST(NetNiveauDAcquisition, NiveauxPredefinis) {
    TBasesEcole b(false);
    TXiNiveauDAcquisition &t = *b.Base->XiNiveauDAcquisition;
    const uint32_t utilisateur =
        t.Creer(AcquisitionUtilisateur(30, QStringLiteral("Dsp"), QStringLiteral("Dispensé")));
    b.Base->TraiterArticlesInitiaux(TXiNiveauDAcquisition::ClassType(), true);
    EXPECT_EQ(t.NombreArticles(), 1);
    EXPECT_EQ(t.GetArticleExistant(utilisateur)->Abreviation, QStringLiteral("Dsp"));
    b.Base->TraiterArticlesInitiaux(TXiNiveauDAcquisition::ClassType(), false);
    EXPECT_EQ(t.NombreArticles(), 10);
    EXPECT_EQ(t.GetArticleExistant(utilisateur)->Abreviation, QStringLiteral("Ds1"));
    EXPECT_EQ(t.GetArticleExistant(utilisateur)->Libelle, QStringLiteral("Dispensé1"));
    const struct {
        TypeOrigineCreationNiveauDAcquisition origine;
        const char *abreviation, *libelle;
        TColor couleur;
        TypeNote points;
        TypeChoixValidationCompetence actif;
        bool modifiable;
    } cas[] = {
        {OCNDA_Expert, "A+", "Très bonne maîtrise", CouleurRGB(0, 128, 0), 50,
         ChoixAcquisition(true, true), true},
        {OCNDA_PresqueAcquis, "B", "Presque maîtrisé", CouleurRGB(173, 222, 31), 33,
         ChoixAcquisition(false, false), true},
        {OCNDA_DebutAcquisition, "D", "Début de maîtrise", CouleurRGB(255, 136, 15), 18,
         ChoixAcquisition(false, false), true},
        {OCNDA_NonAcquis, "E", "Maîtrise insuffisante", CouleurRGB(248, 10, 10), 10,
         ChoixAcquisition(true, true), false},
        {OCNDA_Absent, "Abs", "Absent", CouleurRGB(255, 255, 255), NoteAbsent,
         ChoixAcquisition(true, true), false},
        {OCNDA_NonEvalue, "Ne", "Non évalué", CouleurRGB(255, 255, 255), NoteNonNote,
         ChoixAcquisition(false, true), true},
        {OCNDA_Dispense, "Dsp", "Dispensé", CouleurRGB(255, 255, 255), NoteDispense,
         ChoixAcquisition(false, true), false},
    };
    for (const auto &c : cas) {
        const uint32_t n = t.NumeroDOrigine(c.origine);
        ASSERT_NE(n, 0u) << c.libelle;
        const TypeNiveauDAcquisition &l = *t.GetArticleExistant(n);
        EXPECT_EQ(l.Ordre, int32_t(c.origine));
        EXPECT_EQ(l.Abreviation, QString::fromUtf8(c.abreviation));
        EXPECT_EQ(l.Libelle, QString::fromUtf8(c.libelle));
        EXPECT_EQ(l.Couleur, c.couleur) << c.libelle;
        EXPECT_TRUE(AcquisitionMemesPoints(l.NbPoints, c.points)) << c.libelle;
        EXPECT_EQ(l.ActifPour, c.actif) << c.libelle;
        EXPECT_EQ(l.Modifiable, c.modifiable) << c.libelle;
    }
    b.Base->TraiterArticlesInitiaux(TXiNiveauDAcquisition::ClassType(), false);
    EXPECT_EQ(t.NombreArticles(), 10);
}

// A base older than 2017, once read, has its levels brought to the 2017 form by the service,
// outside a change of school year; a refusal, or no service, is reported; from 2017 there is no
// such converter.
TEST(NetNiveauDAcquisition, ConvertisseurAvant2017) {
    const QString nom = QStringLiteral("C_Cvt_ConvertisseurNiveauDAcquisitionAvant2017");
    const struct {
        TypeVersion Version;
        bool Converti, Service, Refuser;
        const char *Erreur;
    } cas[] = {{{27, 0, 2, 0}, true, true, false, ""},
               {{27, 0, 2, 0}, true, true, true, "format refusé"},
               {{26, 0, 0, 0}, true, false, false, "Service IServiceNiveauDAcquisition absent"},
               {{2017, 0, 0, 0}, false, true, false, ""}};
    for (const auto &c : cas) {
        SCOPED_TRACE(int(&c - cas));
        TBasesEcole b(false, c.Version);
        TDictionnaireConvertisseurs *convertisseurs = b.Net->Convertisseurs();
        ASSERT_NE(convertisseurs, nullptr);
        EXPECT_EQ(convertisseurs->ContainsKey(nom), c.Converti);
        if (!c.Converti) continue;
        TNiveauDAcquisitionFormat2017Essai &service = *b.NiveauxDAcquisition;
        service.Refuser = c.Refuser;
        // Withdrawn, the stand-in goes with its registration: it is not looked at again.
        if (!c.Service)
            b.Base->DictionnaireExtensions().SupprimerExtension(
                IServiceNiveauDAcquisitionFormat2017::IID);
        TPtr<IConvertisseurPostLecture> convertisseur;
        ASSERT_TRUE(Supports(convertisseurs->Get(nom), convertisseur));
        TPtr<IErreur> erreurs;
        convertisseur->TraiterPostLecture(erreurs);
        const QString texte = TexteErreur(erreurs);
        EXPECT_TRUE(c.Erreur[0] ? texte.contains(QString::fromUtf8(c.Erreur)) : texte.isEmpty())
            << texte.toStdString();
        if (c.Service) {
            EXPECT_EQ(service.Appels, QList<bool>{false});
        }
    }
}
