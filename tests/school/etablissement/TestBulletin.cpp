/*
 * Checks the report templates: their default contents, their protection, the standard ones, their
 * references and the questions asked of their columns. Most tests take a default template from the
 * fixture, change a few fields, store it and query the table by number, origin, kind or signature.
 * A new base already holds one standard template for marks and one for competences, so the tests
 * never start from an empty table. Names must differ within a kind, which is why several tests
 * build them from the row count or empty the table between passes.
 */
#include "school/etablissement/Bulletin.h"

#include "school/BaseEcoleEssai.h"
#include "school/PaysDistributionEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/etablissement/Entete.h"
#include "school/etablissement/Signature.h"
#include "school/tables/SignatureCP.h"
#include "school/types/AffichageDestinataire.h"
#include "school/types/OrigineCreationEntete.h"
#include "school/types/ParamCorpsBulletinCompetence.h"
#include "school/types/TypesBulletin.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TBulletinsEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiBulletin &B = *Base->XiBulletin;
    // Nothing is stored here: the caller can still change the result before passing it to Creer.
    // The defaults depend on the distribution country set at that moment.
    TypeBulletin ParDefaut(const QString &ANom,
                           TypeOrigineCreationBulletin AOrigine = OCB_Utilisateur) const {
        TypeBulletin r;
        B.ValeursParDefautDe(r);
        r.Nom = ANom;
        r.OrigineCreation = AOrigine;
        return r;
    }
    uint32_t Creer(const QString &ANom, TypeOrigineCreationBulletin AOrigine = OCB_Utilisateur) {
        return B.Creer(ParDefaut(ANom, AOrigine));
    }
    uint32_t CreerSignature(const QString &ALibelle) {
        return Base->XiSignature->Creer(TypeSignatureCP{0, OCE_Utilisateur, ALibelle, {}});
    }
};

// Walks the kinds in increasing value, so an expected list must follow the order of the
// enumeration and not that of the screen.
QList<TypeAppreciationGenerale> AppreciationsGeneralesAffichees(const TypeBulletin &A) {
    QList<TypeAppreciationGenerale> r;
    for (int g = 0; g < NombreAppreciationsGenerales; ++g)
        if (A.AppreciationsGenerales[g].Affiche) r.append(TypeAppreciationGenerale(g));
    return r;
}
} // namespace

// The layout follows the distribution country, read at the call; without the service the
// standard one.
TEST_F(TBulletinsEssai, ParDefautSelonPays) {
    // An empty pays means that no country service is present, which must give the same layout as
    // France.
    const struct {
        const char *nom;
        std::optional<TypePaysDistribution> pays;
        bool italie;
    } cas[] = {{"sans service", {}, false}, {"France", FRANCE, false}, {"Italie", ITALIE, true}};
    for (const auto &c : cas) {
        // Must come before ParDefaut, which reads the country while filling the template.
        DefinirPaysDistribution(*Base, c.pays);
        const TypeBulletin r = ParDefaut(u"Modèle"_s);
        EXPECT_EQ(r.Appreciations[0].Affiche, !c.italie) << c.nom;
        EXPECT_EQ(r.Appreciations[0].IntituleBulletin, u"Appréciations"_s) << c.nom;
        // 1 is the first column and 0 means that no column is shown, so the Italian layout hides
        // all of them and not just the first.
        EXPECT_EQ(B.PremiereColonneAppreciationAffichee(B.Creer(r)), c.italie ? 0 : 1) << c.nom;
        const QList<TypeAppreciationGenerale> affichees =
            c.italie ? QList{AG_Assiduite, AG_Autonomie, AG_Globale, AG_CPE, AG_Mention}
                     : QList{AG_Globale, AG_CPE};
        EXPECT_EQ(AppreciationsGeneralesAffichees(r), affichees) << c.nom;
        EXPECT_EQ(r.AppreciationsGenerales[AG_Globale].IntituleBulletin,
                  c.italie ? u"Validation année scolaire"_s : u"Appréciation globale"_s);
        EXPECT_EQ(r.AppreciationsGenerales[AG_Commentaire2].IntituleBulletin,
                  u"Avertissement - Blâme"_s);
        EXPECT_EQ(r.NomSignataire,
                  c.italie ? u"Président du conseil de classe"_s : u"Le chef d'établissement"_s);
        EXPECT_EQ(r.AfficherEffectif, !c.italie) << c.nom;
        EXPECT_EQ(r.GriserLaColonne, c.italie) << c.nom;
        EXPECT_EQ(r.AfficherResponsable, c.italie) << c.nom;
        // The value-initialised table has every flag false: Italy shows no orientation line.
        const TypeTableauVisibiliteOrientation orientation =
            c.italie
                ? TypeTableauVisibiliteOrientation{}
                : TypeTableauVisibiliteOrientation{false, true, true, true, true, false, false};
        EXPECT_EQ(r.OrientationVisible, orientation) << c.nom;
        // Whatever the country.
        EXPECT_EQ(r.Titre, u"Bulletin du <<Période>>"_s);
        EXPECT_EQ(r.NomEntete, u"ORLEK"_s);
        EXPECT_TRUE(r.OrientationPortrait);
        EXPECT_EQ(r.NumeroEntete, Base->XiEntete->NumeroEnteteParDefaut());
        EXPECT_EQ(r.AfficherDestinataire, AD_AfficherAdresse);
        // These counts do not follow what is shown: both stay at 3 although Italy shows no column
        // and five general appreciations, and the standard layout only two general ones.
        EXPECT_EQ(r.NombreAppreciations, 3u);
        EXPECT_EQ(r.NombreAppreciationsGenerales, 3u);
        EXPECT_EQ(r.NbMaxEltTravailles, 5);
        EXPECT_FALSE(r.B2I.Affiche);
        EXPECT_EQ(r.B2I.IntituleBulletin, u"Brevet Informatique et Internet"_s);
        EXPECT_TRUE(r.AppreciationsDeClasse[AG_CPE].Affiche);
        EXPECT_FALSE(r.AppreciationsDeClasse[AG_Assiduite].Affiche);
        for (const TypeEsthetiqueBulletin &bloc : r.EsthetiqueBulletin) {
            EXPECT_FALSE(bloc.AvecCadre);
            EXPECT_EQ(bloc.CouleurFond, CouleurRGB(255, 255, 255));
        }
        // Each pass stores a template named "Modèle" of the same kind; without emptying the table
        // the next Creer would be refused as a duplicate.
        B.Vider();
    }
}

// The template is only filled, never stored. It starts from the ordinary defaults, then the
// competence settings replace part of them: no appreciation column, no averages, and the display
// by subject as the single kind allowed.
TEST_F(TBulletinsEssai, BulletinCompetence) {
    TypeBulletin r;
    B.InitialiserBulletinCompetence(r);
    EXPECT_EQ(r.GenreMaquette, tGMB_Competences);
    EXPECT_EQ(r.NombreAppreciations, 0u);
    EXPECT_EQ(r.Appreciations[0].IntituleBulletin, QString());
    EXPECT_FALSE(r.Appreciations[0].Affiche);
    EXPECT_TRUE(r.AfficherNbPointsEleve);
    EXPECT_FALSE(r.AfficherMoyenneEleve);
    EXPECT_FALSE(r.AfficherMoyenneGenerale);
    EXPECT_TRUE(r.ParamCorpsAncienBulletinCompetence.AfficherAppreciation);
    EXPECT_TRUE(r.ParamCorpsAncienBulletinCompetence.AfficherEtatAcquisition);
    EXPECT_EQ(r.ParamCorpsBulletinCompetence.GenresAffichable,
              TypeGenresBulletinCompetence{tGBC_ParMatiere});
    EXPECT_TRUE(
        r.ParamCorpsBulletinCompetence.ParamsParGenre[tGBC_ParMatiere].AfficherJaugeEvaluation);
    // What the competence template does not reset stays the default.
    EXPECT_EQ(r.NumeroEntete, Base->XiEntete->NumeroEnteteParDefaut());
    // Shown in both country layouts, so this check does not depend on the distribution country.
    EXPECT_TRUE(r.AppreciationsGenerales[AG_Globale].Affiche);
}

// Predefined templates are protected; example ones are the user's; a missing template and an
// origin no value names are protected too.
TEST_F(TBulletinsEssai, Protection) {
    // The origin is kept as an int so that values outside the enumeration can be listed. 16 comes
    // twice and both rows are accepted, whereas a second OCB_Pre_Standard is refused in the next
    // test.
    const struct {
        int origine;
        bool libre;
    } cas[] = {{OCB_Utilisateur, true},
               {OCB_Pre_SansNotes, false},
               {OCB_Exemple_3emeCycle, true},
               {OCB_Exemple_3emeCycle_Competence, true},
               {OCB_Exemple_4emeCycle, true},
               {OCB_Exemple_4emeCycle_Competence, true},
               {OCB_Exemple_2emeCycle, true},
               {OCB_Exemple_2emeCycle_Competence, true},
               {10, false},
               {16, false},
               {16, false}};
    for (const auto &c : cas) {
        // The row count grows with each creation, so every pass gets a new name and the origin
        // alone decides the outcome.
        const uint32_t n = Creer(u"M"_s + QString::number(B.NombreArticles()),
                                 TypeOrigineCreationBulletin(c.origine));
        EXPECT_EQ(B.EstModifiable(n), c.libre) << c.origine;
        EXPECT_EQ(B.EstSupprimable(n), c.libre) << c.origine;
        // An origin no value names is never found by origin.
        if (c.origine > OCB_Exemple_2emeCycle_Competence) {
            EXPECT_EQ(B.NumeroDOrigine(TypeOrigineCreationBulletin(c.origine)), 0u);
        }
    }
    for (const uint32_t n : {B.BulletinStandardNotes(), B.BulletinStandardCompetences(), 999u}) {
        EXPECT_FALSE(B.EstModifiable(n)) << n;
        EXPECT_FALSE(B.EstSupprimable(n)) << n;
    }
    // The loop stored one row with this origin. Being the user's, it can really be deleted, not
    // just reported as deletable.
    const uint32_t exemple = B.NumeroDOrigine(OCB_Exemple_4emeCycle);
    B.Supprimer(TCardinalDynArray{exemple});
    EXPECT_FALSE(B.Existe(exemple));
}

TEST_F(TBulletinsEssai, StandardsEtGenres) {
    const uint32_t notes = B.NumeroDOrigine(OCB_Pre_Standard);
    const uint32_t competences = B.NumeroDOrigine(OCB_Pre_StandardCompetence);
    // Stops the test if a standard template is absent; otherwise the comparisons below could
    // succeed by matching 0 with 0.
    ASSERT_NE(notes, 0u);
    ASSERT_NE(competences, 0u);
    EXPECT_EQ(B.BulletinStandard(tGMB_Notes), notes);
    EXPECT_EQ(B.BulletinStandard(tGMB_Competences), competences);
    // A kind without a standard template gives 0 and does not fall back to the marks one.
    EXPECT_EQ(B.BulletinStandard(TypeGenreMaquetteBulletin(2)), 0u);
    EXPECT_EQ(B.NumeroDOrigine(OCB_Utilisateur), 0u);
    EXPECT_EQ(B.GetGenreMaquette(competences), tGMB_Competences);
    EXPECT_EQ(B.GetOrigineCreation(notes), OCB_Pre_Standard);
    // A missing template reads as a user one for marks, yet EstModifiable refuses it. The origin
    // returned here is therefore not enough to decide on protection.
    EXPECT_EQ(B.GetOrigineCreation(999), OCB_Utilisateur);
    EXPECT_EQ(B.GetGenreMaquette(999), tGMB_Notes);

    // One name per kind: the standard templates share "Standard".
    EXPECT_THROW(Creer(u"Standard"_s), EExceptionCreationImpossible);
    // The name is free this time, so the refusal comes from the origin: a predefined one can be
    // used by a single template.
    EXPECT_THROW(Creer(u"Autre"_s, OCB_Pre_Standard), EExceptionCreationImpossible);
    const uint32_t brevet = Creer(u"Brevet"_s);
    const uint32_t annuel = Creer(u"Annuel"_s);
    // Sorted by name, not by creation: Annuel, Brevet, then Standard, although Standard was there
    // first and Annuel came last.
    EXPECT_EQ(B.BulletinsDuGenre(tGMB_Notes), TableauCardinal({annuel, brevet, notes}));
    EXPECT_EQ(B.BulletinsDuGenre(tGMB_Competences), TableauCardinal({competences}));
}

TEST_F(TBulletinsEssai, EnteteEtSignatures) {
    const uint32_t s1 = CreerSignature(u"Principal"_s);
    const uint32_t s2 = CreerSignature(u"Adjoint"_s);
    TypeBulletin r = ParDefaut(u"Signé"_s);
    r.NumeroSignature1 = s1;
    r.NumeroSignature3 = s2;
    const uint32_t signe = B.Creer(r);
    EXPECT_EQ(B.BulletinsDeSignature1(s1), TableauCardinal({signe}));
    // Each of the three signature positions is searched separately: s1 is used in the first one
    // and must not be found through the second.
    EXPECT_TRUE(B.BulletinsDeSignature2(s1).isEmpty());
    EXPECT_EQ(B.BulletinsDeSignature3(s2), TableauCardinal({signe}));
    // A reference from the third position is enough to block the deletion of a signature.
    EXPECT_THROW(Base->XiSignature->Supprimer(TCardinalDynArray{s2}),
                 EExceptionReferencementArticleSurSuppression);

    // A new name rules out a duplicate, so the unknown signature number is what gets the row
    // refused.
    r.Nom = u"Sans signature"_s;
    r.NumeroSignature2 = s2 + 10;
    EXPECT_THROW(B.Creer(r), EExceptionReferencementInvalide);
    // The bad signature is cleared before the header is set to 0, so the second refusal can only
    // come from the header, which a template must have.
    r.NumeroSignature2 = 0;
    r.NumeroEntete = 0;
    EXPECT_THROW(B.Creer(r), EExceptionReferencementInvalide);
    // The signed template took the default header from ParDefaut, and that reference protects the
    // header from deletion.
    EXPECT_THROW(
        Base->XiEntete->Supprimer(TCardinalDynArray{Base->XiEntete->NumeroEnteteParDefaut()}),
        EExceptionReferencementArticleSurSuppression);
}

TEST_F(TBulletinsEssai, ColonnesEtECTS) {
    // Columns are numbered from 1 while the array starts at 0: with only index 2 shown the answer
    // is 3, and with indexes 1 and 2 shown it is 2, the lowest one. 0 means none.
    const struct {
        std::array<bool, 3> affichees;
        int32_t premiere;
    } cas[] = {{{false, false, true}, 3},
               {{false, true, true}, 2},
               {{true, false, false}, 1},
               {{false, false, false}, 0}};
    for (const auto &c : cas) {
        TypeBulletin r = ParDefaut(u"C"_s + QString::number(B.NombreArticles()));
        for (size_t i = 0; i < 3; ++i) r.Appreciations[i].Affiche = c.affichees[i];
        EXPECT_EQ(B.PremiereColonneAppreciationAffichee(B.Creer(r)), c.premiere);
    }
    // A missing template answers 0, the same as one that shows no column.
    EXPECT_EQ(B.PremiereColonneAppreciationAffichee(999), 0);

    // The table is not empty here: it holds the four templates of the loop, and none of them
    // displays ECTS.
    EXPECT_TRUE(B.AucunBulletinAvecECTS());
    TypeBulletin r = ParDefaut(u"ECTS"_s);
    r.AfficherECTS = true;
    B.Creer(r);
    EXPECT_FALSE(B.AucunBulletinAvecECTS());
    // An empty table counts as having no template with ECTS, so the answer turns back to true.
    B.Vider();
    EXPECT_TRUE(B.AucunBulletinAvecECTS());
}
