/*
 * Exercises the two converters that bring the pillars, levels and relations of an older French
 * base to the newer framework once it has been read. Apart from the registration test, each test
 * fills a base of a chosen version through the small creators below, then calls Convertir and
 * checks the tables. The version decides what runs: both converters at 26, the second alone at 27.
 * The competence services are played by a test service, which lists its calls in Appels and is
 * steered through MiseAJour and RangRefuse.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/cours/ConvertisseurCompetencesAvant2017.h"
#include "stored/cours/ConvertisseurCompetencesAvant27.h"
#include "stored/cours/NetPilierDeCompetence.h"

#include "school/PaysDistributionEssai.h"
#include "school/cours/MetaMatiere.h"
#include "school/cours/PilierDeCompetence.h"
#include "school/notation/Palier.h"
#include "school/notation/RelationPalierPilierDeCompetence.h"

#include "data/verification/ErreursVerification.h"

#include <gtest/gtest.h>

namespace {

// The names serve as keys in the dictionary of converters and also open the error texts.
const QString KAvant27 = QString::fromUtf16(KNomConvertisseurCompetencesAvant27);
const QString KAvant2017 = QString::fromUtf16(KNomConvertisseurCompetencesAvant2017_0_1_0);

// Runs the converters registered for the base's country and version and gives their errors as one
// text, empty when none fails. The rows must be in place before the call.
QString Convertir(TBasesEcole &AB) {
    TPtr<IErreur> erreurs;
    AB.Net->Convertisseurs()->TraiterPostLecture(erreurs);
    return TexteErreur(erreurs);
}

// The code serves as the label too.
uint32_t Pilier(TBasesEcole &AB, TypeOrigineCreationPilier AOrigine, const QString &ACode,
                int32_t AOrdre) {
    return AB.Base->XiPilierDeCompetence->Creer(
        TypePilierDeCompetence{0, AOrigine, ACode, ACode, AOrdre, TGPC_Standard});
}

uint32_t Palier(TBasesEcole &AB, TypeOrigineCreationPalier AOrigine, const QString &ALibelle,
                int32_t AOrdre) {
    return AB.Base->XiPalier->Creer(TypePalier{0, ALibelle, AOrdre, AOrigine});
}

// Links a pillar to a level. The genre goes with the number: NumeroReferentiel is a pillar's
// number only under GR_PilierDeCompetence.
uint32_t Relation(TBasesEcole &AB, uint32_t APalier, uint32_t APilier, int32_t AOrdre) {
    TXiRelationPalierPilierDeCompetence &t = *AB.Base->XiRelationPalierPilierDeCompetence;
    TypeRelationPalierPilierDeCompetence r;
    t.ValeursParDefautDe(r);
    r.NumeroPalier = APalier;
    r.GenreReferentiel = GR_PilierDeCompetence;
    r.NumeroReferentiel = APilier;
    r.OrdreDansPalier = AOrdre;
    return t.Creer(r);
}

// A meta-subject of the given label; APilier 0 leaves it without a pillar.
uint32_t Meta(TBasesEcole &AB, const QString &ALibelle, uint32_t APilier) {
    TXiMetaMatiere &t = *AB.Base->XiMetaMatiere;
    TypeMetaMatiere m;
    t.ValeursParDefautDe(m);
    m.Libelle = ALibelle;
    m.NumeroPilierDeCompetence = APilier;
    return t.Creer(m);
}

// Gives 0 when no pillar has the code, which the update below relies on to see whether it has
// already run.
uint32_t PilierDeCode(TBasesEcole &AB, const char16_t *ACode) {
    return AB.Base->XiPilierDeCompetence->TrouverNumero(QString::fromUtf16(ACode), false);
}

} // namespace

// French bases below 27 get both converters, those below {2017, 0, 1, 0} the second; no other
// country's base gets any.
TEST(ConvertisseursCompetences, Enregistrement) {
    // The cases sit on both sides of the last limit: {2017, 0, 0, 9} still gets the second
    // converter, {2017, 0, 1, 0} gets none. The Italian base is of 25, low enough for both if the
    // country did not count.
    const struct {
        TypeVersion version;
        bool italie;
        bool avant27, avant2017;
    } cas[] = {
        {{26, 0, 0, 0}, false, true, true},    {{27, 0, 0, 0}, false, false, true},
        {{2017, 0, 0, 9}, false, false, true}, {{2017, 0, 1, 0}, false, false, false},
        {{25, 0, 0, 0}, true, false, false},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.version.EnChaine().toStdString());
        TBasesEcole b(false, c.italie ? TypeVersion{26, 0, 0, 0} : c.version);
        if (c.italie) {
            // The stored parts are made again for the Italian program.
            DefinirPaysDistribution(*b.Base, ITALIE);
            // A dictionary made for the French base must not outlive the change of country. It is
            // released here, and the next call to Convertisseurs makes it for the new country and
            // version.
            b.Net->LibererConvertisseurs();
            b.Net->SetVersionBase(c.version);
        }
        TDictionnaireConvertisseurs *d = b.Net->Convertisseurs();
        // The dictionary exists even when it holds no converter, so callers have no null to handle
        // at these versions.
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->ContainsKey(KAvant27), c.avant27);
        EXPECT_EQ(d->ContainsKey(KAvant2017), c.avant2017);
    }
}

// A base of 26 with the old framework: after the update the meta-subjects follow their old
// pillar's successor, "CSCT" merges into "MATH", the old pillars go after the information
// literacy one and the old relations after the new, in their old order. Run again, nothing
// is added.
TEST(ConvertisseursCompetences, CadreAvant27) {
    using O = TypeOrigineCreationPilierAvant27;
    // A stored row in the old layout, with the code as label. The origin is of the old
    // enumeration, which is why these pillars are read from a section and not made by Pilier.
    auto ancien = [](uint32_t AIdent, O AOrigine, const char16_t *ACode, int32_t AOrdre) {
        TypeNetPilierDeCompetenceAvant27 p{};
        p.Ident = AIdent;
        p.OrigineCreation = AOrigine;
        p.Code = QString::fromUtf16(ACode);
        p.Libelle = p.Code;
        p.Ordre = AOrdre;
        return p;
    };
    TBasesEcole b(false, {26, 0, 0, 0});
    ASSERT_EQ(
        b.Lire(FichierAncien<TypeNetPilierDeCompetenceAvant27>(
                   QStringLiteral("PILIERDECOMPETENCE"),
                   {ancien(1, O::OCPIL_LANGFRANC, u"LANGFRANC", 1),
                    ancien(2, O::OCPIL_MATH, u"MATH", 2), ancien(3, O::OCPIL_CSCT, u"CSCT", 3),
                    ancien(4, O::OCPIL_CIVIQ, u"CIVIQ", 4), ancien(5, O::OCPIL_HUMAN, u"HUMAN", 5),
                    ancien(6, O::OCPIL_Utilisateur, u"ARTS", 11)}))
            .toStdString(),
        "");
    // The numbers are taken before the conversion, because "CSCT" will no longer be in the table
    // afterwards and could not be looked up by its code.
    const uint32_t langfranc = PilierDeCode(b, u"LANGFRANC"), math = PilierDeCode(b, u"MATH"),
                   csct = PilierDeCode(b, u"CSCT"), civiq = PilierDeCode(b, u"CIVIQ"),
                   human = PilierDeCode(b, u"HUMAN"), arts = PilierDeCode(b, u"ARTS");
    const uint32_t cycle3 = Palier(b, OCPA_Cycle3, QStringLiteral("Cycle 3"), 1);
    // Three old relations of ranks 1 to 3, to be moved behind the one the update adds.
    Relation(b, cycle3, langfranc, 1);
    Relation(b, cycle3, math, 2);
    Relation(b, cycle3, human, 3);
    // One meta-subject for each outcome: a pillar with a successor (CIVIQ, LANGFRANC), a user's
    // pillar that is kept (ARTS), a pillar without successor (HUMAN), and no pillar at all.
    const uint32_t metaCiviq = Meta(b, QStringLiteral("M CIVIQ"), civiq);
    const uint32_t metaArts = Meta(b, QStringLiteral("M ARTS"), arts);
    const uint32_t metaHuman = Meta(b, QStringLiteral("M HUMAN"), human);
    const uint32_t metaLangue = Meta(b, QStringLiteral("M LANGFRANC"), langfranc);
    const uint32_t metaSans = Meta(b, QStringLiteral("M SANS"), 0);

    TConversionCompetencesEssai &service = *b.ConversionCompetences;
    uint32_t lf = 0, citoy = 0, infcom = 0;
    // Called by the service during Convertir, so lf, citoy and infcom stay 0 until then. The check
    // on "D1-LF" makes a second call do nothing; without it the second conversion would add the
    // three pillars and the relation again.
    service.MiseAJour = [&] {
        // The shipped framework, looked up by its codes as the reader does.
        if (PilierDeCode(b, u"D1-LF")) return;
        // The orders 7 to 9 make INFCOM the last of the new pillars, the one the old pillars must
        // follow.
        citoy = Pilier(b, OCPIL_CITOY, QStringLiteral("D3-CITOY"), 7);
        lf = Pilier(b, OCPIL_LF, QStringLiteral("D1-LF"), 8);
        infcom = Pilier(b, OCPIL_INFCOM, QStringLiteral("INFCOM"), 9);
        Relation(b, cycle3, lf, 10);
    };
    EXPECT_EQ(Convertir(b).toStdString(), "");

    // The update comes first: the successors have to exist before the meta-subjects can be moved
    // to them.
    EXPECT_EQ(service.Appels.first(), QStringLiteral("MAJ"));
    // The call names the pillar given up, then the one that receives its content.
    EXPECT_TRUE(service.Appels.contains(QStringLiteral("Transfert %1 %2").arg(csct).arg(math)));
    const TXiPilierDeCompetence &piliers = *b.Base->XiPilierDeCompetence;
    EXPECT_FALSE(piliers.Existe(csct));
    const TXiMetaMatiere &metas = *b.Base->XiMetaMatiere;
    // HUMAN ends at 0 although its pillar is still in the table: without a successor the link is
    // dropped, not kept.
    const struct {
        uint32_t meta, pilier;
    } liens[] = {
        {metaCiviq, citoy}, {metaArts, arts}, {metaHuman, 0}, {metaLangue, lf}, {metaSans, 0}};
    for (const auto &l : liens)
        EXPECT_EQ(metas.GetArticleExistant(l.meta)->NumeroPilierDeCompetence, l.pilier)
            << metas.GetArticleExistant(l.meta)->Libelle.toStdString();
    // The old pillars are numbered on from INFCOM's 9, without gaps: LANGFRANC 10, MATH 11, then
    // CIVIQ 12 as CSCT is gone, HUMAN 13, and ARTS 14 whatever the distance between its old order
    // 11 and the others.
    const struct {
        uint32_t pilier;
        int32_t ordre;
    } ordres[] = {{citoy, 7}, {lf, 8},     {infcom, 9}, {langfranc, 10},
                  {math, 11}, {civiq, 12}, {human, 13}, {arts, 14}};
    for (const auto &o : ordres)
        EXPECT_EQ(piliers.GetOrdre(o.pilier), o.ordre)
            << piliers.GetArticleExistant(o.pilier)->Code.toStdString();
    const TXiRelationPalierPilierDeCompetence &relations =
        *b.Base->XiRelationPalierPilierDeCompetence;
    EXPECT_EQ(relations.PiliersDePalier(cycle3).Items(),
              (QList<uint32_t>{lf, langfranc, math, human}));
    // The update's relation has rank 10 and the old ones follow it, HUMAN being the third: 10 + 3
    // = 13.
    EXPECT_EQ(relations.OrdreDansPalierDePalierEtReferentiel(
                  cycle3, TypeReferentiel{GR_PilierDeCompetence, human}),
              13);

    // The counts are copied now, since piliers and relations refer to the live tables and would
    // show the state after the second run.
    const int32_t nbPiliers = piliers.NombreArticles();
    const int32_t nbPaliers = b.Base->XiPalier->NombreArticles();
    const int32_t nbRelations = relations.NombreArticles();
    EXPECT_EQ(Convertir(b).toStdString(), "");
    EXPECT_EQ(piliers.NombreArticles(), nbPiliers);
    EXPECT_EQ(b.Base->XiPalier->NombreArticles(), nbPaliers);
    EXPECT_EQ(relations.NombreArticles(), nbRelations);
}

// Without the competence services nothing is changed, and the reading says so.
TEST(ConvertisseursCompetences, ServiceAbsent) {
    TBasesEcole b(false, {26, 0, 0, 0});
    // Removed before the conversion. At 26 both converters are registered, so each must tell of
    // the missing service under its own name.
    b.Base->DictionnaireExtensions().SupprimerExtension(IConversionCompetences::IID);
    const uint32_t pilier = Pilier(b, OCPIL_Utilisateur, QStringLiteral("P"), 3);
    const uint32_t cycle4 = Palier(b, OCPA_Cycle4, QStringLiteral("Cycle 4"), 1);
    // A user's pillar on a cycle level is what the second converter would move to a new level; the
    // count of one level below shows that it did not.
    Relation(b, cycle4, pilier, 5);
    const QString erreurs = Convertir(b);
    EXPECT_TRUE(erreurs.contains(
        KAvant27 + QStringLiteral("\r\nService de conversion des compétences absent")))
        << erreurs.toStdString();
    EXPECT_TRUE(erreurs.contains(
        KAvant2017 + QStringLiteral("\r\nService de conversion des compétences absent")))
        << erreurs.toStdString();
    EXPECT_EQ(b.Base->XiPilierDeCompetence->GetOrdre(pilier), 3);
    EXPECT_EQ(b.Base->XiPalier->NombreArticles(), 1);
}

// The user's pillars leave the cycle levels for one personalised copy per level, under the
// first label no level holds; national pillars and other levels stay.
TEST(ConvertisseursCompetences, PaliersPersonnalises) {
    // Each failed try adds its number to the label just tried, it does not replace the last digit:
    // "personnalisé" is taken, then "personnalisé1", so the next try is "personnalisé12".
    const struct {
        int32_t existants; // labels already taken: "… personnalisé", then "… personnalisé1"
        const char16_t *libelle;
    } cas[] = {
        {0, u"Cycle 3 personnalisé"},
        {1, u"Cycle 3 personnalisé1"},
        {2, u"Cycle 3 personnalisé12"},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.existants);
        TBasesEcole b(false, {27, 0, 0, 0});
        const uint32_t cycle3 = Palier(b, OCPA_Cycle3, QStringLiteral("Cycle 3"), 1);
        const uint32_t autre = Palier(b, OCPA_Utilisateur, QStringLiteral("Atelier"), 2);
        if (c.existants >= 1)
            Palier(b, OCPA_Utilisateur, QStringLiteral("Cycle 3 personnalisé"), 7);
        // Its order 4 is below the 7 of the level made before it, so the highest order is not that
        // of the last level made.
        if (c.existants >= 2)
            Palier(b, OCPA_Utilisateur, QStringLiteral("Cycle 3 personnalisé1"), 4);
        const uint32_t p1 = Pilier(b, OCPIL_Utilisateur, QStringLiteral("P1"), 1);
        const uint32_t p2 = Pilier(b, OCPIL_Utilisateur, QStringLiteral("P2"), 2);
        const uint32_t lf = Pilier(b, OCPIL_LF, QStringLiteral("D1-LF"), 3);
        Relation(b, cycle3, p1, 1);
        Relation(b, cycle3, p2, 2);
        Relation(b, cycle3, lf, 3);
        // P1 is on an ordinary level too, and that relation must survive its removal from the
        // cycle.
        Relation(b, autre, p1, 1);
        EXPECT_EQ(Convertir(b).toStdString(), "");
        const TXiPalier &paliers = *b.Base->XiPalier;
        // The converter hands back no number, so the copy is found by the label expected for it.
        const uint32_t copie = paliers.NumeroPalierDeLibelle(QString::fromUtf16(c.libelle));
        ASSERT_NE(copie, 0u);
        EXPECT_EQ(paliers.OrigineCreationDePalier(copie), OCPA_Utilisateur);
        // The copy goes after the highest order in use: 2 + 1 = 3 with the two first levels alone,
        // 7 + 1 = 8 once the level of order 7 is there.
        EXPECT_EQ(paliers.OrdreDePalier(copie), c.existants >= 1 ? 8 : 3);
        // Cycle 3, the workshop, the levels already holding a label, and a single copy, though two
        // pillars leave the cycle.
        EXPECT_EQ(paliers.NombreArticles(), 3 + c.existants);
        // One grid move per user pillar, naming the pillar, the level it leaves and the copy. The
        // national pillar causes no call.
        EXPECT_EQ(
            b.ConversionCompetences->Appels,
            (QList<QString>{QStringLiteral("Grille %1 %2 %3").arg(p1).arg(cycle3).arg(copie),
                            QStringLiteral("Grille %1 %2 %3").arg(p2).arg(cycle3).arg(copie)}));
        const TXiRelationPalierPilierDeCompetence &r = *b.Base->XiRelationPalierPilierDeCompetence;
        EXPECT_EQ(r.PiliersDePalier(cycle3).Items(), QList<uint32_t>{lf});
        EXPECT_EQ(r.PiliersDePalier(autre).Items(), QList<uint32_t>{p1});
        // Read again: no user pillar is left on a cycle level.
        EXPECT_EQ(Convertir(b).toStdString(), "");
        EXPECT_EQ(paliers.NombreArticles(), 3 + c.existants);
    }
}

// A refused grid move leaves the base as it was before the converter ran.
TEST(ConvertisseursCompetences, EchecPaliersPersonnalises) {
    TBasesEcole b(false, {27, 0, 0, 0});
    // Two cycle levels hold the pillar, so one move can succeed before the other is refused.
    const uint32_t cycle2 = Palier(b, OCPA_Cycle2, QStringLiteral("Cycle 2"), 1);
    const uint32_t cycle4 = Palier(b, OCPA_Cycle4, QStringLiteral("Cycle 4"), 2);
    const uint32_t p1 = Pilier(b, OCPIL_Utilisateur, QStringLiteral("P1"), 1);
    Relation(b, cycle2, p1, 1);
    Relation(b, cycle4, p1, 1);
    // The rank counts from 0: the first move is accepted and the second refused, hence two calls
    // in the list below.
    b.ConversionCompetences->RangRefuse = 1;
    const QString erreurs = Convertir(b);
    EXPECT_TRUE(erreurs.contains(QStringLiteral("Refusé"))) << erreurs.toStdString();
    EXPECT_EQ(b.ConversionCompetences->Appels.size(), 2);
    // The accepted move must be undone as well: no copy of a level is left, and P1 is back on both
    // cycles.
    EXPECT_EQ(b.Base->XiPalier->NombreArticles(), 2);
    const TXiRelationPalierPilierDeCompetence &r = *b.Base->XiRelationPalierPilierDeCompetence;
    EXPECT_EQ(r.PiliersDePalier(cycle2).Items(), QList<uint32_t>{p1});
    EXPECT_EQ(r.PiliersDePalier(cycle4).Items(), QList<uint32_t>{p1});
}
