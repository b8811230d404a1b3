/*
 * Checks how report layouts are stored, how records of older versions are converted, and which
 * fixed layouts and competence assignments a base is given. For the conversions, Ancien builds a
 * record of a chosen old type, the version given to the target base selects the matching reader,
 * and BulletinDIdent finds the resulting row. A layout must name a header, so tests that read old
 * records first get one from IdentEnteteParDefaut. The assignment tests make stages and pillars
 * with Relation, then compare what each layout was assigned through RelationsAffectees.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/etablissement/NetBulletin.h"
#include "stored/notation/NetAffectationBulletinCompetence.h"

#include "school/cours/PilierDeCompetence.h"
#include "school/etablissement/Bulletin.h"
#include "school/etablissement/Entete.h"
#include "school/etablissement/Signature.h"
#include "school/notation/AffectationBulletinCompetence.h"
#include "school/notation/Palier.h"
#include "school/notation/RelationPalierPilierDeCompetence.h"

#include <gtest/gtest.h>

#include <set>

namespace {

const QString KTag = QStringLiteral("BULLETIN");

// A signature the templates name.
uint32_t Signature(TBaseEcoleEssai &ABase) {
    return ABase.XiSignature->Creer(
        TypeSignatureCP{0, OCE_Utilisateur, QStringLiteral("Principal adjoint"), {}});
}

// A stage, a pillar and their relation; the stage of origin AOrigine.
uint32_t Relation(TBaseEcoleEssai &ABase, TypeOrigineCreationPalier AOrigine, int32_t AOrdre) {
    // AOrdre also goes into the names, as in "Palier 81" and "P81", so calls with different orders
    // make rows that can be told apart in one base.
    TypePalier palier;
    ABase.XiPalier->ValeursParDefautDe(palier);
    palier.Libelle = QStringLiteral("Palier %1").arg(AOrdre);
    palier.Ordre = AOrdre;
    palier.OrigineCreation = AOrigine;
    TypePilierDeCompetence pilier;
    ABase.XiPilierDeCompetence->ValeursParDefautDe(pilier);
    pilier.Code = pilier.Libelle = QStringLiteral("P%1").arg(AOrdre);
    pilier.Ordre = AOrdre;
    TypeRelationPalierPilierDeCompetence r;
    ABase.XiRelationPalierPilierDeCompetence->ValeursParDefautDe(r);
    // The stage and the pillar are created while the relation is filled in, because it holds their
    // numbers.
    r.NumeroPalier = ABase.XiPalier->Creer(palier);
    // The genre says which table NumeroReferentiel points into, so the two fields must be set
    // together.
    r.GenreReferentiel = GR_PilierDeCompetence;
    r.NumeroReferentiel = ABase.XiPilierDeCompetence->Creer(pilier);
    r.OrdreDansPalier = 1;
    return ABase.XiRelationPalierPilierDeCompetence->Creer(r);
}

const TypeBulletin *BulletinDIdent(const TBasesEcole &AB, uint32_t AIdent) {
    // The tests assert that the pointer is not null before reading through it, so that a layout
    // that was not read fails cleanly.
    return AB.Base->XiBulletin->Get(AB.Base->XiBulletin->NumeroDeIdent(AIdent));
}

uint32_t IdentEnteteParDefaut(const TBasesEcole &AB) {
    // A number of 0 means there is no default header yet, so it is made on the first call and
    // found again on later ones. The const reference does not prevent this, since the base is
    // reached through a pointer.
    if (!AB.Base->XiEntete->NumeroEnteteParDefaut())
        AB.Base->TraiterArticlesInitiaux(TXiEntete::ClassType(), false);
    return AB.Base->XiEntete->IdentDeNumero(AB.Base->XiEntete->NumeroEnteteParDefaut());
}

std::set<uint32_t> RelationsAffectees(const TBasesEcole &AB, uint32_t ABulletin) {
    // A set makes the comparisons independent of the order in which the relations are listed.
    std::set<uint32_t> r;
    for (const uint32_t n :
         AB.Base->XiAffectationBulletinCompetence->RelationsDeBulletin(ABulletin))
        r.insert(n);
    return r;
}

// The fields an older layout shares with the current one, set apart from their defaults.
template <class TNet> TNet Ancien(uint32_t AIdent, uint32_t AEntete) {
    TNet r{};
    r.Ident = AIdent;
    r.Nom = QStringLiteral("Ancien %1").arg(AIdent);
    r.Titre = QStringLiteral("Bulletin du <<Période>>");
    r.AfficherMoyenneClasse = true;
    r.AppreciationsGenerales[AG_CPE] = {QStringLiteral("Vie scolaire"), true};
    r.IdentEntete = AEntete;
    r.AfficherItemsValides = true;
    // The layouts before 2017 store the older body where the current one stands.
    if constexpr (requires { r.AffichageCompetence; }) {
        // Compiled only for record types that have AffichageCompetence. In the layout just before
        // 2017.0.1.0, ParamCorpsBulletinCompetence has another structure, which the test fills in
        // itself.
        r.ParamCorpsBulletinCompetence = {true, true, false, true, tODBC_DomaineService};
        r.AffichageCompetence.AfficherPilier[2] = true;
    }
    // The number of looks differs between layouts, hence the bound taken from the array. The
    // colour 100 + i marks each look with its old place: colour 104 found anywhere after the
    // reading came from place 4.
    for (std::size_t i = 0; i < r.EsthetiqueBulletin.size(); ++i)
        r.EsthetiqueBulletin[i] = {true, TColor(100 + i)};
    return r;
}

} // namespace

TEST(NetBulletin, AllerRetour) {
    TBasesEcole b;
    TBaseEcoleEssai &e = *b.Base;
    TypeBulletin m;
    e.XiBulletin->ValeursParDefautDe(m);
    // Called before the fields below are set, so that nothing it writes can replace them.
    e.XiBulletin->InitialiserBulletinCompetence(m);
    m.Nom = QStringLiteral("Bilan 😀");
    m.Titre = QStringLiteral("Bilan périodique");
    m.AfficherEngagements = m.AttesterMaitriseCompetences = m.AfficherPAIPPS = true;
    m.AfficherDestinataire = AD_AfficherAdresse;
    m.EvolutionEleve = {true, ComparaisonClasse, 7};
    m.Appreciations[2] = {QStringLiteral("Troisième"), true};
    m.AppreciationsGenerales[AG_Mention] = {QStringLiteral("Mention"), true};
    m.AppreciationsDeClasse[AG_Globale] = {QStringLiteral("Classe"), true};
    m.OrientationVisible[6] = true;
    m.EsthetiqueBulletin[0] = {true, 0x00112233};
    // A look that is switched off and has a negative colour: both the flag and the sign have to
    // come back.
    m.EsthetiqueBulletin[11] = {false, -5};
    // The older competence body and the current one are both filled, with different content, as
    // the record keeps them side by side.
    m.ParamCorpsAncienBulletinCompetence = {true, false, true, false, tODBC_Service};
    m.ParamCorpsBulletinCompetence.ParamsParGenre[tGBC_Transversal].OptionsAffichage = {
        tOABC_DetailCompetences};
    m.GenresParcoursEducatif = {GPE_ParcoursSante};
    m.GenresParcoursEducatifClasse = {GPE_ParcoursAvenir, GPE_ParcoursExcellence};
    // A negative count shows whether the field keeps its sign in the file.
    m.NbMaxEltTravailles = -3;
    m.LegendeElementsTravailles = QStringLiteral("Travaillé");
    m.Legende = QStringLiteral("A : acquis");
    m.OptionsDiverses = {tODB_AvecPosLSU};
    m.NomSignataire3 = QStringLiteral("CPE");
    // The signature is created first, since the layout refers to it by number.
    m.NumeroSignature2 = Signature(e);
    const uint32_t bulletin = e.XiBulletin->Creer(m);
    // The assignment joins two rows by number, so both the layout and the relation must exist
    // before it.
    const uint32_t relation = Relation(e, OCPA_Utilisateur, 81);
    e.XiAffectationBulletinCompetence->Creer(
        TypeAffectationBulletinCompetence{0, bulletin, relation});
    // The standard competence layout gets the new relation, as in the base read.
    e.TraiterArticlesInitiaux(nullptr, false);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// The bytes of the current record around the references and the sets it ends with.
TEST(NetBulletin, Octets) {
    TypeNetBulletin r{};
    r.Ident = 3;
    // An unusual value that makes it possible to find this part of the record in the bytes below.
    r.IdentSignature3 = 0x01020304;
    r.OptionsDiverses = {tODB_AvecPosLSU};
    r.GenresParcoursEducatifClasse = {GPE_ParcoursCitoyen};
    const QByteArray o = OctetsEnregistrement(r);
    // The record opens with its identifier, two zero bytes and an empty string.
    EXPECT_TRUE(o.startsWith(OctetsU32(3) + QByteArray(2, '\0') + OctetsChaine({})));
    // The options come last, as a set in one byte; tODB_AvecPosLSU alone gives the value 1.
    EXPECT_EQ(o.right(1), QByteArray(1, '\x01'));
    // The signatures, the attestation, the empty legend, the two path sets.
    EXPECT_TRUE(o.contains(OctetsU32(0x01020304) + QByteArray(1, '\0') + OctetsChaine({}) +
                           QByteArray(1, '\0') + QByteArray(1, '\x02')));
}

// Each older layout read as its current row: the competence body, the older body, the
// validated items, the looks, the class appreciations, the fields the layout lacks.
TEST(NetBulletin, FormesAnciennes) {
    {
        // 2017.0.0.3 lies just below 2017.0.1.0, so the target reads the layout that came before
        // that version.
        TBasesEcole cible(false, {2017, 0, 0, 3});
        auto c = Ancien<TypeNetBulletinAvant2017_0_1_0>(1, IdentEnteteParDefaut(cible));
        c.GenreMaquette = tGMB_Competences;
        c.ParamCorpsBulletinCompetence.GenresAffichable = {tGBC_Transversal};
        c.ParamCorpsBulletinCompetence.ParamsParGenre[tGBC_Transversal].AfficherTsLesElements =
            true;
        c.ParamCorpsAncienBulletinCompetence = {true, true, true, true, tODBC_Service};
        c.NbMaxEltTravailles = 4;
        // The second record is a copy that differs only in identifier, name and genre, so any
        // difference between the two rows read comes from these.
        auto n = c;
        n.Ident = 2;
        n.Nom = QStringLiteral("Notes");
        n.GenreMaquette = tGMB_Notes;
        const QString erreurs =
            cible.Lire(FichierAncien(KTag, QList<TypeNetBulletinAvant2017_0_1_0>{c, n}));
        EXPECT_EQ(erreurs.toStdString(), "");
        const TypeBulletin *lc = BulletinDIdent(cible, 1);
        const TypeBulletin *ln = BulletinDIdent(cible, 2);
        ASSERT_TRUE(lc && ln);
        // The expected body is built from the list of genres alone; AfficherTsLesElements, set in
        // the old record, is not given to it.
        EXPECT_EQ(lc->ParamCorpsBulletinCompetence,
                  TypeParamCorpsBulletinCompetence::Create({tGBC_Transversal}));
        // The marks layout stored the same body as the competence one but must come out with an
        // empty one: the genre decides.
        EXPECT_EQ(ln->ParamCorpsBulletinCompetence, TypeParamCorpsBulletinCompetence{});
        EXPECT_EQ(lc->ParamCorpsAncienBulletinCompetence, c.ParamCorpsAncienBulletinCompetence);
        // No old record in this test sets AfficherPAIPPS, so the true comes from the conversion.
        // AfficherItemsValides goes the other way: Ancien sets it to true and it is read as false.
        EXPECT_TRUE(lc->AfficherPAIPPS);
        EXPECT_FALSE(lc->AfficherItemsValides);
        EXPECT_EQ(lc->NbMaxEltTravailles, 4);
        // In this layout the looks keep their places: old place 0 is still place 0.
        EXPECT_EQ(lc->EsthetiqueBulletin[0].CouleurFond, 100);
        EXPECT_TRUE(lc->OptionsDiverses.EstVide());
    }
    {
        // A base of 2016 numbered 27.1.
        TBasesEcole cible(false, {27, 1, 0, 0});
        auto r = Ancien<TypeNetBulletinAvant2017>(1, IdentEnteteParDefaut(cible));
        r.GenreMaquette = tGMB_Competences;
        r.Legende = QStringLiteral("Légende");
        r.GenresParcoursEducatif = {GPE_ParcoursSante};
        r.AppreciationsDeClasse[AG_Globale] = {QStringLiteral("Classe"), true};
        r.AfficherEngagements = r.AttesterMaitriseCompetences = true;
        // The defaults are taken from the target base itself, to be compared with the places and
        // fields the old layout does not fill.
        TypeBulletin defauts;
        cible.Base->XiBulletin->ValeursParDefautDe(defauts);
        EXPECT_EQ(cible.Lire(FichierAncien(KTag, QList<TypeNetBulletinAvant2017>{r})).toStdString(),
                  "");
        const TypeBulletin *l = BulletinDIdent(cible, 1);
        ASSERT_NE(l, nullptr);
        // The record has only the older body, so the current one is made afresh, by subject, for a
        // competence layout.
        EXPECT_EQ(l->ParamCorpsBulletinCompetence,
                  TypeParamCorpsBulletinCompetence::Create({tGBC_ParMatiere}));
        // The names cross here: what the old record calls ParamCorpsBulletinCompetence is today's
        // ParamCorpsAncienBulletinCompetence.
        EXPECT_EQ(l->ParamCorpsAncienBulletinCompetence, r.ParamCorpsBulletinCompetence);
        EXPECT_TRUE(l->AfficherPAIPPS);
        EXPECT_FALSE(l->AfficherItemsValides);
        // Ancien switched on one pillar in this record. The loop further down clears the pillars
        // and expects false.
        EXPECT_TRUE(l->BilanDeCompetenceEleve);
        // The looks move up by two places: 0 and 1 keep their defaults, place 2 gets old place 0
        // (colour 100) and place 11 gets old place 9 (colour 109).
        EXPECT_EQ(l->EsthetiqueBulletin[0].CouleurFond, defauts.EsthetiqueBulletin[0].CouleurFond);
        EXPECT_EQ(l->EsthetiqueBulletin[1].CouleurFond, defauts.EsthetiqueBulletin[1].CouleurFond);
        EXPECT_EQ(l->EsthetiqueBulletin[2].CouleurFond, 100);
        EXPECT_EQ(l->EsthetiqueBulletin[11].CouleurFond, 109);
        EXPECT_EQ(l->Legende, r.Legende);
        EXPECT_EQ(l->GenresParcoursEducatif, r.GenresParcoursEducatif);
        EXPECT_EQ(l->AppreciationsDeClasse[AG_Globale].IntituleBulletin, QStringLiteral("Classe"));
        EXPECT_TRUE(l->AfficherEngagements && l->AttesterMaitriseCompetences);
        EXPECT_EQ(l->NbMaxEltTravailles, 0);
        EXPECT_EQ(l->AppreciationsGenerales[AG_CPE].IntituleBulletin,
                  QStringLiteral("Vie scolaire"));
    }
    // The version selects the layout: 25.3 is read as the one before 26, and 26.0 as the one
    // before 27.
    for (const bool avant26 : {false, true}) {
        TBasesEcole cible(false, avant26 ? TypeVersion{25, 3, 0, 0} : TypeVersion{26, 0, 0, 0});
        const uint32_t entete = IdentEnteteParDefaut(cible);
        TypeBulletin defauts;
        cible.Base->XiBulletin->ValeursParDefautDe(defauts);
        // A generic lambda, because the two rounds pass records of different types. The record is
        // taken by value, so the changes made here stay in the copy.
        const auto lire = [&](auto ARecord) {
            ARecord.AppreciationProfPrincipal = {QStringLiteral("Professeur principal"), true};
            // Clears the pillar that Ancien switched on, so that the rows below have no competence
            // summary.
            ARecord.AffichageCompetence.AfficherPilier = {};
            EXPECT_EQ(cible.Lire(FichierAncien(KTag, QList{ARecord})).toStdString(), "");
        };
        if (avant26) {
            lire(Ancien<TypeNetBulletinAvant26>(1, entete));
        } else {
            auto r = Ancien<TypeNetBulletinAvant27>(1, entete);
            // These two fields are set only for the layout before 27; for the one before 26 the
            // rows are expected to read false.
            r.AfficherEngagements = r.AttesterMaitriseCompetences = true;
            lire(r);
        }
        const TypeBulletin *l = BulletinDIdent(cible, 1);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->AfficherEngagements, !avant26);
        EXPECT_EQ(l->AttesterMaitriseCompetences, !avant26);
        EXPECT_EQ(l->ParamCorpsAncienBulletinCompetence.AfficherNombreEvals, !avant26);
        EXPECT_TRUE(l->ParamCorpsAncienBulletinCompetence.AfficherAppreciation);
        // The validated items are kept here, whereas the two later layouts above read them as
        // false.
        EXPECT_TRUE(l->AfficherItemsValides);
        EXPECT_FALSE(l->AfficherPAIPPS);
        EXPECT_FALSE(l->BilanDeCompetenceEleve);
        EXPECT_EQ(l->ParamCorpsBulletinCompetence, TypeParamCorpsBulletinCompetence{});
        EXPECT_EQ(l->EsthetiqueBulletin[2].CouleurFond, 100);
        // The same shift by two, but with nine old looks: old place 8 (colour 108) lands on place
        // 10 and nothing reaches place 11, which keeps its default.
        EXPECT_EQ(l->EsthetiqueBulletin[10].CouleurFond, 108);
        EXPECT_EQ(l->EsthetiqueBulletin[11].CouleurFond,
                  defauts.EsthetiqueBulletin[11].CouleurFond);
        // The main teacher's appreciation had a field of its own in these layouts; it becomes
        // entry 0 of the class appreciations, with its title and its visible flag, and the
        // AG_Globale entry stays empty.
        EXPECT_EQ(l->AppreciationsDeClasse[0].IntituleBulletin,
                  QStringLiteral("Professeur principal"));
        EXPECT_TRUE(l->AppreciationsDeClasse[0].Affiche);
        EXPECT_TRUE(l->AppreciationsDeClasse[AG_Globale].IntituleBulletin.isEmpty());
        EXPECT_TRUE(l->Legende.isEmpty());
        EXPECT_TRUE(l->GenresParcoursEducatif.EstVide());
        EXPECT_EQ(l->AvecElementsTravailles, defauts.AvecElementsTravailles);
    }
}

// A layout of no header is reported; the signatures may be none.
TEST(NetBulletin, EnteteObligatoire) {
    TBasesEcole cible(false);
    // A default header exists in the base, so the error can only come from the record's own 0 and
    // not from an empty header table.
    IdentEnteteParDefaut(cible);
    TypeNetBulletin r{};
    r.Ident = 1;
    r.Nom = QStringLiteral("Sans en-tête");
    const QString erreurs = cible.Lire(FichierAncien(KTag, QList{r}));
    // The signatures are 0 in this record too. A count of exactly one shows that only the header
    // is reported.
    EXPECT_EQ(erreurs.count(QStringLiteral("IDENT = 0")), 1) << erreurs.toStdString();
}

// A bare base gets the nine fixed layouts with their origins' defaults, nothing more on a second
// run; only checking makes none.
TEST(NetBulletin, MaquettesFixes) {
    TBasesEcole b(false);
    const TXiBulletin &t = *b.Base->XiBulletin;
    b.Base->TraiterArticlesInitiaux(TXiBulletin::ClassType(), true);
    EXPECT_EQ(t.NombreArticles(), 0);
    // Seven of the nine layouts are described here; the other two are covered by the total alone.
    const struct {
        TypeOrigineCreationBulletin Origine;
        TypeGenreMaquetteBulletin Genre;
        const char *Nom;
        TypeGenresParcoursEducatif Parcours;
        bool ElementsTravailles;
    } cas[] = {
        {OCB_Pre_Standard, tGMB_Notes, "Standard", {}, false},
        {OCB_Pre_StandardCompetence, tGMB_Competences, "Standard", {}, false},
        {OCB_Exemple_2emeCycle,
         tGMB_Notes,
         "Cycle 2",
         {GPE_ParcoursCitoyen, GPE_ParcoursArtistique, GPE_ParcoursSante},
         true},
        {OCB_Exemple_2emeCycle_Competence,
         tGMB_Competences,
         "Cycle 2",
         {GPE_ParcoursCitoyen, GPE_ParcoursArtistique, GPE_ParcoursSante},
         false},
        {OCB_Exemple_3emeCycle,
         tGMB_Notes,
         "Cycle 3",
         {GPE_ParcoursAvenir, GPE_ParcoursCitoyen, GPE_ParcoursArtistique, GPE_ParcoursSante,
          GPE_ParcoursExcellence},
         true},
        {OCB_Exemple_4emeCycle_Competence,
         tGMB_Competences,
         "Cycle 4",
         {GPE_ParcoursAvenir, GPE_ParcoursCitoyen, GPE_ParcoursArtistique, GPE_ParcoursSante,
          GPE_ParcoursExcellence},
         false},
        {OCB_Pre_SansNotes,
         tGMB_Notes,
         "Sans Notes",
         {GPE_ParcoursAvenir, GPE_ParcoursCitoyen, GPE_ParcoursArtistique, GPE_ParcoursSante,
          GPE_ParcoursExcellence},
         true},
    };
    for (int passe = 0; passe < 2; ++passe) {
        b.Base->TraiterArticlesInitiaux(TXiBulletin::ClassType(), false);
        // The total must be nine after the second pass as well: a layout that was not recognised
        // would be made again and raise it.
        ASSERT_EQ(t.NombreArticles(), 9);
        for (const auto &c : cas) {
            // Looked up by origin because names are not unique: "Standard" and "Cycle 2" each name
            // both a marks layout and a competence layout.
            const TypeBulletin *m = t.Get(t.NumeroDOrigine(c.Origine));
            ASSERT_NE(m, nullptr) << c.Nom;
            EXPECT_EQ(m->GenreMaquette, c.Genre) << c.Nom;
            EXPECT_EQ(m->Nom, QString::fromUtf8(c.Nom));
            EXPECT_EQ(m->GenresParcoursEducatif, c.Parcours) << c.Nom;
            EXPECT_EQ(m->GenresParcoursEducatifClasse, c.Parcours) << c.Nom;
            EXPECT_EQ(m->AvecElementsTravailles, c.ElementsTravailles) << c.Nom;
        }
    }
    const TypeBulletin *s = t.Get(t.NumeroDOrigine(OCB_Pre_SansNotes));
    // Despite its name, the "Sans Notes" layout keeps the student's average; what it leaves out
    // includes the class average, the rank and the evolution.
    EXPECT_TRUE(s->AfficherMoyenneEleve && s->AfficherItemsValides && s->Appreciations[0].Affiche);
    EXPECT_FALSE(s->AfficherMoyenneClasse || s->AfficherClassementEleve ||
                 s->EvolutionEleve.Affiche || s->AfficherRetards_Pied);
    EXPECT_TRUE(s->AfficherAbsences_Pied && s->AfficherHCoursManquees_Pied);
    // Place 0 is compared with the standard marks layout, so it follows whatever that layout
    // holds, while places 1 and 4 must be off in any case.
    EXPECT_TRUE(s->OrientationVisible[0] ==
                t.Get(t.BulletinStandardNotes())->OrientationVisible[0]);
    EXPECT_FALSE(s->OrientationVisible[1] || s->OrientationVisible[4]);
    EXPECT_TRUE(s->AppreciationsGenerales[AG_Globale].Affiche &&
                s->AppreciationsGenerales[AG_CPE].Affiche);
}

// A user's marks layout named "Cycle 3" is adopted as the example; his competence layout of that
// name is a layout of another genre and is left alone.
TEST(NetBulletin, MaquetteUtilisateurAdoptee) {
    TBasesEcole b(false);
    // Only the header table is filled, so no fixed layout exists yet when the user's two are
    // created.
    b.Base->TraiterArticlesInitiaux(TXiEntete::ClassType(), false);
    TXiBulletin &t = *b.Base->XiBulletin;
    TypeBulletin m;
    t.ValeursParDefautDe(m);
    m.Nom = QStringLiteral("Cycle 3");
    m.AfficherECTS = true;
    const uint32_t notes = t.Creer(m);
    // The same variable now describes a second, competence layout, named "Cycle 2" like two of the
    // fixed layouts.
    t.InitialiserBulletinCompetence(m);
    m.Nom = QStringLiteral("Cycle 2");
    const uint32_t competences = t.Creer(m);
    b.Base->TraiterArticlesInitiaux(TXiBulletin::ClassType(), false);
    // Nine and not eleven: the user's two layouts each take the place of a fixed one instead of
    // being added to them.
    EXPECT_EQ(t.NombreArticles(), 9);
    EXPECT_EQ(t.NumeroDOrigine(OCB_Exemple_3emeCycle), notes);
    // Adoption merges the two: the user's AfficherECTS stays, and the layout receives the
    // educational paths of the cycle 3 example.
    EXPECT_TRUE(t.Get(notes)->AfficherECTS);
    EXPECT_TRUE(t.Get(notes)->GenresParcoursEducatif.Contient(GPE_ParcoursExcellence));
    // The genre counts as well as the name. The competence layout "Cycle 2" becomes the competence
    // example, and the marks example of the same name must still exist.
    EXPECT_EQ(t.NumeroDOrigine(OCB_Exemple_2emeCycle_Competence), competences);
    EXPECT_NE(t.NumeroDOrigine(OCB_Exemple_2emeCycle), 0u);
}

// The fixed competence layouts get their assignments once: the standard one the common-base
// domains and other pillars, the cycle 3 and 4 examples their stage's; the cycle 2 example none.
TEST(NetAffectationBulletinCompetence, AffectationsFixes) {
    TBasesEcole b(false);
    TBaseEcoleEssai &e = *b.Base;
    // The three relations are made before any fixed layout, so the run that creates the layouts
    // already finds them.
    const uint32_t cycle3 = Relation(e, OCPA_Cycle3, 71);
    const uint32_t cycle4 = Relation(e, OCPA_Cycle4, 72);
    // This relation gives the cycle 2 example something it could receive; without it, the empty
    // result expected below would prove nothing.
    const uint32_t cycle2 = Relation(e, OCPA_Cycle2, 73);
    e.TraiterArticlesInitiaux(TXiAffectationBulletinCompetence::ClassType(), true);
    EXPECT_EQ(e.XiAffectationBulletinCompetence->NombreArticles(), 0);
    for (int passe = 0; passe < 2; ++passe) {
        // A null class covers the tables together, so the layouts and their assignments are made
        // in one call. The second pass must leave the same sets.
        e.TraiterArticlesInitiaux(nullptr, false);
        const TXiBulletin &t = *e.XiBulletin;
        std::set<uint32_t> standard;
        // The genres are passed as a bit mask, one bit for each genre wanted. The expected set is
        // read from the base, so it also includes relations that the initial rows brought in.
        for (const uint32_t n : e.XiRelationPalierPilierDeCompetence->RelationsParGenre(
                 (1 << GRPP_DomaineSocle) | (1 << GRPP_AutrePilier)))
            standard.insert(n);
        EXPECT_EQ(RelationsAffectees(b, t.NumeroDOrigine(OCB_Pre_StandardCompetence)), standard);
        // Exactly one relation: those of the other two stages must not be there.
        EXPECT_EQ(RelationsAffectees(b, t.NumeroDOrigine(OCB_Exemple_3emeCycle_Competence)),
                  std::set<uint32_t>{cycle3});
        EXPECT_EQ(RelationsAffectees(b, t.NumeroDOrigine(OCB_Exemple_4emeCycle_Competence)),
                  std::set<uint32_t>{cycle4});
        EXPECT_TRUE(
            RelationsAffectees(b, t.NumeroDOrigine(OCB_Exemple_2emeCycle_Competence)).empty());
    }
    (void)cycle2;
}

// Below 26 every competence layout read without assignments gets every relation; a marks layout
// gets none; without relations nothing is made.
TEST(NetBulletin, ConvertisseurAffectationsAvant26) {
    for (const bool avecRelations : {true, false}) {
        // At version 25 the file is read with the layout before 26, where the assignments are
        // added after the reading.
        TBasesEcole cible(false, {25, 0, 0, 0});
        std::set<uint32_t> relations;
        if (avecRelations) {
            // The relations must be in the base before the file is read, since the layouts receive
            // those that are found then.
            relations.insert(Relation(*cible.Base, OCPA_Utilisateur, 61));
            relations.insert(Relation(*cible.Base, OCPA_Utilisateur, 62));
        }
        const uint32_t entete = IdentEnteteParDefaut(cible);
        auto c = Ancien<TypeNetBulletinAvant26>(1, entete);
        c.GenreMaquette = tGMB_Competences;
        // The genre is left at the record's zero value, so this layout is not a competence one and
        // must get no relation, even when some exist.
        auto n = Ancien<TypeNetBulletinAvant26>(2, entete);
        const QString erreurs = cible.Lire(FichierAncien(KTag, QList{c, n}));
        EXPECT_EQ(erreurs.toStdString(), "");
        const TXiBulletin &t = *cible.Base->XiBulletin;
        // Without relations the competence layout gets an empty set, and the check above shows
        // that this raises no error either.
        EXPECT_EQ(RelationsAffectees(cible, t.NumeroDeIdent(1)),
                  avecRelations ? relations : std::set<uint32_t>{});
        EXPECT_TRUE(RelationsAffectees(cible, t.NumeroDeIdent(2)).empty());
    }
}
