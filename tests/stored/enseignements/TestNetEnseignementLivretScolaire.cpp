/*
 * Checks the storage of report-booklet teachings: a round trip in the current form, the
 * translation of genres and filling rules from two older layouts, and the removal of teachings
 * outside the booklet when an old base is read. The older records start from EnseignementStocke,
 * are completed by the test and read through Lire, then looked up again by identifier. The removal
 * happens in a second stage, when the converters run after the reading.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/enseignements/NetEnseignementLivretScolaire.h"

#include "school/classes/Eleve.h"
#include "school/cours/MetaMatiere.h"
#include "school/enseignements/CorrespondanceLivretScolaire.h"
#include "school/enseignements/EnseignementLivretScolaire.h"
#include "school/enseignements/Service.h"
#include "school/etablissement/Filiere.h"

#include <gtest/gtest.h>

namespace {

const QString KTagEnseignement = QStringLiteral("ENSEIGNEMENTLIVRETSCOLAIRE");

// Serves both older layouts, which share these field names. The genre and the filling rule are
// left at zero for the caller to set, because their enumerations differ from one layout to the
// other.
template <class TNet> TNet EnseignementStocke(TBaseEcoleEssai &ABase, uint32_t AIdent) {
    TNet r{};
    r.Ident = AIdent;
    r.IdentFiliere = ABase.XiFiliere->IdentDeNumero(PremiereFiliere(ABase));
    r.IdentMetaMatiere = ABase.XiMetaMatiere->IdentDeNumero(PremiereMetaMatiere(ABase));
    // This rank, the optional mode and the compulsory flag all differ from zero, so
    // FormesAnciennes can tell a field that was read from one left empty.
    r.RangAffichage = 7;
    r.ModaliteDElection = Facultative;
    r.AppreciationObligatoire = true;
    return r;
}

// Gives null when no row has the identifier, which the last test uses to check that a teaching was
// deleted.
const TypeEnseignementLivretScolaire *EnseignementDIdent(const TBasesEcole &ABases,
                                                         uint32_t AIdent) {
    const TXiEnseignementLivretScolaire &t = *ABases.Base->XiEnseignementLivretScolaire;
    return t.Get(t.NumeroDeIdent(AIdent));
}

} // namespace

TEST(NetEnseignementLivretScolaire, AllerRetour) {
    TBasesEcole b;
    TBaseEcoleEssai &e = *b.Base;
    TypeEnseignementLivretScolaire l{};
    l.NumeroFiliere = PremiereFiliere(e);
    l.NumeroMetaMatiere = PremiereMetaMatiere(e);
    l.GenreEnseignement = EnsSectionLinguistique;
    // A negative rank checks that the sign survives storage.
    l.RangAffichage = -2;
    l.RegleRemplissage = trrlsR06;
    l.ModaliteDElection = Academique;
    l.EvaluationObligatoire = l.NotationAutorisee = true;
    e.XiEnseignementLivretScolaire->Creer(l);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// The genres and filling rules of the older layouts.
TEST(NetEnseignementLivretScolaire, FormesAnciennes) {
    const struct {
        const char *nom;
        TypeVersion version;
        // Raw bytes, because the version decides which enumeration they belong to: the Avant26
        // ones for 25, the Avant2017 genres and the current rules for 26 and 27. The expected
        // columns use the current enumerations throughout.
        uint8_t genre, regle;
        TypeGenreEnseignement attendu;
        TypeRegleRemplissageLivretSolaire regleAttendue;
    } cas[] = {
        {"26 langue spécifique",
         {26, 0, 0, 0},
         EnsLvSpecifiqueAvant2017,
         trrlsR04,
         EnsSectionLinguistique,
         trrlsR04},
        {"27 langue facultative",
         {27, 0, 0, 0},
         EnsLVFacultativeAvant2017,
         trrlsR06,
         EnsLVFacultative,
         trrlsR06},
        {"27 autres", {27, 0, 0, 0}, EnsAutresAvant2017, trrlsR00, EnsAutres, trrlsR00},
        {"27 LV", {27, 0, 0, 0}, EnsLVAvant2017, trrlsR03, EnsLV, trrlsR03},
        {"25 R04", {25, 0, 0, 0}, EnsCommunAvant26_0_0, trrlsR04Av26, EnsCommun, trrlsR06},
        {"25 R05",
         {25, 0, 0, 0},
         EnsLvSpecifiqueAvant26_0_0,
         trrlsR05Av26,
         EnsSectionLinguistique,
         trrlsR05},
        {"25 autres", {25, 0, 0, 0}, EnsAutresAvant26_0_0, trrlsR03Av26, EnsAutres, trrlsR03},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        // A fresh base for each case lets the record reuse identifier 1.
        TBasesEcole cible(false, c.version);
        // Picks the record type that goes with the base's version. A 25 base takes the first
        // branch, where trrlsR04Av26 must become trrlsR06; a 26 base takes the second, where
        // trrlsR04 stays as it is.
        const bool avant26 = c.version < TypeVersion{26, 0, 0, 0};
        QString erreurs;
        if (avant26) {
            auto r =
                EnseignementStocke<TypeNetEnseignementLivretScolaireAvant26_0_0>(*cible.Base, 1);
            r.GenreEnseignement = TypeGenreEnseignementAvant26_0_0(c.genre);
            r.RegleRemplissage = TypeRegleRemplissageLivretSolaireAvant26(c.regle);
            erreurs = cible.Lire(FichierAncien(KTagEnseignement, QList{r}));
        } else {
            // In this layout only the genre is translated: the rule already uses the current
            // enumeration, so the table expects the same rule before and after.
            auto r = EnseignementStocke<TypeNetEnseignementLivretScolaireAvant2017>(*cible.Base, 1);
            r.GenreEnseignement = TypeGenreEnseignementAvant2017(c.genre);
            r.RegleRemplissage = TypeRegleRemplissageLivretSolaire(c.regle);
            erreurs = cible.Lire(FichierAncien(KTagEnseignement, QList{r}));
        }
        EXPECT_EQ(erreurs.toStdString(), "");
        const TypeEnseignementLivretScolaire *l = EnseignementDIdent(cible, 1);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->GenreEnseignement, c.attendu);
        EXPECT_EQ(l->RegleRemplissage, c.regleAttendue);
        EXPECT_EQ(l->RangAffichage, 7);
        EXPECT_EQ(l->ModaliteDElection, Facultative);
        EXPECT_TRUE(l->AppreciationObligatoire);
    }
}

// Below 26 a teaching outside the book is read as another one ranked by its group of subjects;
// once the base is read the converter deletes it and the book's correspondences of that group,
// the other teachings and correspondences kept. From 26 no converter is registered.
TEST(NetEnseignementLivretScolaire, HorsLivretAvant26) {
    // Version 26 itself is the first without the converter. The temporary base lives until the end
    // of the full expression, so the chained pointers stay valid for the check.
    EXPECT_FALSE(TBasesEcole(false, {26, 0, 0, 0})
                     .Net->Convertisseurs()
                     ->ContainsKey(u"C_Cvt_SuppressionDesEnseignementsHorsLivretAvant26"_qs));
    TBasesEcole cible(false, {25, 0, 0, 0});
    TBaseEcoleEssai &e = *cible.Base;
    // The same group that EnseignementStocke gives its records, which ties the teaching to delete
    // to the correspondence to delete.
    const uint32_t groupe = PremiereMetaMatiere(e);
    // The groups of subjects and the correspondences have no stored form yet: made in the base
    // read into.
    TypeMetaMatiere m;
    e.XiMetaMatiere->ValeursParDefautDe(m);
    m.Libelle = QStringLiteral("Autre groupe");
    const uint32_t autreGroupe = e.XiMetaMatiere->Creer(m);
    TypeService s;
    e.XiService->ValeursParDefautDe(s);
    s.Ident = s.IdentServicePere = 4300;
    const uint32_t service = e.XiService->CreerArticle(&s);
    const uint32_t eleve = e.CreerEleve(QStringLiteral("Hors"));
    TXiCorrespondanceLivretScolaire &correspondances = *e.XiCorrespondanceLivretScolaire;
    // The two correspondences differ only in their group of subjects, with the same genre,
    // service, pupil and date. Losing one and keeping the other therefore proves that the group
    // decides.
    const uint32_t supprimee = correspondances.Creer(
        TypeCorrespondanceLivretScolaire{0, groupe, EnsAutres, service, eleve, 45000});
    const uint32_t gardee = correspondances.Creer(
        TypeCorrespondanceLivretScolaire{0, autreGroupe, EnsAutres, service, eleve, 45000});

    auto hors = EnseignementStocke<TypeNetEnseignementLivretScolaireAvant26_0_0>(e, 1);
    hors.GenreEnseignement = EnsHorsLivretAvant26_0_0;
    auto dans = EnseignementStocke<TypeNetEnseignementLivretScolaireAvant26_0_0>(e, 2);
    // Moved to the other group, otherwise both teachings would share the group whose
    // correspondences are deleted.
    dans.IdentMetaMatiere = e.XiMetaMatiere->IdentDeNumero(autreGroupe);
    ASSERT_EQ(cible.Lire(FichierAncien(KTagEnseignement, QList{hors, dans})).toStdString(), "");
    const TypeEnseignementLivretScolaire *lu = EnseignementDIdent(cible, 1);
    ASSERT_NE(lu, nullptr);
    // Reading alone keeps the row: its genre shows as EnsAutres and its rank, stored as 7, is
    // replaced by the row number of its group.
    EXPECT_EQ(lu->GenreEnseignement, EnsAutres);
    EXPECT_EQ(lu->RangAffichage, int32_t(groupe));

    TPtr<IErreur> erreurs;
    // Must follow Lire, since the converter works on the rows already loaded. The error pointer
    // stays null when nothing is reported.
    cible.Net->Convertisseurs()->TraiterPostLecture(erreurs);
    EXPECT_EQ(erreurs, nullptr);
    EXPECT_EQ(EnseignementDIdent(cible, 1), nullptr);
    EXPECT_NE(EnseignementDIdent(cible, 2), nullptr);
    EXPECT_FALSE(correspondances.Existe(supprimee));
    EXPECT_TRUE(correspondances.Existe(gardee));
}
