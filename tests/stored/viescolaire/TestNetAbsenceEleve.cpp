/*
 * Checks the stored rows of pupil absences in two ways: a filled base is written and read back, or
 * a single row built by hand is read into a fresh base. Stored rows point to others by identifier
 * while the tables in memory use numbers, so the hand-built rows go through IdentDeNumero and the
 * checks compare numbers again. Whatever a row names must already be in the reading base or come
 * with the file, which is why the pupil is made before Lire is called. Each test builds its own
 * bases and shares no state with the others.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/viescolaire/NetAbsenceEleve.h"

#include "school/classes/Eleve.h"
#include "school/professeurs/Professeur.h"
#include "school/viescolaire/AbsenceEleve.h"
#include "school/viescolaire/MotifAbsenceEleve.h"

#include <gtest/gtest.h>

namespace {

// The pupils have no stored form yet: made alike in both bases. The reasons are stored.
uint32_t EleveAbsEl(TBaseEcoleEssai &ABase) { return ABase.CreerEleve(QStringLiteral("Durand")); }

// Adds one reason to the base at each call and returns its number; the fields other than the label
// keep the table's defaults.
uint32_t MotifAbsEl(TBaseEcoleEssai &ABase, const QString &ALibelle) {
    TypeMotifAbsenceEleve m = ABase.XiMotifAbsenceEleve->Defaut();
    m.Libelle = ALibelle;
    return ABase.XiMotifAbsenceEleve->Creer(m);
}

// Makes two reasons in ABase as a side effect but does not add the absence: the caller may still
// change it and must pass it to Creer. APlace sets both the span and the labels, so 10 gives
// places 10 to 13 with "Grippe 10" and 20 gives 20 to 23 with "Grippe 20", and the two rows stay
// distinct.
TypeAbsenceEleve AbsenceAbsEl(TBaseEcoleEssai &ABase, uint32_t AEleve, uint32_t APlace) {
    TypeAbsenceEleve a = ABase.XiAbsenceEleve->Defaut();
    a.PlaceDebut = APlace;
    a.PlaceFin = APlace + 3;
    a.NumeroEleve = AEleve;
    a.NumeroMotif = MotifAbsEl(ABase, QStringLiteral("Grippe %1").arg(APlace));
    // The accent and the emoji, which takes two UTF-16 units, put more than plain ASCII through
    // the stored text.
    a.NumeroMotifParent = MotifAbsEl(ABase, QStringLiteral("Fièvre %1 😀").arg(APlace));
    a.DemiJourneesBulletin = 2;
    a.ModeCalculDJBulletin = TypeModeCalculDJBulletin::Personnalise;
    a.CauseSante = true;
    a.Reglee = true;
    a.DateEcheance = 45000.5;
    a.EnvoyerSMS = true;
    a.StatutSignalement = SignalementAcademie;
    a.DTSignalementAcademie = 45001;
    a.Justification = QStringLiteral("certificat");
    return a;
}

// Null unless the table holds exactly one row, so callers assert on the pointer before reading
// through it; a lost row and a doubled one both fail there.
const TypeAbsenceEleve *SeuleAbsEl(const TBasesEcole &AB) {
    const TCardinalDynArray n = AB.Base->XiAbsenceEleve->TousLesNumeros();
    return n.size() == 1 ? AB.Base->XiAbsenceEleve->GetArticleExistant(n.first()) : nullptr;
}

} // namespace

// Entered by the administration or by a teacher (a stored table), the reasons from the file.
TEST(NetAbsenceEleve, AllerRetour) {
    TBasesEcole b;
    const uint32_t eleve = EleveAbsEl(*b.Base);
    b.Base->XiAbsenceEleve->Creer(AbsenceAbsEl(*b.Base, eleve, 10));
    // The first absence keeps the default author; this one names a teacher, so both kinds of
    // author go through the same file.
    TypeAbsenceEleve parProf = AbsenceAbsEl(*b.Base, eleve, 20);
    parProf.GenreIndividu = GIA_Professeur;
    parProf.NumeroIndividu = b.Base->XiProfesseur->NumeroProfesseurNonDesigne();
    b.Base->XiAbsenceEleve->Creer(parProf);
    EXPECT_EQ(VerifierAllerRetour(b,
                                  [](TBasesEcole &ACible) {
                                      // Runs on the reading base, where the pupil has to be made
                                      // again under the same name for the absences to find him.
                                      EleveAbsEl(*ACible.Base);
                                      RetirerEleves(ACible);
                                  })
                  .toStdString(),
              "");
}

// Below 26 only a teacher entered an absence: found, he is its author; no longer found, the
// row is the administration's and the missing teacher is reported.
TEST(NetAbsenceEleve, FormeAvant26) {
    const struct {
        bool connu;
        TypeGenreIndividuAuteur genre;
        bool erreur;
    } cas[] = {{true, GIA_Professeur, false}, {false, GIA_Administratif, true}};
    for (const auto &c : cas) {
        // Version 25 goes with the Avant26 row type below: the base must be set to a version under
        // 26 for the row to be read in that layout.
        TBasesEcole cible(true, {25, 0, 0, 0});
        const uint32_t eleve = EleveAbsEl(*cible.Base);
        const uint32_t nd = cible.Base->XiProfesseur->NumeroProfesseurNonDesigne();
        const uint32_t motif = MotifAbsEl(*cible.Base, QStringLiteral("Grippe"));
        TypeNetAbsenceEleveAvant26 r{};
        r.Ident = 1;
        // The pupil and the reason already exist in the reading base, so these identifiers resolve
        // and the teacher is the one reference that can fail.
        r.IdentEleve = cible.Base->XiEleve->IdentDeNumero(eleve);
        r.IdentMotif = r.IdentMotifParent = cible.Base->XiMotifAbsenceEleve->IdentDeNumero(motif);
        // 9999 stands for a teacher the base does not have; the same number is looked for in the
        // error text below.
        r.IdentProfesseur = c.connu ? cible.Base->XiProfesseur->IdentDeNumero(nd) : 9999;
        r.Justification = QStringLiteral("J");
        const QString erreurs = cible.Lire(
            FichierAncien<TypeNetAbsenceEleveAvant26>(QStringLiteral("ABSENCEELEVE"), {r}));
        // Comparing with c.erreur checks both directions: the message must be there for the
        // unknown teacher and must not be there for the known one.
        EXPECT_EQ(erreurs.contains(QStringLiteral("IDENT = 9999")), c.erreur)
            << erreurs.toStdString();
        const TypeAbsenceEleve *lu = SeuleAbsEl(cible);
        // The row has to survive a missing teacher, with its reason and justification intact; only
        // the author changes.
        ASSERT_NE(lu, nullptr);
        EXPECT_EQ(lu->GenreIndividu, c.genre);
        EXPECT_EQ(lu->NumeroIndividu, c.connu ? nd : 0u);
        EXPECT_EQ(lu->NumeroMotifParent, motif);
        EXPECT_EQ(lu->Justification, QStringLiteral("J"));
    }
}

// A person no longer found keeps the stored genre with no one named; no identifier is the
// administration; a genre without a table is refused by name.
TEST(NetAbsenceEleve, AuteurLu) {
    // The genre and identifier stored, then the genre expected once read and the text the errors
    // must contain. A teacher with identifier 0 becomes the administration, while one with 9999
    // stays a teacher; genre 200 is kept as it was stored.
    const struct {
        TypeGenreIndividuAuteur genre;
        uint32_t ident;
        TypeGenreIndividuAuteur genreLu;
        const char *erreur;
    } cas[] = {
        {GIA_Professeur, 9999, GIA_Professeur, "IDENT = 9999"},
        {GIA_Professeur, 0, GIA_Administratif, ""},
        {TypeGenreIndividuAuteur(200), 5, TypeGenreIndividuAuteur(200),
         "Article IndividuAuteur inexistant pour le genre"},
    };
    for (const auto &c : cas) {
        // No version is given here, unlike the test before, because the row uses the current
        // layout with its genre and identifier of the author.
        TBasesEcole cible(false);
        const uint32_t eleve = EleveAbsEl(*cible.Base);
        const uint32_t motif = MotifAbsEl(*cible.Base, QStringLiteral("Grippe"));
        TypeNetAbsenceEleve r{};
        r.Ident = 1;
        r.IdentEleve = cible.Base->XiEleve->IdentDeNumero(eleve);
        r.IdentMotif = r.IdentMotifParent = cible.Base->XiMotifAbsenceEleve->IdentDeNumero(motif);
        r.GenreIndividu = c.genre;
        r.IdentIndividu = c.ident;
        const QString erreurs =
            cible.Lire(FichierAncien<TypeNetAbsenceEleve>(QStringLiteral("ABSENCEELEVE"), {r}));
        EXPECT_TRUE(erreurs.contains(QString::fromUtf8(c.erreur))) << erreurs.toStdString();
        const TypeAbsenceEleve *lu = SeuleAbsEl(cible);
        ASSERT_NE(lu, nullptr);
        EXPECT_EQ(lu->GenreIndividu, c.genreLu);
        // Number 0 means that no one is named, and the three cases all end there whatever becomes
        // of the genre.
        EXPECT_EQ(lu->NumeroIndividu, 0u);
    }
}

// A damaged absence is refused under the table's tag; the reasons before it read whole.
TEST(NetAbsenceEleve, ArticleEndommage) {
    TBasesEcole b;
    const uint32_t eleve = EleveAbsEl(*b.Base);
    b.Base->XiAbsenceEleve->Creer(AbsenceAbsEl(*b.Base, eleve, 10));
    // Index 0 is the single absence written above; the damage is done to the written bytes, so the
    // source base stays whole for the comparison at the end.
    const QByteArray section =
        Endommager<TypeNetAbsenceEleve>(b.Ecrire(), QStringLiteral("ABSENCEELEVE"), 0);
    TBasesEcole cible(false);
    EleveAbsEl(*cible.Base);
    const QString erreurs = cible.Lire(section);
    EXPECT_TRUE(erreurs.contains(QStringLiteral("ABSENCEELEVE"))) << erreurs.toStdString();
    EXPECT_EQ(cible.Base->XiAbsenceEleve->NombreArticles(), 0);
    // Compared with the source base, where AbsenceAbsEl made two reasons: the damaged absence must
    // not cost the reasons their rows.
    EXPECT_EQ(cible.Base->XiMotifAbsenceEleve->NombreArticles(),
              b.Base->XiMotifAbsenceEleve->NombreArticles());
}
